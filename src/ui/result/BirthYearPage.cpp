#include "ui/result/BirthYearPage.h"

#include "reading/ReadingPages.h"
#include "report/WorkingText.h"
#include "report/YearAhead.h"
#include "tables/CardPictures.h"
#include "tables/TarotDeck.h"
#include "ui/widgets/CardPlaceholder.h"
#include "ui/widgets/Colours.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/NumberRing.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>

namespace velmora {

namespace {

// The size of a card picture on the page, with the frame drawn two pixels around it.
constexpr QSize pictureSize(72, 120);
// The Personal Year Number's ring stands in a square of 30 pixels, its line inside it.
constexpr int ringSize = 30;

// An area of the page in a coloured frame, as the number pages frame their card and profile.
class FramedArea : public QWidget
{
public:
    FramedArea(Colour frame, QWidget* parent)
        : QWidget(parent)
        , m_frame(frame)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(QPen(colour(m_frame), 1));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    Colour m_frame;
};

// A card picture in its frame. Screen readers know it by the card's name and read the deck's
// description of the picture.
class CardPicture : public QLabel
{
public:
    CardPicture(qint16 printedNumber, const QString& accessibleName, QWidget* parent)
        : QLabel(parent)
    {
        setFixedSize(pictureSize + QSize(4, 4));
        setAlignment(Qt::AlignCenter);
        const int cardIndex = majorArcanaIndex(printedNumber);
        const QPixmap picture = deckPicture(cardIndex);
        setPixmap(picture.isNull() ? cardPlaceholder(pictureSize, devicePixelRatioF()) : picture);
        setAccessibleName(accessibleName);
        setAccessibleDescription(deckPictureAltText(cardIndex));
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QLabel::paintEvent(event);
        QPainter painter(this);
        painter.setPen(QPen(colour(Colour::CardPictureFrame), 1));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

QLabel* addCaption(QBoxLayout* layout, const QString& text)
{
    auto* caption = new QLabel(text);
    caption->setFont(verdana(8.25, true));
    setTextColour(caption, Colour::Caption);
    layout->addWidget(caption);
    return caption;
}

// A line naming a card or when it runs: bold, in the colour of the number pages' card titles.
QLabel* titleLabel(const QString& text)
{
    auto* title = new QLabel(text);
    title->setFont(verdana(9, true));
    title->setWordWrap(true);
    setTextColour(title, Colour::CardTitle);
    return title;
}

QLabel* textLabel(const QString& text, Colour role)
{
    auto* label = new QLabel(text);
    label->setFont(verdana(8.25));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    setTextColour(label, role);
    return label;
}

// A card picture with its name under it.
QWidget* pictureWithName(
    qint16 card, const QString& accessibleName, const QString& objectName, QList<QLabel*>& pictures)
{
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    auto* picture = new CardPicture(card, accessibleName, column);
    picture->setObjectName(objectName);
    pictures.append(picture);
    layout->addWidget(picture, 0, Qt::AlignHCenter);
    auto* name = new QLabel(majorArcanaName(card), column);
    name->setFont(verdana(8.25, true));
    name->setAlignment(Qt::AlignHCenter);
    setTextColour(name, Colour::CardTitle);
    layout->addWidget(name, 0, Qt::AlignHCenter);
    return column;
}

QVBoxLayout* framedSection(Colour frame, QVBoxLayout* page)
{
    auto* area = new FramedArea(frame, nullptr);
    page->addWidget(area);
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(8, 6, 8, 8);
    layout->setSpacing(6);
    return layout;
}

} // namespace

BirthYearPage::BirthYearPage(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("picBirthYear"));
    setAccessibleName(pageTitle(ReadingPage::BirthYear));
    setAutoFillBackground(true);
    // The page scrolls as a whole: three cards and their texts are taller than the page. The
    // scrolling frame stands from the start, in the window's Tab order; what it holds waits.
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("scrBirthYear"));
    m_scroll->setAccessibleName(pageTitle(ReadingPage::BirthYear));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scroll);
}

void BirthYearPage::showFor(QDate birthDate, QDate today)
{
    if (m_content && birthDate == m_birthDate && today == m_today)
        return;
    m_birthDate = birthDate;
    m_today = today;
    build(birthDate, today);
}

void BirthYearPage::build(QDate birthDate, QDate today)
{
    m_pictures.clear();
    m_personalYearButton = nullptr;
    m_cardsWorkingButton = nullptr;
    auto* content = new QWidget;
    m_content = content;
    setBackgroundColour(content, Colour::Background);
    auto* page = new QVBoxLayout(content);
    page->setContentsMargins(6, 4, 6, 6);
    page->setSpacing(8);

    const YearAhead ahead = yearAheadOn(birthDate, today);
    if (ahead.birthCards.cards.isEmpty()) {
        page->addWidget(
            textLabel(QStringLiteral("The birth date is not a date of the calendar, so it has no cards."),
                Colour::CardText));
        page->addStretch();
        m_scroll->setWidget(content); // the earlier content goes with it
        return;
    }

    addBirthCards(page, ahead);
    addPersonalYear(page, ahead);
    addYearCards(page, ahead);

    m_cardsWorkingButton = new QPushButton(birthAndYearCardsWorkingTitle());
    m_cardsWorkingButton->setObjectName(QStringLiteral("cmdCardsWorking"));
    m_cardsWorkingButton->setAccessibleName(birthAndYearCardsWorkingTitle());
    m_cardsWorkingButton->setFont(verdana(8.25, true));
    connect(m_cardsWorkingButton, &QPushButton::clicked, this, &BirthYearPage::cardsWorkingRequested);
    page->addWidget(m_cardsWorkingButton, 0, Qt::AlignLeft);
    page->addStretch();

    m_scroll->setWidget(content); // the earlier content goes with it
    // Tab runs top to bottom: the page, the ring, then the button under the Year Cards.
    setTabOrder(m_scroll, m_personalYearButton);
    setTabOrder(m_personalYearButton, m_cardsWorkingButton);
}

// The Birth Cards side by side, then what each gives as a birth card.
void BirthYearPage::addBirthCards(QVBoxLayout* page, const YearAhead& ahead)
{
    QVBoxLayout* birth = framedSection(Colour::CardAreaFrame, page);
    addCaption(birth, QStringLiteral("Birth Cards:"));
    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    for (int i = 0; i < ahead.birthCards.cards.size(); ++i) {
        const qint16 card = ahead.birthCards.cards.at(i);
        row->addWidget(pictureWithName(card, QStringLiteral("Birth Card: ") + majorArcanaName(card),
            QStringLiteral("imgBirthCard_%1").arg(i), m_pictures));
    }
    row->addStretch();
    birth->addLayout(row);
    for (qint16 card : ahead.birthCards.cards) {
        birth->addWidget(titleLabel(majorArcanaName(card)));
        birth->addWidget(textLabel(birthCardText(card), Colour::CardText));
    }
}

// The Personal Year Number in its ring, which opens its working, and the year's text.
void BirthYearPage::addPersonalYear(QVBoxLayout* page, const YearAhead& ahead)
{
    QVBoxLayout* year = framedSection(Colour::ProfileAreaFrame, page);
    auto* numberRow = new QHBoxLayout;
    numberRow->setSpacing(8);
    QLabel* numberCaption = new QLabel(QStringLiteral("Personal Year Number:"));
    numberCaption->setFont(verdana(8.25, true));
    setTextColour(numberCaption, Colour::Caption);
    numberRow->addWidget(numberCaption);
    auto* ring
        = new NumberRing(ringSize - 1, QStringLiteral("Personal Year number"), personalYearWorkingTitle());
    ring->setFixedSize(ringSize, ringSize);
    m_personalYearButton = ring->button();
    m_personalYearButton->setObjectName(QStringLiteral("cmdPersonalYearWorking"));
    connect(ring, &NumberRing::workingRequested, this, &BirthYearPage::personalYearWorkingRequested);
    QLabel* number = ring->number();
    number->setObjectName(QStringLiteral("lblPersonalYear"));
    number->setText(QString::number(ahead.personalYear.result));
    numberCaption->setBuddy(number);
    numberRow->addWidget(ring);
    numberRow->addStretch();
    year->addLayout(numberRow);
    year->addWidget(textLabel(personalYearText(ahead.personalYear.result), Colour::ProfileValue));
}

// The Year Card in force with its picture and text, then the next one with its picture.
void BirthYearPage::addYearCards(QVBoxLayout* page, const YearAhead& ahead)
{
    QVBoxLayout* cards = framedSection(Colour::CardAreaFrame, page);
    addCaption(cards, QStringLiteral("Year Card:"));
    const YearCardWorking& current = ahead.yearCards.current;
    const YearCardWorking& next = ahead.yearCards.next;
    cards->addWidget(
        titleLabel(yearCardSpan(current, false) + QStringLiteral(": ") + majorArcanaName(current.card)));
    auto* currentRow = new QHBoxLayout;
    currentRow->setSpacing(12);
    auto* currentPicture = new CardPicture(
        current.card, QStringLiteral("Year Card: ") + majorArcanaName(current.card), nullptr);
    currentPicture->setObjectName(QStringLiteral("imgYearCard_0"));
    m_pictures.append(currentPicture);
    currentRow->addWidget(currentPicture, 0, Qt::AlignTop);
    currentRow->addWidget(textLabel(yearCardText(current.card), Colour::CardText), 1);
    cards->addLayout(currentRow);
    cards->addWidget(
        titleLabel(yearCardSpan(next, true) + QStringLiteral(": ") + majorArcanaName(next.card)));
    auto* nextRow = new QHBoxLayout;
    nextRow->addWidget(
        pictureWithName(next.card, QStringLiteral("Next Year Card: ") + majorArcanaName(next.card),
            QStringLiteral("imgYearCard_1"), m_pictures));
    nextRow->addStretch();
    cards->addLayout(nextRow);
}

} // namespace velmora
