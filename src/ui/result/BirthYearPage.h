#pragma once

#include <QDate>
#include <QList>
#include <QWidget>

class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace velmora {

struct YearAhead;

// The fourth page of the result window: the Birth Cards of the birth date with their texts, the
// Personal Year Number in its ring with the year's text, the Year Card in force with its text and
// the next Year Card, and the button that shows how the cards are found. The page holds nothing
// until it is first shown (showFor), so that it costs the window nothing when it opens; it is
// built again only when the birth date or the day changes.
class BirthYearPage : public QWidget
{
    Q_OBJECT

public:
    explicit BirthYearPage(QWidget* parent = nullptr);

    // Fills the page for a birth date as of a day, unless it already shows them.
    void showFor(QDate birthDate, QDate today);

    // The day the page counts from; invalid until it is first filled.
    QDate shownOn() const { return m_today; }

    // Empty until the page was first filled.
    QPushButton* personalYearButton() const { return m_personalYearButton; }
    QPushButton* cardsWorkingButton() const { return m_cardsWorkingButton; }
    // The card pictures in the order they stand: the Birth Cards, then the two Year Cards.
    const QList<QLabel*>& cardPictures() const { return m_pictures; }

Q_SIGNALS:
    // The ring or the button was pressed: the user asks how the number or the cards were found.
    void personalYearWorkingRequested();
    void cardsWorkingRequested();

private:
    void build(QDate birthDate, QDate today);
    void addBirthCards(QVBoxLayout* page, const YearAhead& ahead);
    void addPersonalYear(QVBoxLayout* page, const YearAhead& ahead);
    void addYearCards(QVBoxLayout* page, const YearAhead& ahead);

    QScrollArea* m_scroll = nullptr;
    QWidget* m_content = nullptr;
    QDate m_birthDate;
    QDate m_today;
    QPushButton* m_personalYearButton = nullptr;
    QPushButton* m_cardsWorkingButton = nullptr;
    QList<QLabel*> m_pictures;
};

} // namespace velmora
