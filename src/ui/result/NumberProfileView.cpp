/*
 * Writes a number's profile and card set into a NumberPage and moves that page's card view through
 * the set. The two profile entry points take the Life Path or Destiny page and its view from
 * ReadingState, fill the profile, then call startCardView, which resets number, cardCount and
 * cursor before showing card 0 or the empty card area. Next and Back step the cursor and show the
 * card at the new cursor, or report that an end was reached. showCard looks the set up again from
 * view.number, so a view must be started before its cards are shown.
 */
#include "ui/result/NumberProfileView.h"

#include "reading/CardNavigation.h"
#include "reading/ReadingState.h"
#include "report/ReportSources.h"
#include "tables/CardPictures.h"
#include "tables/NumberCardSets.h"
#include "ui/result/NumberPage.h"
#include "ui/result/ResultWindow.h"
#include "ui/widgets/MessageBox.h"

#include <QLabel>

namespace velmora {

namespace {

// Every profile sets the whole page and its card view, so that nothing of a number shown before
// stays behind: a number without a profile shows the page's initial captions and no card.
void showNumber(NumberPage& page, CardViewState& view, qint16 number)
{
    // The flag tells profileAsShown whether the page is the Life Path page; any other Kind is
    // treated as Destiny.
    page.showProfile(profileAsShown(number, page.kind() == NumberPage::Kind::LifePath));
    startCardView(view, page, number);
}

} // namespace

void showLifePathProfile(ResultWindow& window, ReadingState& state, qint16 number)
{
    showNumber(*window.lifePathPage(), state.lifePathView, number);
}

void showDestinyProfile(ResultWindow& window, ReadingState& state, qint16 number)
{
    showNumber(*window.destinyPage(), state.destinyView, number);
}

void startCardView(CardViewState& view, NumberPage& page, qint16 number)
{
    const auto set = cardSetFor(number);
    view.number = number;
    // A number without a set gets cardCount 0 and cursor 0.
    view.cardCount = set ? set->size() : 0;
    view.cursor = 0;
    if (set)
        showCard(view, page, 0);
    else
        page.showNoCard();
}

void showCard(const CardViewState& view, NumberPage& page, int position)
{
    const auto set = cardSetFor(view.number);
    // The bound is the set's own size, not view.cardCount: in a four-card set, position 3 shows
    // the last card while position 4 returns with the page unchanged.
    if (!set || position < 0 || position >= set->size())
        return;
    const NumberCard& card = set->cards[position];
    page.cardTitle()->setText(card.title.toString());
    page.cardDescription()->setText(card.description());
    page.cardKeywords()->setText(card.keywords().toString());
    const QString pictureKey = card.pictureKey.toString();
    page.cardPicture()->setPixmap(numberCardPicture(pictureKey));
    page.cardPicture()->setAccessibleName(card.title.toString());
    page.cardPicture()->setAccessibleDescription(numberCardAltText(pictureKey));
}

void showNextCard(CardViewState& view, NumberPage& page)
{
    if (stepToNextCard(view) == CardStep::Moved)
        showCard(view, page, view.cursor);
    else
        MessageBox::critical(page.window(), QStringLiteral("You Have Reached The Last Record"));
}

void showPreviousCard(CardViewState& view, NumberPage& page)
{
    if (stepToPreviousCard(view) == CardStep::Moved)
        showCard(view, page, view.cursor);
    else
        MessageBox::critical(page.window(), QStringLiteral("You Have Reached The First Record"));
}

} // namespace velmora
