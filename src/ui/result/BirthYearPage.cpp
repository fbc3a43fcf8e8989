#include "ui/result/BirthYearPage.h"

#include "reading/ReadingPages.h"
#include "report/WorkingText.h"
#include "report/YearAhead.h"
#include "tables/TarotDeck.h"
#include "ui/result/PageParts.h"
#include "ui/widgets/Colours.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/NumberRing.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

namespace velmora {

namespace {

// The Personal Year Number's ring stands in a square of 30 pixels, its line inside it.
constexpr int ringSize = 30;

} // namespace

BirthYearPage::BirthYearPage(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("picBirthYear"));
    // Three cards and their texts are taller than the page.
    m_scroll = makeScrollingPage(this, pageTitle(ReadingPage::BirthYear), QStringLiteral("scrBirthYear"));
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
    QVBoxLayout* page = newScrollingContent(&m_content);

    const YearAhead ahead = yearAheadOn(birthDate, today);
    if (ahead.birthCards.cards.isEmpty()) {
        page->addWidget(
            textLabel(QStringLiteral("The birth date is not a date of the calendar, so it has no cards."),
                Colour::CardText));
        page->addStretch();
        m_scroll->setWidget(m_content); // the earlier content goes with it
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

    m_scroll->setWidget(m_content); // the earlier content goes with it
    // Tab runs top to bottom: the page, the ring, then the button under the Year Cards.
    setTabOrder(m_scroll, m_personalYearButton);
    setTabOrder(m_personalYearButton, m_cardsWorkingButton);
}

// The Birth Cards side by side, then what each gives as a birth card.
void BirthYearPage::addBirthCards(QVBoxLayout* page, const YearAhead& ahead)
{
    QVBoxLayout* birth = framedSection(Colour::CardAreaFrame, page);
    addSectionCaption(birth, QStringLiteral("Birth Cards:"));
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
    // The number holds for the calendar year, from 1 January, while the Year Card turns on the
    // birthday: the caption names the year.
    QLabel* numberCaption
        = new QLabel(QStringLiteral("Personal Year Number for %1:").arg(ahead.personalYear.year));
    numberCaption->setFont(verdana(8.25, true));
    setTextColour(numberCaption, Colour::SectionCaption);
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
    addSectionCaption(cards, QStringLiteral("Year Card:"));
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
