/*
 * Puts a cartomancy spread on the result window's spread page. drawSpread draws fresh cards for a
 * catalogue slot, and showKeptSpread reuses a saved list. Both load the tables, clear earlier
 * special results and go through layOutSpread. layOutSpread stores the cards, reruns the special
 * interpretations and then fills the picture frames and the text.
 */
#include "ui/SpreadView.h"

#include "reading/ReadingState.h"
#include "spread/SpreadDraw.h"
#include "spread/SpreadText.h"
#include "tables/CardPictures.h"
#include "ui/CardPlaceholder.h"
#include "ui/ResultWindow.h"
#include "ui/RichTextBox.h"
#include "ui/SpreadPage.h"

#include <QLabel>
#include <QTextCursor>
#include <QTextEdit>

namespace velmora {

namespace {

void layOutSpread(ResultWindow& window, ReadingState& state, QList<qint16> cards)
{
    // spreadDraw must be stored first, since both the special-interpretation test and the display
    // read it from the state.
    state.spreadDraw = std::move(cards);
    testSpecialInterpretations(state.spreadDraw, state.tables.tarotDeck, state.specialInterpretationResults);
    showNumerologySpread(window, state);
}

} // namespace

void drawSpread(ResultWindow& window, ReadingState& state, RandomGenerator& random, qint16 slot)
{
    loadCartomancyTables(state.tables);
    state.specialInterpretationResults = {};
    state.spreadDraw.clear();
    const SpreadEntry entry = state.tables.spreadCatalogue.value(slot);
    layOutSpread(window, state, drawCards(entry.cardCount(), random));
}

void showKeptSpread(ResultWindow& window, ReadingState& state, const QList<qint16>& cards)
{
    loadCartomancyTables(state.tables);
    state.specialInterpretationResults = {};
    layOutSpread(window, state, cards);
}

void showNumerologySpread(ResultWindow& window, const ReadingState& state)
{
    SpreadPage* page = window.spreadPage();
    page->textBox()->clear();
    // Stops at the smaller of the frame count and the number of drawn cards, so neither list is
    // indexed past its end.
    for (int k = 0; k < SpreadPage::frameCount && k < state.spreadDraw.size(); ++k) {
        const qint16 cardIndex = state.spreadDraw.at(k);
        QLabel* frame = page->gridFrame(k);
        const QPixmap picture = deckPicture(cardIndex);
        // A card with no picture gets a placeholder at the frame's size. The accessible name goes
        // through deckCard, so a bad index reads as "Unknown card".
        frame->setPixmap(
            picture.isNull() ? cardPlaceholder(frame->size(), frame->devicePixelRatioF()) : picture);
        frame->setAccessibleName(QStringLiteral("Position %1: %2")
                                     .arg(k + 1)
                                     .arg(deckCard(state.tables.tarotDeck, cardIndex).name));
        frame->setAccessibleDescription(deckPictureAltText(cardIndex));
    }
    // The text is always built against the entry at numerologySpreadSlot, whatever slot the cards
    // were drawn for.
    const SpreadEntry numerologySpread = state.tables.spreadCatalogue.value(numerologySpreadSlot);
    appendRuns(page->textBox(),
        spreadTextRuns(
            state.spreadDraw, state.tables.tarotDeck, numerologySpread, state.specialInterpretationResults));
    // The reader starts at the top of the text, not where the writing ended.
    page->textBox()->moveCursor(QTextCursor::Start);
}

} // namespace velmora
