#pragma once

#include "spread/SpreadGrid.h"

#include <QWidget>
#include <array>

class QLabel;
class QPushButton;
class QTextEdit;

namespace velmora {

struct ReadingState;

// The Numerology Spread page: a three-by-three grid of card frames under the numerology grid's
// numbers and captions, and beside it the rich-text box RTB that describes the spread, over the
// buttons that change the spread: "Enter Your Own Cards…" and "Draw Again".
// Frame k (row k / 3, column k % 3) shows the card of spread position k + 1.
class SpreadPage : public QWidget
{
    Q_OBJECT

public:
    static constexpr int frameCount = spreadPositionCount;

    explicit SpreadPage(QWidget* parent = nullptr);

    // Fills the page from the reading's spread draw: each frame's picture, and the spread text in an
    // emptied box.
    void showSpread(const ReadingState& state);

    QLabel* gridFrame(int position) const { return m_frames.at(position); }
    QTextEdit* textBox() const { return m_text; }
    QPushButton* ownCardsButton() const { return m_ownCards; }
    QPushButton* drawAgainButton() const { return m_drawAgain; }

Q_SIGNALS:
    // The reader wants to enter the cards they drew from a deck of their own.
    void ownCardsRequested();
    // The reader wants Velmora to draw the spread anew.
    void drawAgainRequested();

private:
    void buildFrames();
    void buildBadges();
    void buildGridCaptions();
    void buildGridLines();
    void buildText();
    void buildButtons();

    std::array<QLabel*, frameCount> m_frames{};
    QTextEdit* m_text = nullptr;
    QPushButton* m_ownCards = nullptr;
    QPushButton* m_drawAgain = nullptr;
};

} // namespace velmora
