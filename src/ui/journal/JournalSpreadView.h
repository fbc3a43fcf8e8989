#pragma once

#include "spread/SpreadGrid.h"

#include <QList>
#include <QWidget>
#include <array>

class QLabel;

namespace velmora {

// The nine cards of a kept reading, small, laid out as the result window lays out its spread:
// position k + 1 in row k / 3 and column k % 3, each picture with its position number and the
// card's name under it.
class JournalSpreadView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int positionCount = spreadPositionCount;
    static constexpr QSize pictureSize{54, 90}; // three quarters of the spread's 72 x 120

    explicit JournalSpreadView(QWidget* parent = nullptr);

    // Position 1 first; an index outside the deck shows as an unknown card.
    void showCards(const QList<qint16>& cards);
    // Empty card faces and no names.
    void clear();

    QLabel* picture(int position) const { return m_pictures.at(position); }
    QLabel* cardName(int position) const { return m_names.at(position); }

private:
    std::array<QLabel*, positionCount> m_pictures{};
    std::array<QLabel*, positionCount> m_names{};
};

} // namespace velmora
