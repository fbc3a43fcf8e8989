/*
 * Stores a drawn or kept spread in the reading state and fills the Numerology Spread page from
 * that state. drawSpread and showKeptSpread differ only in where the cards come from: each passes
 * a DrawnSpread through keepSpread and then calls showNumerologySpread. So a fresh draw and a
 * reading reopened from the journal reach the page by the same path. showNumerologySpread reads
 * only the state, never the spread it was built from.
 */
#include "ui/result/SpreadView.h"

#include "reading/ReadingState.h"
#include "spread/SpreadDraw.h"
#include "spread/SpreadText.h"
#include "tables/CardPictures.h"
#include "ui/result/ResultWindow.h"
#include "ui/result/SpreadPage.h"
#include "ui/widgets/CardPlaceholder.h"
#include "ui/widgets/RichTextBox.h"

#include <QLabel>
#include <QTextCursor>
#include <QTextEdit>
#include <utility>

namespace velmora {

namespace {

// The spread is taken by value so that its tables, cards and rule results can be moved into the
// state rather than copied.
void keepSpread(ReadingState& state, DrawnSpread spread)
{
    state.tables = std::move(spread.tables);
    state.spreadDraw = std::move(spread.cards);
    state.specialInterpretationResults = std::move(spread.results);
}

} // namespace

void drawSpread(ResultWindow& window, ReadingState& state, RandomGenerator& random, qint16 slot)
{
    keepSpread(state, drawSpreadCards(random, slot));
    showNumerologySpread(window, state);
}

void showKeptSpread(ResultWindow& window, ReadingState& state, const QList<qint16>& cards)
{
    keepSpread(state, placeSpreadCards(cards));
    showNumerologySpread(window, state);
}

void showNumerologySpread(ResultWindow& window, const ReadingState& state)
{
    SpreadPage* page = window.spreadPage();
    page->textBox()->clear();
    // The loop stops at the ninth frame or at the last card drawn, whichever comes first. A draw
    // of five cards fills frames 0 to 4 and leaves frames 5 to 8 as they were.
    for (int k = 0; k < SpreadPage::frameCount && k < state.spreadDraw.size(); ++k) {
        const qint16 cardIndex = state.spreadDraw.at(k);
        QLabel* frame = page->gridFrame(k);
        const QPixmap picture = deckPicture(cardIndex);
        // A card with no picture (a null pixmap) gets a placeholder drawn to the frame's size and
        // pixel ratio.
        frame->setPixmap(
            picture.isNull() ? cardPlaceholder(frame->size(), frame->devicePixelRatioF()) : picture);
        frame->setAccessibleName(QStringLiteral("Position %1: %2")
                                     .arg(k + 1)
                                     .arg(deckCard(state.tables.tarotDeck, cardIndex).name));
        frame->setAccessibleDescription(deckPictureAltText(cardIndex));
    }
    // The text always takes the numerology slot's catalogue entry, whatever slot drawSpread was
    // given.
    const SpreadEntry numerologySpread = state.tables.spreadCatalogue.value(numerologySpreadSlot);
    appendRuns(page->textBox(),
        spreadTextRuns(
            state.spreadDraw, state.tables.tarotDeck, numerologySpread, state.specialInterpretationResults));
    // The reader starts at the top of the text, not where the writing ended.
    page->textBox()->moveCursor(QTextCursor::Start);
}

} // namespace velmora
