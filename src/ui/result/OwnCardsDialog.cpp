/*
 * Lets the reader enter the nine cards of a spread drawn from their own deck, one type-ahead combo
 * box per position, and hands the chosen card indices to a callback on OK. ask() either answers at
 * once from a static test queue or opens a self-deleting dialog without a nested event loop. Each
 * position's widgets and state live in a Position record: typing fills its completer list through
 * offerMatches, while Return, focus loss and list choices end in settleTyped or choose, which
 * store the card index, or -1 for none. After every change, showChoices redraws the pictures,
 * marks duplicates and unknown words, and enables OK only for nine different cards.
 */
#include "ui/result/OwnCardsDialog.h"

#include "platform/AppInfo.h"
#include "spread/SpreadText.h"
#include "tables/CardNames.h"
#include "tables/CardPictures.h"
#include "tables/TarotDeck.h"
#include "ui/widgets/CardPlaceholder.h"
#include "ui/widgets/Colours.h"
#include "ui/widgets/Fonts.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QQueue>
#include <QStringListModel>
#include <QVBoxLayout>
#include <optional>

namespace velmora {

namespace {

// A queued list of cards, or nothing for a Cancel.
QQueue<std::optional<QList<qint16>>> nextAnswers;

// Bounds both the combo box items and the range choose accepts; items are added 0 to 77 in order,
// so an item's index is its card index.
constexpr int cardCount = 78;
const QSize pictureSize(72, 120);

QString cardName(int card)
{
    return tarotCardName(card).toString();
}

} // namespace

void OwnCardsDialog::setNextCards(const QList<qint16>& cards)
{
    // Each queued answer is used by exactly one later ask() call, in queue order.
    nextAnswers.enqueue(cards);
}

void OwnCardsDialog::setNextCancel()
{
    nextAnswers.enqueue(std::nullopt);
}

void OwnCardsDialog::clearNextAnswers()
{
    nextAnswers.clear();
}

bool OwnCardsDialog::hasPendingAnswers()
{
    return !nextAnswers.isEmpty();
}

void OwnCardsDialog::ask(
    QWidget* parent, const QStringList& meanings, const QList<qint16>& startCards, OnAccepted onAccepted)
{
    // With answers queued no dialog is made: a card list goes straight to onAccepted, while a
    // queued Cancel is removed from the queue and nothing is called.
    if (!nextAnswers.isEmpty()) {
        if (const std::optional<QList<qint16>> answer = nextAnswers.dequeue())
            onAccepted(*answer);
        return;
    }
    // open(), not exec(): no nested event loop, and the result window stays blocked until the
    // dialog closes.
    auto* dialog = new OwnCardsDialog(meanings, startCards, parent);
    // The dialog frees itself once closed, so the caller keeps no pointer to it and receives the
    // result only through onAccepted.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Only OK reaches onAccepted, which gets cards() with -1 for empty positions; Cancel calls
    // nothing.
    connect(dialog, &QDialog::accepted, dialog,
        [dialog, onAccepted = std::move(onAccepted)] { onAccepted(dialog->cards()); });
    dialog->open();
}

OwnCardsDialog::OwnCardsDialog(const QStringList& meanings, const QList<qint16>& startCards, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmOwnCards"));
    setWindowTitle(QStringLiteral("Enter Your Own Cards - ") + appTitle());
    setFont(verdana(8.25));

    auto* intro = new QLabel(
        QStringLiteral("Lay out the cards you drew from your own deck: type a few letters of each card's "
                       "name (\"qu sw\" finds the Queen of Swords) and take it from the list with Down "
                       "and Return, or with Return alone for the first card found. Tab moves on to the "
                       "next position."),
        this);
    intro->setObjectName(QStringLiteral("lblOwnCardsIntro"));
    intro->setWordWrap(true);

    // The frames stand as on the spread page: frame k (row k / 3, column k % 3) holds position
    // k + 1 under the numerology grid's number, and Tab follows the positions.
    auto* grid = new QGridLayout;
    grid->setSpacing(8);
    // Example: k = 4 lands in row 1, column 1, the centre of the grid, and holds position 5.
    for (int k = 0; k < spreadPositionCount; ++k)
        grid->addWidget(buildPosition(k + 1, meanings.value(k)), k / 3, k % 3);

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("lblOwnCardsSummary"));
    m_summary->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Kept so that showChoices can enable OK only when the nine cards are valid.
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cmdCancel"));
    // Return belongs to the positions, where it takes a card; OK is pressed on purpose.
    for (QAbstractButton* button : buttons->buttons()) {
        if (auto* push = qobject_cast<QPushButton*>(button)) {
            push->setAutoDefault(false);
            push->setDefault(false);
        }
    }
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(grid);
    layout->addWidget(m_summary);
    layout->addWidget(buttons);

    // Start cards are used only when there are exactly nine; a list of eight is ignored and every
    // position starts empty. Each card passes through choose, so a value outside 0 to 77 becomes
    // -1.
    if (startCards.size() == spreadPositionCount) {
        for (int k = 0; k < spreadPositionCount; ++k)
            choose(k + 1, startCards.at(k));
    }
    // Runs even without start cards, so the placeholders, the "0 of the 9" summary and the
    // disabled OK show from the start.
    showChoices();
    m_positions.front().choice->setFocus();
}

OwnCardsDialog::~OwnCardsDialog()
{
    // The boxes lose the keyboard as QWidget deletes them, after this part of the dialog is gone:
    // their editingFinished must find nothing to call.
    for (const Position& place : m_positions)
        disconnect(place.choice->lineEdit(), nullptr, this, nullptr);
}

QWidget* OwnCardsDialog::buildPosition(int position, const QString& meaning)
{
    // Positions are 1-based and m_positions is 0-based; std::array::at throws for a position
    // outside 1 to 9.
    Position& place = m_positions.at(position - 1);
    place.meaning = meaning;

    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("fraPosition_%1").arg(position));
    frame->setFrameShape(QFrame::StyledPanel);

    // The badge shows the grid number for the 0-based index, which is not the position number
    // itself.
    auto* badge = new QLabel(QString::number(numerologyGridNumber(position - 1)), frame);
    badge->setObjectName(QStringLiteral("lblGridNumber_%1").arg(position));
    badge->setFont(verdana(9, true));
    badge->setAlignment(Qt::AlignCenter);
    badge->setFixedSize(15, 17);
    badge->setFrameShape(QFrame::Box);
    badge->setAccessibleName(QStringLiteral("Numerology grid %1").arg(badge->text()));
    setBackgroundColour(badge, Colour::SpreadBadge);
    setTextColour(badge, Colour::SpreadBadgeText);

    auto* heading = new QLabel(positionName(position), frame);
    heading->setObjectName(QStringLiteral("lblPosition_%1").arg(position));
    heading->setFont(verdana(8.25, true));

    auto* meaningLabel = new QLabel(meaning, frame);
    meaningLabel->setObjectName(QStringLiteral("lblMeaning_%1").arg(position));
    meaningLabel->setWordWrap(true);
    meaningLabel->setMinimumWidth(170);

    place.picture = new QLabel(frame);
    place.picture->setObjectName(QStringLiteral("picOwnCard_%1").arg(position));
    place.picture->setFixedSize(pictureSize);

    place.choice = new QComboBox(frame);
    place.choice->setObjectName(QStringLiteral("cboOwnCard_%1").arg(position));
    place.choice->setEditable(true);
    // NoInsert keeps the list at the 78 cards whatever is typed, so an item's index stays its card
    // index.
    place.choice->setInsertPolicy(QComboBox::NoInsert);
    place.choice->setMaxVisibleItems(12);
    for (int card = 0; card < cardCount; ++card)
        place.choice->addItem(cardName(card), card);
    place.choice->setCurrentIndex(-1);
    place.choice->lineEdit()->setPlaceholderText(QStringLiteral("Type a card's name"));
    place.choice->setAccessibleName(positionName(position));
    heading->setBuddy(place.choice);

    // The list under the box offers the cards the typed words find, in whatever order the words
    // come; Qt's own completers only match from the start of the name.
    place.matches = new QStringListModel(this);
    // The completer reads the position's own list model, which offerMatches fills; in unfiltered
    // mode Qt shows that list as it is, without narrowing it by prefix.
    auto* completer = new QCompleter(place.matches, place.choice);
    completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setMaxVisibleItems(10);
    place.choice->setCompleter(completer);
    connect(place.choice->lineEdit(), &QLineEdit::textEdited, this,
        [this, position](const QString& typed) { offerMatches(position, typed); });
    connect(completer, qOverload<const QString&>(&QCompleter::activated), this,
        [this, position](const QString& name) { choose(position, qint16(cardIndexNamed(name))); });
    connect(place.choice, qOverload<int>(&QComboBox::activated), this,
        [this, position](int index) { choose(position, qint16(index)); });
    // Return takes the first match. editingFinished also fires after Return, but by then the text
    // equals the chosen card's name and settleTyped returns at once.
    connect(place.choice->lineEdit(), &QLineEdit::returnPressed, this,
        [this, position] { settleTyped(position, true); });
    // Focus loss takes only an exact name or a single match.
    connect(place.choice->lineEdit(), &QLineEdit::editingFinished, this,
        [this, position] { settleTyped(position, false); });

    place.mark = new QLabel(frame);
    place.mark->setObjectName(QStringLiteral("lblTwice_%1").arg(position));
    place.mark->setWordWrap(true);
    place.mark->setFont(verdana(8.25, true));
    setTextColour(place.mark, Colour::EntryProblem);

    auto* layout = new QGridLayout(frame);
    layout->setContentsMargins(6, 6, 6, 6);
    auto* title = new QHBoxLayout;
    title->addWidget(badge);
    title->addWidget(heading, 1);
    layout->addLayout(title, 0, 0, 1, 2);
    layout->addWidget(place.picture, 1, 0, 3, 1, Qt::AlignTop);
    layout->addWidget(meaningLabel, 1, 1);
    layout->addWidget(place.choice, 2, 1);
    layout->addWidget(place.mark, 3, 1, Qt::AlignTop);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(3, 1);
    return frame;
}

void OwnCardsDialog::offerMatches(int position, const QString& typed)
{
    QStringList names;
    // Blank or space-only text offers no names, which hides the popup.
    if (!typed.trimmed().isEmpty()) {
        for (const int card : cardsMatching(typed))
            names.append(cardName(card));
    }
    Position& place = m_positions.at(position - 1);
    place.unknown.clear();
    place.matches->setStringList(names);
    if (names.isEmpty())
        place.choice->completer()->popup()->hide();
    else
        place.choice->completer()->complete();
}

void OwnCardsDialog::settleTyped(int position, bool takeFirstMatch)
{
    Position& place = m_positions.at(position - 1);
    const QString typed = place.choice->currentText();
    // The position already holds the card its text names, so there is nothing to settle.
    if (place.card >= 0 && typed == cardName(place.card))
        return;
    if (typed.trimmed().isEmpty()) {
        choose(position, -1);
        return;
    }
    // An exact card name takes precedence; the word search runs only when the text is not a name.
    int card = cardIndexNamed(typed);
    if (card < 0) {
        const QList<int> found = cardsMatching(typed);
        // Example: words that find three cards give the first card on Return, but leave the
        // position empty on focus loss.
        if (!found.isEmpty() && (takeFirstMatch || found.size() == 1))
            card = found.constFirst();
    }
    if (card >= 0) {
        place.choice->completer()->popup()->hide();
        choose(position, qint16(card));
        return;
    }
    // Words that find no card, or several with no choice made: the position holds none, and the
    // words stay for the reader to go on with.
    place.card = -1;
    // The "no card is named" mark appears only when the words find nothing; words with several
    // matches leave no mark and the position counts as unfilled.
    place.unknown = cardsMatching(typed).isEmpty() ? typed.trimmed() : QString();
    showChoices();
}

void OwnCardsDialog::choose(int position, qint16 card)
{
    Position& place = m_positions.at(position - 1);
    // Any value outside 0 to 77, including -1, is stored as -1, which means no card.
    place.card = card >= 0 && card < cardCount ? card : qint16(-1);
    place.unknown.clear();
    if (place.choice->currentIndex() != place.card)
        place.choice->setCurrentIndex(place.card);
    // When the index already matches but the text differs, for example words that found the card
    // already held, the box's text is replaced by the card's full name.
    if (place.card >= 0 && place.choice->currentText() != cardName(place.card))
        place.choice->setEditText(cardName(place.card));
    showChoices();
}

QList<qint16> OwnCardsDialog::cards() const
{
    QList<qint16> chosen;
    // Positions without a card keep -1, so the list always has nine entries, position 1 first.
    for (const Position& place : m_positions)
        chosen.append(place.card);
    return chosen;
}

void OwnCardsDialog::showChoices()
{
    int filled = 0;
    bool twice = false;
    for (int k = 0; k < spreadPositionCount; ++k) {
        Position& place = m_positions.at(k);
        if (place.card < 0) {
            place.picture->setPixmap(cardPlaceholder(pictureSize, devicePixelRatioF()));
            place.picture->setAccessibleName(QStringLiteral("No card chosen"));
            place.picture->setAccessibleDescription(QString());
        } else {
            ++filled;
            // A deck without a picture for the card falls back to the placeholder, just as an
            // empty position does.
            const QPixmap picture = deckPicture(place.card);
            place.picture->setPixmap(
                picture.isNull() ? cardPlaceholder(pictureSize, devicePixelRatioF()) : picture);
            place.picture->setAccessibleName(cardName(place.card));
            place.picture->setAccessibleDescription(deckPictureAltText(place.card));
        }

        QStringList others;
        // Example: if positions 2 and 7 hold the same card, position 2's mark names 7 and position
        // 7's mark names 2.
        for (int other = 0; other < spreadPositionCount; ++other) {
            if (other != k && place.card >= 0 && m_positions.at(other).card == place.card)
                others.append(QString::number(other + 1));
        }
        QString mark;
        // A duplicate mark takes precedence over an unknown-words mark; a position shows only one
        // of them.
        if (!others.isEmpty()) {
            twice = true;
            mark = QStringLiteral("%1 is chosen for position %2 as well.")
                       .arg(cardName(place.card), others.join(QStringLiteral(", ")));
        } else if (!place.unknown.isEmpty()) {
            mark = QStringLiteral("No card is named \"%1\".").arg(place.unknown);
        }
        place.mark->setText(mark);
        place.mark->setVisible(!mark.isEmpty());
        // A screen reader hears the mark with the position, not only sees it in red.
        place.choice->setAccessibleDescription(mark.isEmpty() ? place.meaning : place.meaning + u' ' + mark);
    }

    // The duplicate message takes precedence over the count, and "Nine different cards" appears
    // only when all nine positions are filled and none repeats.
    if (twice)
        m_summary->setText(QStringLiteral("A card is chosen for two positions: each card of the spread "
                                          "is a different one."));
    else if (filled < spreadPositionCount)
        m_summary->setText(QStringLiteral("%1 of the 9 positions hold a card.").arg(filled));
    else
        m_summary->setText(QStringLiteral("Nine different cards: OK lays out the spread with them."));
    // OK is enabled only when all nine positions are filled and no card appears twice.
    m_ok->setEnabled(filled == spreadPositionCount && !twice);
}

QComboBox* OwnCardsDialog::cardChoice(int position) const
{
    // The position is 1-based here, as in the other accessors.
    return m_positions.at(position - 1).choice;
}

QLabel* OwnCardsDialog::cardPicture(int position) const
{
    return m_positions.at(position - 1).picture;
}

QLabel* OwnCardsDialog::twiceMark(int position) const
{
    return m_positions.at(position - 1).mark;
}

} // namespace velmora
