// Times a reading as the user makes it, in one process, through the program's own windows and
// application flow: press Show on the personal details form until the result window is painted,
// then its Destiny and Spread pages (card pictures and spread text) painted as the tabs bring
// them up, then Save until the report window is composed and painted, then Back to a new form.
// "Painted" is the end of the window's first paint, flushed to the screen: the clock stops once
// the event that painted the window has been handled. Run it on a real X server (Xvfb) so that
// showing a window includes the round trip to the server; offscreen works too.
//
//   velmora_bench_reading [--runs N]   N readings (default 40); prints one line per figure
//   velmora_bench_reading --session    one start, one reading and its report, then the end
//   velmora_bench_reading --form-size  prints the size of the personal details form, WIDTHxHEIGHT
//   velmora_bench_reading --journal N
//                          the journal, in a journal of its own that starts empty: 1,000 readings
//                          put into it through the store; then N times File, Journal on a fresh
//                          form until the journal window is painted (the journal opened, its pages
//                          left to the check in the background, the list read, the first reading's
//                          cards shown); then N times File, Keep in Journal on a new reading (the
//                          note answered at once) until it is kept
//   velmora_bench_reading --journal-large N
//                          a journal of 100,000 readings of version 1, the tables the README
//                          documents (as another program or years of use would leave it); then N
//                          times File, Journal on a fresh form until the journal window is
//                          painted, and in each window a
//                          search typed key by key, each keystroke timed until it is handled, then
//                          the same with the oldest reading selected; and the search that the pause
//                          in typing starts, run at once, to the list painted again
//   velmora_bench_reading --deck-switch N
//                          a reader's deck: the built-in deck's scans read as a folder deck (78
//                          pictures), chosen anew N times (its folder listed, its name table read,
//                          every picture's header checked), each time followed by the pictures a
//                          reading shows decoded and scaled: the spread's nine, the first card of
//                          both numbers' sets, and the Birth & Year Cards page's four
//   velmora_bench_reading --start-costs
//                          the start-up in the order main() takes it, each step timed: the
//                          application object, the single-instance lock, the flow's start
//                          (update reminder, form built and shown), the first paint, then what
//                          waits for it (listening for later starts, the window icon);
//                          under velmora_paint_watch also the time before main() (loading);
//                          then a second form built and painted, with fonts and style loaded
//
// Settings and the single-instance lock are the caller's to isolate (XDG_CONFIG_HOME,
// XDG_RUNTIME_DIR): with a stale update-reminder date the start would wait for an answer.

#include "app/ApplicationFlow.h"
#include "deck/DeckChoice.h"
#include "journal/JournalListModel.h"
#include "journal/JournalSql.h"
#include "journal/JournalStore.h"
#include "platform/AppInfo.h"
#include "platform/Clock.h"
#include "platform/RandomGenerator.h"
#include "platform/SingleInstance.h"
#include "reading/CurrentReading.h"
#include "reading/ReadingState.h"
#include "spread/SpreadGrid.h"
#include "tables/CardPictures.h"
#include "tables/NumberCardSets.h"
#include "tables/TarotDeck.h"
#include "ui/form/MainForm.h"
#include "ui/journal/JournalWindow.h"
#include "ui/journal/NoteDialog.h"
#include "ui/report/ReportWindow.h"
#include "ui/result/ResultWindow.h"
#include "ui/widgets/AppIcon.h"
#include "ui/widgets/MessageBox.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTabBar>
#include <QTableView>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string_view>
#include <vector>

using namespace velmora;

namespace {

// Notes the first paint event of one widget. The filter sees the event before the widget paints;
// the paint of its children and the flush to the screen follow within the same event, so once
// the event loop returns from it, the window is on the screen.
class PaintSpy : public QObject
{
public:
    explicit PaintSpy(QWidget* target)
        : m_target(target)
    {
        target->installEventFilter(this);
    }
    ~PaintSpy() override
    {
        if (m_target)
            m_target->removeEventFilter(this);
    }
    bool seen() const { return m_seen; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_target && event->type() == QEvent::Paint)
            m_seen = true;
        return false;
    }

private:
    QPointer<QWidget> m_target;
    bool m_seen = false;
};

// Runs the event loop until the condition holds, waking at least every few milliseconds.
bool waitUntil(const std::function<bool()>& done, int timeoutMs = 20000)
{
    QTimer wake;
    wake.start(5);
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "velmora_bench_reading: %s\n", what);
    std::exit(1);
}

template <typename T> T* child(QObject* parent, const char* name)
{
    T* found = parent->findChild<T*>(QLatin1String(name));
    if (!found)
        fail(name);
    return found;
}

void waitForPaint(QWidget* window)
{
    PaintSpy spy(window);
    if (!waitUntil([&spy] { return spy.seen(); }))
        fail("a window was never painted");
}

struct Details
{
    const char* name;
    const char* day;
    const char* month;
    const char* year;
};

// A few readings in turn, so that no two neighbours show the same cards and texts.
const Details people[] = {
    {"Maria Santos", "5", "March", "1980"},
    {"Ada Lovelace", "10", "December", "1915"},
    {"Kwame Mensah", "29", "February", "2000"},
    {"Li Wei", "17", "August", "1966"},
    {"Ingrid Johansson", "1", "January", "1999"},
};

struct Timings
{
    double showToResult = 0; // Show pressed to the result window painted (Life Path page in front)
    double showToAllPages = 0; // ... and the Destiny and Spread pages painted
    double saveToReport = 0; // Save pressed to the report window composed and painted
};

class Session
{
public:
    Session()
        : m_random(m_clock)
        , m_flow(m_clock, m_random)
    {
    }

    void start()
    {
        m_flow.start();
        MainForm* form = m_flow.mainForm();
        if (!form)
            fail("no form after the start");
        waitForPaint(form);
    }

    Timings reading(const Details& details)
    {
        Timings timings;
        MainForm* form = m_flow.mainForm();
        form->showDetails({QString::fromUtf8(details.name), QLatin1String(details.day),
            QLatin1String(details.month), QLatin1String(details.year)});
        QPushButton* show = child<QPushButton>(form, "cmdProceed");

        QElapsedTimer clock;
        clock.start();
        show->click(); // the reading is made and the result window shown before click() returns
        ResultWindow* result = m_flow.resultWindow();
        if (!result)
            fail("no result window after Show");
        waitForPaint(result);
        timings.showToResult = clock.nsecsElapsed() / 1e6;
        for (const int tab : {ResultWindow::DestinyTab, ResultWindow::SpreadTab}) {
            result->tabStrip()->setCurrentIndex(tab);
            result->repaint();
        }
        timings.showToAllPages = clock.nsecsElapsed() / 1e6;
        result->tabStrip()->setCurrentIndex(ResultWindow::LifePathTab);

        QPushButton* save = child<QPushButton>(result, "cmdSave");
        clock.restart();
        save->click(); // the report is composed and its window opened before click() returns
        auto* report = result->findChild<ReportWindow*>();
        if (!report)
            fail("no report window after Save");
        waitForPaint(report);
        timings.saveToReport = clock.nsecsElapsed() / 1e6;
        m_report = report;
        m_result = result;
        return timings;
    }

    ApplicationFlow& flow() { return m_flow; }
    const Clock& clock() const { return m_clock; }

    // Closes the report and goes Back to a new form, painted.
    void back()
    {
        if (m_report)
            m_report->close();
        child<QPushButton>(m_result, "cmdBack")->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        waitForPaint(m_flow.mainForm());
    }

private:
    SystemClock m_clock;
    ClockSeededGenerator m_random;
    ApplicationFlow m_flow;
    QPointer<ReportWindow> m_report;
    QPointer<ResultWindow> m_result;
};

void printFigure(const char* name, std::vector<double> values)
{
    const double first = values.front();
    std::vector<double> rest(values.begin() + (values.size() > 1 ? 1 : 0), values.end());
    std::sort(rest.begin(), rest.end());
    const auto at
        = [&rest](double fraction) { return rest[size_t(fraction * double(rest.size() - 1) + 0.5)]; };
    std::printf("%s first=%.2f median=%.2f q1=%.2f q3=%.2f min=%.2f max=%.2f runs=%zu\n", name, first,
        at(0.5), at(0.25), at(0.75), rest.front(), rest.back(), rest.size());
}

// File, Journal on a fresh form, to the journal window painted; then File, Keep in Journal on new
// readings. The journal lies in the data folder the caller gives (XDG_DATA_HOME).
// Ctrl+J from the session's form until the journal window is painted; the window, with the time
// it took added to `open`.
JournalWindow* openJournalTimed(Session& session, std::vector<double>& open)
{
    QAction* journalItem = child<QAction>(session.flow().mainForm(), "mnuJournal");
    QElapsedTimer timer;
    timer.start();
    journalItem->trigger();
    JournalWindow* window = session.flow().journalWindow();
    // The list reads its rows as the view needs them: the first screenful, not all of them.
    if (!window || window->model()->rowCount() == 0)
        fail("the journal window does not list the kept readings");
    waitForPaint(window);
    open.push_back(timer.nsecsElapsed() / 1e6);
    return window;
}

int journalFigures(int runs)
{
    const QString fileName = JournalStore::defaultFileName();
    for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(fileName + suffix);

    constexpr int kept = 1000;
    {
        SystemClock clock;
        JournalStore store(fileName, clock);
        if (!store.open(JournalStore::OpenMode::CreateIfMissing))
            fail("the journal does not open");
        QElapsedTimer timer;
        timer.start();
        for (int n = 0; n < kept; ++n) {
            const Details& person = people[n % std::size(people)];
            const CurrentReading reading
                = makeReading(QString::fromUtf8(person.name) + u' ' + QString::number(n),
                    QLatin1String(person.day), QLatin1String(person.month), QLatin1String(person.year));
            QList<qint16> cards;
            for (int k = 0; k < spreadPositionCount; ++k)
                cards.append(qint16((n + 8 * k) % tarotDeckSize));
            if (!store.keep(reading, cards, QStringLiteral("A note of a few words on reading %1.").arg(n)))
                fail("a reading could not be kept");
        }
        std::printf("journal_fill readings=%d total_ms=%.1f\n", kept, timer.nsecsElapsed() / 1e6);
    }

    std::vector<double> open;
    for (int run = 0; run < runs; ++run) {
        // A new session each time: the journal opened as at the first Ctrl+J of a run.
        Session session;
        session.start();
        openJournalTimed(session, open)->close();
    }

    std::vector<double> keep;
    Session session;
    session.start();
    // Opened beforehand, so that the count below is the journal's from the first keep on (opening
    // is timed above).
    if (!session.flow().journal().open(JournalStore::OpenMode::ExistingOnly))
        fail("the journal does not open");
    for (int run = 0; run < runs; ++run) {
        session.reading(people[run % std::size(people)]);
        ResultWindow* result = session.flow().resultWindow();
        const ReadingState& state = session.flow().state();
        if (session.flow().journal().holds(state.current, state.spread.cards).value())
            MessageBox::setNextAnswer(QMessageBox::Yes);
        NoteDialog::setNextNote(QStringLiteral("Kept by the benchmark."));
        const int before = session.flow().journal().count().value();
        QAction* keepItem = child<QAction>(result, "mnuKeep");
        QElapsedTimer timer;
        timer.start();
        keepItem->trigger(); // the note is answered at once, so the reading is kept when this returns
        keep.push_back(timer.nsecsElapsed() / 1e6);
        if (session.flow().journal().count().value() != before + 1)
            fail("the reading was not kept");
        session.back();
    }
    printFigure("journal_open_1000_ms", open);
    printFigure("journal_keep_ms", keep);
    return 0;
}

// A journal of `count` readings in the tables of version 1 (those the README documents), written in
// one transaction through a connection of its own: what years of keeping leave behind.
void writeLargeJournal(const QString& fileName, int count)
{
    for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(fileName + suffix);
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench-fill"));
        db.setDatabaseName(fileName);
        if (!db.open())
            fail("the large journal cannot be made");
        QSqlQuery query(db);
        if (!query.exec(QStringLiteral("PRAGMA journal_mode = WAL")))
            fail(qPrintable(query.lastError().text()));
        // The tables of version 1, made by the statements of the journal's own first step.
        for (const QString& statement : journalSql::stepTo(1) + QStringList{journalSql::setUserVersion(1)}) {
            if (!query.exec(statement))
                fail(qPrintable(query.lastError().text()));
        }
        db.transaction();
        QSqlQuery reading(db);
        reading.prepare(
            QStringLiteral("INSERT INTO readings (id, kept_at, name, day, month, year, life_path, "
                           "destiny, note) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        QSqlQuery card(db);
        card.prepare(
            QStringLiteral("INSERT INTO spread_cards (reading_id, position, card) VALUES (?, ?, ?)"));
        const QDateTime first(QDate(2010, 1, 1), QTime(9, 0), Qt::UTC);
        for (int n = 1; n <= count; ++n) {
            const Details& person = people[n % std::size(people)];
            reading.addBindValue(n);
            reading.addBindValue(first.addSecs(qint64(n) * 3600).toString(Qt::ISODate));
            reading.addBindValue(QString(QString::fromUtf8(person.name) + u' ' + QString::number(n)));
            reading.addBindValue(QString::fromLatin1(person.day).toInt());
            reading.addBindValue(QString::fromLatin1(person.month));
            reading.addBindValue(QString::fromLatin1(person.year).toInt());
            reading.addBindValue(1 + n % 9);
            reading.addBindValue(1 + n % 7);
            reading.addBindValue(QStringLiteral("A note of a few words on reading %1.").arg(n));
            if (!reading.exec())
                fail(qPrintable(reading.lastError().text()));
            for (int k = 0; k < 9; ++k) {
                card.addBindValue(n);
                card.addBindValue(k + 1);
                card.addBindValue((n + 8 * k) % 78);
                if (!card.exec())
                    fail(qPrintable(card.lastError().text()));
            }
        }
        db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench-fill"));
}

// Types text into the search box key by key; the time each key takes to be handled. Then the
// search the pause in typing starts, run at once and timed until the list is painted again.
void typeSearch(JournalWindow* window, QLineEdit* search, const QString& text, std::vector<double>& keys,
    std::vector<double>& runs)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QElapsedTimer timer;
        timer.start();
        QCoreApplication::sendEvent(search, &press);
        QCoreApplication::sendEvent(search, &release);
        QCoreApplication::processEvents();
        keys.push_back(timer.nsecsElapsed() / 1e6);
    }
    QElapsedTimer timer;
    timer.start();
    window->runPendingSearch();
    window->repaint();
    runs.push_back(timer.nsecsElapsed() / 1e6);
}

// The window after Ctrl+J with 100,000 readings, and the search in it, key by key: first with the
// newest reading selected, then with the oldest.
int largeJournalFigures(int runs)
{
    constexpr int count = 100000;
    QElapsedTimer fill;
    fill.start();
    writeLargeJournal(JournalStore::defaultFileName(), count);
    std::printf("journal_large_fill readings=%d total_ms=%.1f\n", count, fill.nsecsElapsed() / 1e6);

    std::vector<double> open;
    std::vector<double> keys;
    std::vector<double> keysOldest;
    std::vector<double> searches;
    // Words that most readings hold (in their notes), so that the list stays long.
    const QString typed = QStringLiteral("reading");
    for (int run = 0; run < runs; ++run) {
        Session session;
        session.start();
        JournalWindow* window = openJournalTimed(session, open);

        auto* search = child<QLineEdit>(window, "txtSearch");
        typeSearch(window, search, typed, keys, searches);
        search->clear();
        window->runPendingSearch();
        QCoreApplication::processEvents();
        // The oldest reading selected, as after Ctrl+End in the list.
        QTableView* list = window->list();
        list->setFocus();
        QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
        QCoreApplication::sendEvent(list, &end);
        QCoreApplication::processEvents();
        typeSearch(window, search, typed, keysOldest, searches);
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    printFigure("journal_open_100000_ms", open);
    printFigure("journal_search_key_ms", keys);
    printFigure("journal_search_key_oldest_ms", keysOldest);
    printFigure("journal_search_run_ms", searches);
    return 0;
}

} // namespace

// The steps of main() up to the form on the screen, each timed from the entry of main().
int startCosts(int argc, char* argv[])
{
    QElapsedTimer clock;
    clock.start();
    std::vector<std::pair<const char*, double>> steps;
    // The watcher's start of the process, on the same monotonic clock as QElapsedTimer's here.
    const QByteArray processStart = qgetenv("VELMORA_WATCH_START_MS");
    if (!processStart.isEmpty() && clock.clockType() == QElapsedTimer::MonotonicClock)
        steps.emplace_back("before_main", double(clock.msecsSinceReference()) - processStart.toDouble());
    const auto step
        = [&clock, &steps](const char* name) { steps.emplace_back(name, clock.nsecsElapsed() / 1e6); };

    setApplicationNames();
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    step("application");
    SingleInstance instance;
    if (!instance.acquire())
        fail("another copy holds the single-instance lock");
    step("lock");
    SystemClock systemClock;
    ClockSeededGenerator random(systemClock);
    ApplicationFlow flow(systemClock, random);
    flow.start();
    step("flow_start");
    waitForPaint(flow.mainForm());
    step("first_paint");
    // As the program does, once the form is on the screen.
    instance.listen();
    QApplication::setWindowIcon(applicationIcon());
    step("listen_icon_after_paint");

    std::printf("start_costs_ms");
    double previous = 0;
    double total = 0;
    for (const auto& [name, at] : steps) {
        const double cost = std::string_view(name) == "before_main" ? at : at - previous;
        std::printf(" %s=%.2f", name, cost);
        total += cost;
        if (std::string_view(name) != "before_main")
            previous = at;
    }
    std::printf(" total=%.2f", total);

    // The same form once more, now that the fonts and the style are loaded: what building and
    // painting it costs by itself.
    clock.restart();
    auto* again = new MainForm;
    again->show();
    const double built = clock.nsecsElapsed() / 1e6;
    waitForPaint(again);
    std::printf(" second_form=%.2f second_paint=%.2f\n", built, clock.nsecsElapsed() / 1e6 - built);
    delete again;
    return 0;
}

int deckSwitchFigures(int runs)
{
    const InstalledDeck folderDeck{
        QStringLiteral("bench-folder"), QString(), QStringLiteral(VELMORA_BENCH_DECK_DIR)};
    if (!QFileInfo::exists(folderDeck.folder + QStringLiteral("/deck.toml"))) {
        std::printf("deck_switch_skipped no deck folder at %s\n", VELMORA_BENCH_DECK_DIR);
        return 0;
    }
    QRandomGenerator random(1909);
    std::vector<double> load, pictures, total;
    for (int run = 0; run < runs; ++run) {
        QList<int> spread;
        while (spread.size() < spreadPositionCount) {
            const int card = random.bounded(int(tarotDeckSize));
            if (!spread.contains(card))
                spread.append(card);
        }
        QElapsedTimer clock;
        clock.start();
        const auto chosen = chooseDeck(folderDeck.id, {folderDeck});
        const double loaded = clock.nsecsElapsed() / 1e6;
        if (!chosen || !chosen->faults.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(chosen ? deckReportText(*chosen) : chosen.reason()));
            return 1;
        }
        int shown = 0;
        for (int card : spread)
            shown += deckPicture(card).isNull() ? 0 : 1;
        for (const int number : {run % 9 + 1, (run + 4) % 9 + 1})
            shown
                += numberCardPicture(cardSetFor(qint16(number))->cards.front().pictureKey.toString()).isNull()
                ? 0
                : 1;
        for (int k = 0; k < 4; ++k)
            shown += deckPicture(majorArcanaIndex(random.bounded(22))).isNull() ? 0 : 1;
        const double all = clock.nsecsElapsed() / 1e6;
        if (shown != spreadPositionCount + 6) {
            std::fprintf(stderr, "only %d pictures of %d shown\n", shown, spreadPositionCount + 6);
            return 1;
        }
        load.push_back(loaded);
        pictures.push_back(all - loaded);
        total.push_back(all);
        (void)chooseDeck(builtInDeckId());
    }
    printFigure("deck_switch_ms", total);
    printFigure("deck_load_ms", load);
    printFigure("deck_pictures_ms", pictures);
    return 0;
}

int main(int argc, char* argv[])
{
    if (argc > 1 && qstrcmp(argv[1], "--start-costs") == 0)
        return startCosts(argc, argv);

    QApplication app(argc, argv);
    setApplicationNames();
    QApplication::setQuitOnLastWindowClosed(false);

    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.value(0) == QLatin1String("--form-size")) {
        MainForm form;
        form.show();
        waitForPaint(&form);
        std::printf("%dx%d\n", form.width(), form.height());
        return 0;
    }

    if (args.value(0) == QLatin1String("--deck-switch"))
        return deckSwitchFigures(std::max(2, args.value(1).toInt()));
    if (args.value(0) == QLatin1String("--journal-large"))
        return largeJournalFigures(std::max(2, args.value(1).toInt()));
    if (args.value(0) == QLatin1String("--journal"))
        return journalFigures(std::max(2, args.value(1).toInt()));

    Session session;
    session.start();
    if (args.value(0) == QLatin1String("--session")) {
        session.reading(people[0]);
        return 0;
    }

    int runs = 40;
    if (args.value(0) == QLatin1String("--runs"))
        runs = std::max(2, args.value(1).toInt());
    std::vector<double> showToResult, showToAllPages, saveToReport;
    for (int run = 0; run < runs; ++run) {
        const Timings timings = session.reading(people[run % std::size(people)]);
        showToResult.push_back(timings.showToResult);
        showToAllPages.push_back(timings.showToAllPages);
        saveToReport.push_back(timings.saveToReport);
        session.back();
    }
    printFigure("show_to_result_ms", showToResult);
    printFigure("show_to_all_pages_ms", showToAllPages);
    printFigure("save_to_report_ms", saveToReport);
    return 0;
}
