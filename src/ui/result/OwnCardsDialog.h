#pragma once

#include "spread/SpreadGrid.h"

#include <QDialog>
#include <QList>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QStringListModel;

namespace velmora {

// "Enter Your Own Cards…": the nine positions of the Numerology Spread laid out as its grid, each
// with its meaning, a type-ahead choice of the 78 cards ("qu sw" finds the Queen of Swords) and the
// chosen card's picture in the chosen deck. OK stays disabled until the nine positions hold nine
// different cards; a card chosen for two positions is marked on both, in words, with the other
// position named. Return takes the first card the typed words find; Tab moves to the next position.
// It opens without blocking and hands the cards, position 1 first, to onAccepted on OK. Tests queue
// the answer of the next dialog with setNextCards() or setNextCancel(); that dialog is not shown.
class OwnCardsDialog : public QDialog
{
    Q_OBJECT

public:
    using OnAccepted = std::function<void(const QList<qint16>& cards)>;

    // meanings: the positions' texts, position 1 first. The positions start with startCards when
    // it holds one card for each (the reader's cards entered before), empty otherwise.
    static void ask(
        QWidget* parent, const QStringList& meanings, const QList<qint16>& startCards, OnAccepted onAccepted);

    // Test seam.
    static void setNextCards(const QList<qint16>& cards);
    static void setNextCancel();
    static void clearNextAnswers();
    static bool hasPendingAnswers();

    OwnCardsDialog(const QStringList& meanings, const QList<qint16>& startCards, QWidget* parent = nullptr);
    ~OwnCardsDialog() override;

    // The card of each position, position 1 first; -1 where none is chosen.
    QList<qint16> cards() const;

    // The controls of a position (1 to 9), for the windows' tests.
    QComboBox* cardChoice(int position) const;
    QLabel* cardPicture(int position) const;
    QLabel* twiceMark(int position) const;
    QLabel* summary() const { return m_summary; }
    QPushButton* okButton() const { return m_ok; }

private:
    struct Position
    {
        QComboBox* choice = nullptr;
        QLabel* picture = nullptr;
        QLabel* mark = nullptr;
        QStringListModel* matches = nullptr;
        QString meaning;
        qint16 card = -1;
        QString unknown; // words typed that name no card, until the position is typed in again
    };

    QWidget* buildPosition(int position, const QString& meaning);
    // The cards the words typed into a position find, offered in its completer's list.
    void offerMatches(int position, const QString& typed);
    // Takes the card the text of a position names: its exact name, else the first card its words
    // find when takeFirstMatch is set or only one card is found; no card for an empty text.
    void settleTyped(int position, bool takeFirstMatch);
    void choose(int position, qint16 card);
    // The pictures, the marks of cards chosen twice, the summary and OK, after any change.
    void showChoices();

    std::array<Position, spreadPositionCount> m_positions;
    QLabel* m_summary = nullptr;
    QPushButton* m_ok = nullptr;
};

} // namespace velmora
