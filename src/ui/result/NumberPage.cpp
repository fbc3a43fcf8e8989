/*
 * Lays out one Life Path or Destiny page at fixed places given in twips and fills it for a number.
 * The constructor builds the card area, the ringed number with its planet, the column of lucky
 * values and the two texts in Tab order, then shows an empty card area. showNumber writes every
 * value and text from the number's profile and loads its card set into m_cardView, whose cursor
 * the Back and Next buttons move. paintEvent draws the three frames around the card picture, the
 * card area and the profile area.
 */
#include "ui/result/NumberPage.h"

#include "reading/CardNavigation.h"
#include "reading/ReadingPages.h"
#include "report/ReportSources.h"
#include "report/WorkingText.h"
#include "tables/CardPictures.h"
#include "tables/NumberCardSets.h"
#include "tables/NumberProfiles.h"
#include "ui/widgets/CardPlaceholder.h"
#include "ui/widgets/Colours.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/MessageBox.h"
#include "ui/widgets/NumberRing.h"
#include "ui/widgets/Twips.h"
#include "ui/widgets/ValueLabel.h"

#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

namespace velmora {

namespace {

// The page's part of every object name, e.g. "picLifePath" or "cmdDestinyNext".
QString pageName(NumberPage::Kind kind)
{
    return kind == NumberPage::Kind::LifePath ? QStringLiteral("LifePath") : QStringLiteral("Destiny");
}

} // namespace

NumberPage::NumberPage(Kind kind, QWidget* parent)
    : QWidget(parent)
    , m_kind(kind)
{
    const bool lifePath = kind == Kind::LifePath;
    setObjectName(QStringLiteral("pic") + pageName(kind));
    setAccessibleName(pageTitle(lifePath ? ReadingPage::LifePath : ReadingPage::Destiny));
    // The widget fills its own background, so the frames paintEvent draws stand on the page's
    // colour.
    setAutoFillBackground(true);

    // The controls are made in the order Tab visits them.
    buildCardArea();
    buildNumberAndPlanet();
    buildValueColumn();
    buildTexts();
    // Must follow buildCardArea, since it hides the card captions and buttons and clears the card
    // labels made there.
    showNoCard();
}

void NumberPage::buildCardArea()
{
    const bool lifePath = m_kind == Kind::LifePath;
    const QString page = pageName(m_kind);
    m_cardPicture = new QLabel(this);
    m_cardPicture->setObjectName(QStringLiteral("img%1Cards").arg(page));
    m_cardPicture->setGeometry(twips(80, 60, 2130, 3750));
    m_cardPicture->setAlignment(Qt::AlignCenter);

    m_cardTitle = new QLabel(this);
    m_cardTitle->setObjectName(QStringLiteral("lbl%1CardName").arg(page));
    m_cardTitle->setGeometry(twips(2280, 120, 9015, 270));
    m_cardTitle->setFont(verdana(11.25, true));
    setTextColour(m_cardTitle, Colour::CardTitle);

    // The caption index differs by page kind and only goes into the caption's object name; the
    // caption is kept so showCardFrame can hide it.
    m_cardCaptions[0] = addCaption(
        lifePath ? 7 : 19, QStringLiteral("Card Description"), twips(2280, 600, 9015, 195), Colour::Caption);
    m_cardDescription = addCardText(QStringLiteral("lbl%1CardDesc").arg(page), twips(2280, 855, 9015, 1455));
    m_cardCaptions[1] = addCaption(
        lifePath ? 8 : 18, QStringLiteral("Card Keywords"), twips(2280, 2380, 9015, 195), Colour::Caption);
    m_cardKeywords = addCardText(QStringLiteral("lbl%1Keywords").arg(page), twips(2280, 2640, 9015, 495));

    auto* back = new QPushButton(QStringLiteral("Back"), this);

    back->setObjectName(QStringLiteral("cmd%1Back").arg(page));
    back->setGeometry(twips(9120, 3375, 1095, 375));
    back->setFont(verdana(8.25, true));
    connect(back, &QPushButton::clicked, this, &NumberPage::showPreviousCard);
    // Both buttons are kept for showCardFrame, which hides them while there is no card.
    m_cardButtons[0] = back;

    auto* next = new QPushButton(QStringLiteral("Next"), this);
    next->setObjectName(QStringLiteral("cmd%1Next").arg(page));
    next->setGeometry(twips(10255, 3375, 1095, 375));
    next->setFont(verdana(8.25, true));
    connect(next, &QPushButton::clicked, this, &NumberPage::showNextCard);
    m_cardButtons[1] = next;
}

QLabel* NumberPage::addCardText(const QString& name, const QRect& place)
{
    auto* label = new QLabel(this);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextColour(label, Colour::CardText);
    return label;
}

void NumberPage::buildNumberAndPlanet()
{
    const bool lifePath = m_kind == Kind::LifePath;
    QLabel* explanation
        = addCaption(lifePath ? 0 : 26, lifePath ? lifePathExplanation() : destinyExplanation(),
            twips(120, 3960, 11235, 675), Colour::ProfileValue);
    explanation->setWordWrap(true);
    explanation->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    QLabel* numberCaption = addCaption(lifePath ? 1 : 25,
        lifePath ? profileCaption::lifePathNumber : profileCaption::destinyNumber,
        twips(120, 4750, 1800, 195), Colour::Caption);
    // The number in its red ring (450 twips across at 1950, 4560), pressed to show how it was
    // worked out. The widget is a pixel wider than the ring on each side, for the ring's line.
    m_ring = new NumberRing(twipsToPixels(450),
        lifePath ? QStringLiteral("Life Path number") : QStringLiteral("Destiny number"),
        lifePath ? lifePathWorkingTitle() : destinyWorkingTitle(), this);
    // Placed before setNumberPlace, which needs the ring's position.
    m_ring->setGeometry(twips(1950, 4560, 450, 450).adjusted(-1, -1, 1, 1));
    // The explanation's last line reaches down to the ring's top and is written over it.
    m_ring->stackUnder(explanation);
    // The number's place is given in page coordinates and translated by the ring's position into
    // the ring's own coordinates.
    m_ring->setNumberPlace(twips(2040, 4680, 270, 210).translated(-m_ring->pos()));
    m_ring->button()->setObjectName(QStringLiteral("cmd%1Working").arg(pageName(m_kind)));
    // The ring's signal is passed straight on as the page's own workingRequested.
    connect(m_ring, &NumberRing::workingRequested, this, &NumberPage::workingRequested);
    // The ring's number label is registered like the other values, so showProfile writes the
    // number into it.
    placeValue(NumberValue, m_ring->number(), numberCaption);

    QLabel* planetCaption = addCaption(
        lifePath ? 2 : 20, profileCaption::planet, twips(3600, 4750, 1950, 195), Colour::Caption);
    QLabel* planet = addValue(Planet, QStringLiteral("Planet"), planetCaption, twips(5580, 4735, 1400, 210));
    planet->setFont(verdana(9, true));
    setTextColour(planet, Colour::NumberValue);
}

void NumberPage::buildValueColumn()
{
    // Lucky day, best day, best colours and lucky stones, each value just below its caption. The
    // column stands a few pixels left of its place in the original layout, so that the longest
    // value (the best days of 9) fits inside the frame in the Verdana-like face.
    const auto& captions = profileCaption::luckyValues;
    const QStringList names{QStringLiteral("Lucky day"), QStringLiteral("Best day"),
        QStringLiteral("Best colors"), QStringLiteral("Lucky stones")};
    // Captions of the four values are numbered on from this base, e.g. 3 to 6 for the Life Path
    // page.
    const int captionBase = m_kind == Kind::LifePath ? 3 : 21;
    int top = 4800;
    // names must hold at least as many entries as captions, since names.at(i) is read for each
    // caption.
    for (int i = 0; i < int(captions.size()); ++i) {
        QLabel* caption
            = addCaption(captionBase + i, captions.at(i), twips(6945, top, 4410, 195), Colour::Caption);
        // Relies on the four lucky values following LuckyDay in the Value enum.
        QLabel* value
            = addValue(Value(LuckyDay + i), names.at(i), caption, twips(6945, top + 195, 4410, 195));
        setTextColour(value, Colour::ProfileValue);
        // Each row is a 195-twip caption above a 195-twip value, so the tops run 4800, 5190, 5580
        // and 5970.
        top += 390;
    }
}

QLabel* NumberPage::addValue(Value value, const QString& name, QLabel* caption, const QRect& place)
{
    // Each value is named for screen readers by what it holds, and its caption labels it.
    auto* label = new ValueLabel(name, QString(), this);
    label->setGeometry(place);
    placeValue(value, label, caption);
    return label;
}

void NumberPage::placeValue(Value value, QLabel* label, QLabel* caption)
{
    // Destiny's values are numbered after the Life Path's six, e.g. its Value 0 is named
    // "lblResult_6".
    const int resultBase = m_kind == Kind::LifePath ? 0 : 6;
    label->setObjectName(QStringLiteral("lblResult_%1").arg(resultBase + value));
    caption->setBuddy(label);
    // Every Value must be placed before showProfile runs, since it writes to each slot up to
    // ValueCount.
    m_values[value] = label;
}

void NumberPage::buildTexts()
{
    const QString page = pageName(m_kind);
    const auto addText = [&](const QString& name, const QString& accessibleName, const QRect& place) {
        auto* box = new QPlainTextEdit(this);
        box->setObjectName(name);
        box->setAccessibleName(accessibleName);
        box->setGeometry(place);
        box->setReadOnly(true);
        // The vertical bar is always shown, so the box keeps the same text width whether the text
        // scrolls or not.
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setTextColour(box, Colour::ProfileValue);
        setPaletteColour(box, QPalette::Base, Colour::TextBoxBackground);
        return box;
    };
    m_numberText = addText(QStringLiteral("txt%1Desc").arg(page), QStringLiteral("About the number"),
        twips(120, 4995, 3300, 1300));
    m_planetText = addText(QStringLiteral("txt%1PlanetDesc").arg(page), QStringLiteral("About the planet"),
        twips(3600, 4995, 3300, 1300));
}

QPushButton* NumberPage::workingButton() const
{
    return m_ring->button();
}

void NumberPage::showNumber(qint16 number)
{
    // Every number sets the whole page and its card view, so that nothing of a number shown before
    // stays behind.
    showProfile(profileAsShown(number, m_kind == Kind::LifePath));
    // A number with no card set keeps a count of 0, so the card steps have nothing to move
    // through.
    const auto set = cardSetFor(number);
    m_cardView.number = number;
    m_cardView.cardCount = set ? set->size() : 0;
    // The cursor goes back to the first card for each number, whatever card was shown before.
    m_cardView.cursor = 0;
    if (set)
        showCard(0);
    else
        showNoCard();
}

void NumberPage::showCard(int position)
{
    const auto set = cardSetFor(m_cardView.number);
    // A position outside the set, or a number without a set, leaves the card area as it is.
    if (!set || position < 0 || position >= set->size())
        return;
    const NumberCard& card = set->cards[position];
    showCardFrame(true);
    m_cardTitle->setText(card.title.toString());
    m_cardDescription->setText(card.description());
    m_cardKeywords->setText(card.keywords().toString());
    const QString pictureKey = card.pictureKey.toString();
    // The same key gives both the picture and its description for screen readers.
    m_cardPicture->setPixmap(numberCardPicture(pictureKey));
    m_cardPicture->setAccessibleName(card.title.toString());
    m_cardPicture->setAccessibleDescription(numberCardAltText(pictureKey));
}

void NumberPage::showNextCard()
{
    // The step moves the cursor only when there is a card beyond it; at the end the cursor stays
    // and a message says so.
    if (stepToNextCard(m_cardView) == CardStep::Moved)
        showCard(m_cardView.cursor);
    else
        MessageBox::critical(window(), QStringLiteral("You Have Reached The Last Record"));
}

void NumberPage::showPreviousCard()
{
    if (stepToPreviousCard(m_cardView) == CardStep::Moved)
        showCard(m_cardView.cursor);
    else
        MessageBox::critical(window(), QStringLiteral("You Have Reached The First Record"));
}

void NumberPage::showProfile(const DisplayedProfile& shown)
{
    // Expects shown.values to hold at least ValueCount entries.
    for (int i = 0; i < ValueCount; ++i)
        m_values[i]->setText(shown.values.at(i));
    m_numberText->setPlainText(shown.numberText);
    m_planetText->setPlainText(shown.planetText);
}

void NumberPage::showNoCard()
{
    showCardFrame(false);
    m_cardTitle->clear();
    m_cardDescription->clear();
    m_cardKeywords->clear();
    // The placeholder is sized to the picture label and the screen's pixel ratio.
    m_cardPicture->setPixmap(cardPlaceholder(m_cardPicture->size(), devicePixelRatioF()));
    // Each card names the picture by its title; without one it is just the card's place.
    m_cardPicture->setAccessibleName(QStringLiteral("Card picture"));
    m_cardPicture->setAccessibleDescription(QString());
}

void NumberPage::showCardFrame(bool withCard)
{
    // The title, description and keywords are cleared rather than hidden, so only these four parts
    // change visibility.
    const std::initializer_list<QWidget*> parts{
        m_cardCaptions[0], m_cardCaptions[1], m_cardButtons[0], m_cardButtons[1]};
    for (QWidget* part : parts)
        part->setVisible(withCard);
}

QLabel* NumberPage::addCaption(int index, const QString& text, const QRect& place, Colour role)
{
    auto* caption = new QLabel(text, this);
    // Object names follow the index given, e.g. "lblCaptions_7".
    caption->setObjectName(QStringLiteral("lblCaptions_%1").arg(index));
    caption->setGeometry(place);
    caption->setFont(verdana(8.25, true));
    setTextColour(caption, role);
    return caption;
}

void NumberPage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setBrush(Qt::NoBrush);
    const auto frame = [&](Colour role, const QRect& place) {
        painter.setPen(QPen(colour(role), 1));
        // Drawing a QRect with a 1-pixel pen covers one more pixel right and below, so the
        // rectangle is shrunk to keep the line inside the place.
        painter.drawRect(place.adjusted(0, 0, -1, -1));
    };
    // The picture's frame stands two pixels outside the picture label on each side.
    frame(Colour::CardPictureFrame, m_cardPicture->geometry().adjusted(-2, -2, 2, 2));
    frame(Colour::CardAreaFrame, twips(2250, 60, 9175, 3750));
    frame(Colour::ProfileAreaFrame, twips(80, 3960, 11350, 2400));
}

} // namespace velmora
