#pragma once

#include "reading/CurrentReading.h"
#include "ui/result/ChartPage.h"
#include "ui/result/NumberPage.h"

#include <QMainWindow>

class QStackedWidget;
class QTabBar;

namespace velmora {

class BirthYearPage;
class Clock;
class SpreadPage;
struct ReadingState;

// The window that shows one reading on five pages chosen by a tab strip: the Life Path number,
// the Destiny number, the Numerology Spread, the Birth & Year Cards and the Numerology Chart. showReading()
// fills the pages; the application flow listens to the signals for Back, Save, About, the journal and a close
// by the user.
class ResultWindow : public QMainWindow
{
    Q_OBJECT

public:
    enum Tab { LifePathTab, DestinyTab, SpreadTab, BirthYearTab, ChartTab };

    // Creating the window is its load step: link detection on for the spread text, both card
    // cursors at the start of their sets, the Life Path page in front.
    explicit ResultWindow(QWidget* parent = nullptr);
    ~ResultWindow() override;

    // Fills the whole window with a reading: each number's profile with the first card of its set,
    // and the spread already drawn into the state.
    void showReading(const ReadingState& state);
    // Shows the reading's spread anew (entered by hand, or drawn again); the other pages stay as
    // they are, since nothing else of the reading changed.
    void showSpread(const ReadingState& state);

    NumberPage* lifePathPage() const { return m_lifePath; }
    NumberPage* destinyPage() const { return m_destiny; }
    SpreadPage* spreadPage() const { return m_spread; }
    // Filled when its tab is first chosen, for the reading's birth date as of the clock's today.
    BirthYearPage* birthYearPage() const { return m_birthYear; }
    // Likewise, for the reading's name and birth date as of the clock's today.
    ChartPage* chartPage() const { return m_chart; }
    // The clock that says what today is for the Birth & Year Cards and the chart pages; the
    // system's by default.
    void setClock(const Clock& clock) { m_clock = &clock; }
    QTabBar* tabStrip() const { return m_tabs; }
    // The page whose panel is in front.
    QWidget* frontPage() const;

    // Closes the window for Back: the run goes on without the exit appeal.
    void closeForBack();

Q_SIGNALS:
    void backRequested();
    void saveRequested();
    void aboutRequested();
    // File, Keep in Journal and File, Journal.
    void keepRequested();
    void journalRequested();
    // On the spread page: "Enter Your Own Cards…" and "Draw Again".
    void ownCardsRequested();
    void drawAgainRequested();
    // The user closed the window (close box or File, Exit) other than for Back.
    void closedByUser();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Opens the working of the page's number, modal over this window.
    void showWorking(NumberPage::Kind kind);
    void showBirthYearWorking(bool personalYear);
    void fillBirthYearPage();
    void fillChartPage();
    void showChartWorking(ChartPage::Working working);
    QDate today() const;
    void buildMenus();
    void buildFrame();
    void buildPages(QWidget* client);
    void buildBrandFrame(QWidget* client);
    void buildButtons(QWidget* client);
    void addPageKeys();

    // The details of the reading shown, for the working of its numbers.
    CurrentReading m_reading;
    NumberPage* m_lifePath = nullptr;
    NumberPage* m_destiny = nullptr;
    SpreadPage* m_spread = nullptr;
    BirthYearPage* m_birthYear = nullptr;
    ChartPage* m_chart = nullptr;
    const Clock* m_clock = nullptr;
    QStackedWidget* m_pages = nullptr;
    QTabBar* m_tabs = nullptr;
    bool m_closingForBack = false;
    bool m_unloaded = false;
};

} // namespace velmora
