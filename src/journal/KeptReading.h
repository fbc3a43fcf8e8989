#pragma once

#include "spread/SpreadGrid.h"
#include "spread/SpreadOrigin.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QtGlobal>

namespace velmora {

// A reading as the journal keeps it: the personal details, the two numbers as they were when it
// was kept, the note, the card at each of the nine spread positions, and how the cards came.
struct KeptReading
{
    // Stands for a position whose card the journal does not hold, or holds outside the deck (a
    // journal edited by hand): such a card shows as unknown.
    static constexpr qint16 unknownCard = -1;
    static constexpr int positionCount = spreadPositionCount;

    qint64 id = 0;
    QDateTime keptAt; // UTC
    QString name;
    QString day; // "5"; empty when the journal holds none
    QString month; // "March"
    QString year; // "1980"
    qint16 lifePath = 0;
    qint16 destiny = 0;
    QString note;
    // True when note holds only the start of a longer note (read so for showing).
    bool noteCut = false;
    // positionCount entries, position 1 first: a deck index 0 to 77, or unknownCard.
    QList<qint16> cards;
    // Drawn by Velmora, or entered by hand; a journal before version 4 holds only Velmora's draws.
    SpreadOrigin origin = SpreadOrigin::drawnByVelmora;
};

} // namespace velmora
