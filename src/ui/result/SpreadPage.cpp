/*
 * Lays out the Numerology Spread page at fixed twip positions: nine card frames in a
 * three-by-three grid, numbered badges, captions and grid lines around them, a read-only text box,
 * and two buttons that pass their clicks on as the page's signals. The constructor builds
 * everything once, with placeholders in the frames. showSpread then puts the drawn cards' pictures
 * and names into the frames and writes the spread's text. Siblings made later stack above earlier
 * ones and come later in Tab order, so the build order sets both.
 */
#include "ui/result/SpreadPage.h"

#include "reading/ReadingPages.h"
#include "reading/ReadingState.h"
#include "spread/SpreadGrid.h"
#include "spread/SpreadText.h"
#include "tables/CardPictures.h"
#include "ui/widgets/CardPlaceholder.h"
#include "ui/widgets/Colours.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/RichTextBox.h"
#include "ui/widgets/Twips.h"
#include "ui/widgets/WholeFrame.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>

namespace velmora {

namespace {

// Frame k stands in column k % 3 and row k / 3, so frame 4 takes columnLeft[1] = 3000 and
// rowTop[1] = 2325 twips; each frame is 1080 wide and 1800 tall.
constexpr int columnLeft[3] = {1080, 3000, 4920};
constexpr int rowTop[3] = {280, 2325, 4400};
// The numerology grid's numbers stand above the card rows: 3 6 9 / 2 5 8 / 1 4 7.
constexpr int badgeTop[3] = {25, 2100, 4150};

} // namespace

SpreadPage::SpreadPage(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("picNumerologySpread"));
    setAccessibleName(pageTitle(ReadingPage::Spread));
    setAutoFillBackground(true);

    // The controls are made in the order Tab and the stacking of the page need.
    buildFrames();
    buildBadges();
    buildGridCaptions();
    buildGridLines();
    buildText();
    buildButtons();
}

void SpreadPage::buildFrames()
{
    for (int k = 0; k < frameCount; ++k) {
        auto* frame = new QLabel(this);
        frame->setObjectName(QStringLiteral("picNumerologyGrid_%1").arg(k));
        frame->setGeometry(twips(columnLeft[k % 3], rowTop[k / 3], 1080, 1800));
        frame->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        frame->setPixmap(cardPlaceholder(frame->size(), devicePixelRatioF()));
        // Until a card is drawn into it; the draw then names the frame by its position and card.
        frame->setAccessibleName(positionName(k + 1));
        m_frames[k] = frame;

        // The position number is a child of the frame, in its bottom-left corner from 1450 twips
        // down, so it moves with the frame; its object name counts from 11, so frame 0's is
        // lblCardPosition_11.
        auto* position = new QLabel(QString::number(k + 1), frame);
        position->setObjectName(QStringLiteral("lblCardPosition_%1").arg(11 + k));
        position->setGeometry(twips(0, 1450, 210, 345));
        position->setFont(verdana(14.25, true));
        position->setAlignment(Qt::AlignCenter);
        position->setAutoFillBackground(true);
        setTextColour(position, Colour::SpreadPosition);
    }
}

void SpreadPage::buildBadges()
{
    // Badge i shows i + 1 above the frame the numerology grid gives that number: the grid reads
    // upwards in each column, so badge 0 ("1") stands above the bottom-left frame.
    for (int i = 0; i < frameCount; ++i) {
        const int frame = numerologyGridFrame(i + 1);
        // The frame index splits as in buildFrames: for frame 6, column 0 and row 2 put the badge
        // at 1080 across and 4150 down, 250 twips above that row's frames at 4400.
        const int column = frame % 3;
        const int row = frame / 3;
        auto* badge = new QLabel(QString::number(i + 1), this);
        badge->setObjectName(QStringLiteral("lblNo_%1").arg(i));
        badge->setGeometry(twips(columnLeft[column], badgeTop[row], 195, 255));
        badge->setFont(verdana(9, true));
        badge->setAlignment(Qt::AlignCenter);
        badge->setFrameShape(QFrame::Box);
        setBackgroundColour(badge, Colour::SpreadBadge);
        setTextColour(badge, Colour::SpreadBadgeText);
    }
}

void SpreadPage::buildGridCaptions()
{
    const auto addGridCaption
        = [this](int index, const QString& text, const QRect& place, Qt::Alignment alignment) {
              auto* caption = new QLabel(text, this);
              caption->setObjectName(QStringLiteral("lblNumerologyGrid_%1").arg(index));
              caption->setGeometry(place);
              caption->setFont(verdana(8.25, true));
              caption->setAlignment(alignment);
              caption->setWordWrap(true);
              setTextColour(caption, Colour::SpreadGrid);
          };
    const QStringList above{
        QStringLiteral("Thought"), QStringLiteral("Organization"), QStringLiteral("Influence")};
    const QStringList below{QStringLiteral("Individualistic"), QStringLiteral("Material Activity"),
        QStringLiteral("Power - strength")};
    const QStringList left{
        QStringLiteral("H E A D"), QStringLiteral("H E A R T"), QStringLiteral("D E E D S")};
    const QStringList right{QStringLiteral("I n t e l l e c t"), QStringLiteral("L i a s i o n"),
        QStringLiteral("F u n d a m e n t a l")};
    // Caption indexes run 0–2 above, 3–5 below, 6–8 on the left and 9–11 on the right, one of each
    // per column or row.
    for (int i = 0; i < 3; ++i) {
        // Beside the badge, above its column.
        addGridCaption(
            i, above.at(i), twips(columnLeft[i] + 240, 60, 1680, 210), Qt::AlignLeft | Qt::AlignTop);
        addGridCaption(
            3 + i, below.at(i), twips(columnLeft[i] - 240, 6240, 1680, 210), Qt::AlignLeft | Qt::AlignTop);
        // The side captions are one letter wide, so each spaced letter wraps onto a line of its own.
        addGridCaption(6 + i, left.at(i), twips(720, rowTop[i], 210, 1800), Qt::AlignHCenter | Qt::AlignTop);
        // The right captions start 120 twips above their row and are 240 twips taller than the
        // frames, leaving room for the longer spaced words.
        addGridCaption(
            9 + i, right.at(i), twips(6240, rowTop[i] - 120, 210, 2040), Qt::AlignHCenter | Qt::AlignTop);
    }
}

void SpreadPage::buildGridLines()
{
    const auto addLine = [this](int index, const QRect& place) {
        auto* line = new QFrame(this);
        line->setObjectName(QStringLiteral("Line1_%1").arg(index));
        line->setGeometry(place);
        line->setFrameShape(QFrame::NoFrame);
        setBackgroundColour(line, Colour::SpreadGrid);
    };
    // Only the positions are in twips; the lines are 2 pixels thick at any scale. The horizontal
    // lines at 2150 and 4200 fall below the rows, which end at 2080 and 4125. The vertical lines
    // at 2640 and 4560 fall between the columns, which end at 2160 and 4080.
    addLine(0, QRect(twipsToPixels(600), twipsToPixels(2150), twipsToPixels(6000), 2));
    addLine(1, QRect(twipsToPixels(600), twipsToPixels(4200), twipsToPixels(6000), 2));
    addLine(2, QRect(twipsToPixels(2640), twipsToPixels(120), 2, twipsToPixels(6120)));
    addLine(3, QRect(twipsToPixels(4560), twipsToPixels(120), 2, twipsToPixels(6120)));
}

void SpreadPage::buildText()
{
    m_text = new QTextEdit(this);
    m_text->setObjectName(QStringLiteral("RTB"));
    m_text->setAccessibleName(QStringLiteral("About the spread"));
    m_text->setGeometry(twips(7470, 0, 4005, 6000));
    m_text->setReadOnly(true);
    keepFrameWhole(m_text);
    m_text->setFont(verdana(8.25));
    // The widget and its document are both given the font, so runs appended later start from the
    // same face and size.
    m_text->document()->setDefaultFont(verdana(8.25));
    // Selection by keyboard as well as by mouse lets a keyboard user move through and copy the
    // read-only text.
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void SpreadPage::buildButtons()
{
    m_ownCards = new QPushButton(QStringLiteral("Enter Your &Own Cards…"), this);
    m_ownCards->setObjectName(QStringLiteral("cmdOwnCards"));
    m_ownCards->setGeometry(twips(7470, 6090, 2400, 375));
    m_ownCards->setAccessibleDescription(
        QStringLiteral("Lay out the spread with the cards you drew from a deck of your own"));
    connect(m_ownCards, &QPushButton::clicked, this, &SpreadPage::ownCardsRequested);

    m_drawAgain = new QPushButton(QStringLiteral("&Draw Again"), this);
    m_drawAgain->setObjectName(QStringLiteral("cmdDrawAgain"));
    m_drawAgain->setGeometry(twips(9960, 6090, 1515, 375));
    m_drawAgain->setAccessibleDescription(QStringLiteral("Let Velmora draw a new spread"));
    connect(m_drawAgain, &QPushButton::clicked, this, &SpreadPage::drawAgainRequested);
}

void SpreadPage::showSpread(const ReadingState& state)
{
    // The box is cleared first, since the runs below are appended to whatever it already holds.
    m_text->clear();
    const DrawnSpread& spread = state.spread;
    // The loop stops at whichever is fewer, the nine frames or the drawn cards; frames past the
    // last card keep the picture and name they had.
    for (int k = 0; k < frameCount && k < spread.cards.size(); ++k) {
        // The spread holds deck indexes, which are used as they are for the picture, the deck
        // entry and the description, with no mapping from printed numbers as CardPicture does.
        const qint16 cardIndex = spread.cards.at(k);
        QLabel* frame = m_frames.at(k);
        const QPixmap picture = deckPicture(cardIndex);
        frame->setPixmap(
            picture.isNull() ? cardPlaceholder(frame->size(), frame->devicePixelRatioF()) : picture);
        // Frame k is named by its position k + 1 together with the card's name from the spread's
        // own deck table.
        frame->setAccessibleName(positionWithCard(k + 1, deckCard(spread.tables.tarotDeck, cardIndex).name));
        frame->setAccessibleDescription(deckPictureAltText(cardIndex));
    }
    // The text is built from the catalogue entry at the numerology spread's slot, together with
    // the cards, the deck and the spread's results.
    const SpreadEntry numerologySpread = spread.tables.spreadCatalogue.value(numerologySpreadSlot);
    appendRuns(
        m_text, spreadTextRuns(spread.cards, spread.tables.tarotDeck, numerologySpread, spread.results));
    // The reader starts at the top of the text, not where the writing ended.
    m_text->moveCursor(QTextCursor::Start);
}

} // namespace velmora
