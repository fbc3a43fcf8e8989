#include "app/ApplicationFlow.h"

#include "journal/JournalStore.h"
#include "links/UpdateReminder.h"
#include "links/WebLinks.h"
#include "platform/PrivateFolder.h"
#include "platform/RandomGenerator.h"
#include "spread/SpreadDraw.h"
#include "tables/CardPictures.h"
#include "tables/ContentTexts.h"
#include "ui/about/AboutBox.h"
#include "ui/about/ExitAppeal.h"
#include "ui/form/MainForm.h"
#include "ui/form/ReadingFileDialogs.h"
#include "ui/journal/JournalKeeping.h"
#include "ui/journal/JournalWindow.h"
#include "ui/report/ReportWindow.h"
#include "ui/result/ResultWindow.h"
#include "ui/widgets/FirstPaint.h"
#include "ui/widgets/MessageBox.h"

#include <QApplication>
#include <QFileInfo>
#include <QSettings>
#include <QtMath>
#include <utility>

namespace velmora {

ApplicationFlow::ApplicationFlow(const Clock& clock, RandomGenerator& random, QObject* parent)
    : QObject(parent)
    , m_clock(clock)
    , m_random(random)
{
}

ApplicationFlow::~ApplicationFlow()
{
    // Windows outliving the flow would call back into it.
    m_exiting = true;
    // The journal window reads the journal's connection: it goes before the journal does.
    delete m_journalWindow;
    delete m_appeal;
    delete m_result;
    delete m_form;
}

MainForm* ApplicationFlow::mainForm() const
{
    return m_form;
}

ResultWindow* ApplicationFlow::resultWindow() const
{
    return m_result;
}

ExitAppeal* ApplicationFlow::exitAppeal() const
{
    return m_appeal;
}

JournalWindow* ApplicationFlow::journalWindow() const
{
    return m_journalWindow;
}

JournalStore& ApplicationFlow::journal()
{
    if (!m_journal) {
        m_journal = std::make_unique<JournalStore>(JournalStore::defaultFileName(), m_clock);
        connect(m_journal.get(), &JournalStore::replaced, this, &ApplicationFlow::journalReplaced);
    }
    return *m_journal;
}

void ApplicationFlow::start()
{
    m_random.reseedFromClock();
    runUpdateReminder();
    MainForm* form = showNewMainForm();
    chooseBrandLabel();
    // Once the form is on the screen, while the user types, what the first reading would
    // otherwise stop to read: the long texts and the index of the card pictures.
    afterFirstPaint(form, [] {
        preloadContentTexts();
        preloadPictureIndex();
    });
}

void ApplicationFlow::start(const QString& readingFile)
{
    start();
    if (m_form && openReadingFile(*m_form, readingFile))
        startReading();
}

namespace {

// The reading keeps its spread: the tables drawn, the cards and the rules' sentences.
void keepSpread(ReadingState& state, DrawnSpread spread)
{
    state.tables = std::move(spread.tables);
    state.spreadDraw = std::move(spread.cards);
    state.specialInterpretationResults = std::move(spread.results);
}

void bringToFront(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

void ApplicationFlow::openHandedOverFile(const QString& readingFile)
{
    if (m_exiting)
        return;
    if (m_appeal) {
        bringToFront(m_appeal);
        return;
    }
    if (QWidget* dialog = QApplication::activeModalWidget()) {
        bringToFront(dialog);
        m_waitingFile = readingFile;
        if (!m_waitingFileTimer) {
            m_waitingFileTimer = new QTimer(this);
            m_waitingFileTimer->setInterval(200);
            connect(m_waitingFileTimer, &QTimer::timeout, this, &ApplicationFlow::openWaitingFile);
        }
        m_waitingFileTimer->start();
        return;
    }

    if (m_form && m_form->isVisible()) {
        // The details form in front: the file goes into it, as after Open.
        bringToFront(m_form);
        if (openReadingFile(*m_form, readingFile))
            startReading();
    } else {
        // The result window in front: the file goes through a details form the user does not
        // see, so that it meets the same checks and messages (shown where the window is); the
        // result window then shows the new reading. A refused file leaves it as it was.
        auto* form = new MainForm;
        if (m_result)
            form->move(m_result->pos());
        if (openReadingFile(*form, readingFile) && form->validateDetails()) {
            m_form = form;
            startReading();
        } else {
            delete form;
        }
    }
    if (m_result && m_result->isVisible())
        bringToFront(m_result);
}

void ApplicationFlow::openWaitingFile()
{
    if (QApplication::activeModalWidget())
        return;
    m_waitingFileTimer->stop();
    const QString file = std::exchange(m_waitingFile, QString());
    if (!file.isEmpty())
        openHandedOverFile(file);
}

void ApplicationFlow::chooseBrandLabel()
{
    if (!m_form)
        return;
    // k is 1 to 7; odd k up to 5 shows the co-branding label, even k the fully-branded one, and
    // 7 leaves the form as laid out (co-branding in front): even odds either way.
    const int k = qRound(m_random.next() * 6.0f + 1.0f);
    if (k == 2 || k == 4 || k == 6)
        m_form->showFullBrandLabel();
    else
        m_form->showCobrandLabel();
}

void ApplicationFlow::runUpdateReminder()
{
    QSettings settings(
        QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Velmora"), QStringLiteral("Velmora"));
    // The settings are written later, into a folder made private now (QSettings would make it as
    // the umask says); a folder that cannot be made leaves the reminder to report the failure.
    (void)makePrivateFolder(QFileInfo(settings.fileName()).absolutePath());
    UpdateReminder reminder(
        m_clock, settings, [](const QString& question) { return MessageBox::askYesNo(nullptr, question); },
        [](const QString& pageKey) { openWebPage(pageKey); });
    reminder.run();
}

void ApplicationFlow::showAboutBox(QWidget* over)
{
    // open(), not exec(): no nested event loop, and the window that asked stays blocked until the
    // box closes.
    auto* box = new AboutBox(over);
    box->open();
}

void ApplicationFlow::showReportWindow(ResultWindow* over)
{
    auto* report = new ReportWindow(m_state, *over, m_clock, over);
    report->setWindowModality(Qt::WindowModal);
    report->open();
}

MainForm* ApplicationFlow::showNewMainForm()
{
    auto* form = new MainForm;
    m_form = form;
    connect(form, &MainForm::readingRequested, this, &ApplicationFlow::startReading);
    connect(form, &MainForm::openReadingRequested, this, [this, form] {
        if (chooseAndOpenReading(*form))
            startReading();
    });
    connect(form, &MainForm::aboutRequested, this, [this, form] { showAboutBox(form); });
    connect(form, &MainForm::journalRequested, this, [this, form] { showJournal(form); });
    connect(form, &MainForm::closedByUser, this, &ApplicationFlow::showExitAppeal);
    form->show();
    return form;
}

ResultWindow* ApplicationFlow::createResultWindow()
{
    auto* window = new ResultWindow;
    window->setClock(m_clock);
    m_result = window;
    connect(window, &ResultWindow::backRequested, this, &ApplicationFlow::goBack);
    connect(window, &ResultWindow::closedByUser, this, &ApplicationFlow::showExitAppeal);
    connect(window, &ResultWindow::aboutRequested, this, [this, window] { showAboutBox(window); });
    connect(window, &ResultWindow::saveRequested, this, [this, window] { showReportWindow(window); });
    connect(window, &ResultWindow::journalRequested, this, [this, window] { showJournal(window); });
    connect(window, &ResultWindow::keepRequested, this, [this, window] {
        keepInJournal(window, journal(), m_state, [this] {
            if (m_journalWindow)
                m_journalWindow->refresh();
        });
    });
    return window;
}

void ApplicationFlow::startReading()
{
    MainForm* form = m_form;
    if (!form || !form->validateDetails())
        return;
    m_state.current = makeReading(form->typedName(), form->dayText(), form->monthText(), form->yearText());

    ResultWindow* window = m_result ? m_result.data() : createResultWindow();
    keepSpread(m_state, drawSpreadCards(m_random, numerologySpreadSlot));
    window->showReading(m_state);
    window->show();
    form->closeForReading();
}

void ApplicationFlow::showJournal(QWidget* over)
{
    if (!openJournalForBrowsing(over, journal()))
        return;
    if (!m_journalWindow) {
        auto* window = new JournalWindow(journal());
        m_journalWindow = window;
        connect(window, &JournalWindow::openRequested, this, &ApplicationFlow::openKeptReading);
        window->show();
    } else {
        m_journalWindow->refresh();
        m_journalWindow->show();
        m_journalWindow->raise();
    }
    m_journalWindow->activateWindow();
}

void ApplicationFlow::journalReplaced()
{
    // Damage found after the journal was opened (by its check in the background, or by a query):
    // told over the journal window if it is open, else over the window the user is in.
    QWidget* over = m_journalWindow ? static_cast<QWidget*>(m_journalWindow) : QApplication::activeWindow();
    if (m_journalWindow)
        m_journalWindow->reload();
    tellOfDamageFound(over, *m_journal);
}

void ApplicationFlow::openKeptReading(qint64 readingId)
{
    const Result<std::optional<KeptReading>> found = journal().reading(readingId);
    if (!found) {
        MessageBox::critical(m_journalWindow,
            QStringLiteral("The reading cannot be opened from the journal.\n%1").arg(found.reason()));
    }
    if (!found || !found->has_value()) {
        if (m_journalWindow)
            m_journalWindow->refresh();
        return;
    }
    const std::optional<KeptReading>& kept = *found;
    m_state.current = makeReading(kept->name, kept->day, kept->month, kept->year);
    // A reading opens in a window of its own, as after Show.
    QPointer<ResultWindow> previous = m_result;
    ResultWindow* window = createResultWindow();
    // The spread it was kept with becomes the reading's draw; the rules and the page follow as
    // after a draw.
    keepSpread(m_state, placeSpreadCards(kept->cards));
    window->showReading(m_state);
    window->show();
    window->activateWindow();
    if (previous)
        previous->closeForBack();
    if (m_form && m_form->isVisible())
        m_form->closeForReading();
}

void ApplicationFlow::goBack()
{
    ResultWindow* window = m_result;
    MainForm* form = showNewMainForm();
    form->showCobrandLabel();
    if (window)
        window->closeForBack();
}

void ApplicationFlow::showExitAppeal()
{
    if (m_exiting || m_appeal)
        return;
    auto* appeal = new ExitAppeal;
    m_appeal = appeal;
    connect(appeal, &QDialog::finished, this, &ApplicationFlow::exitProgram);
    appeal->show();
}

void ApplicationFlow::exitProgram()
{
    if (m_ended)
        return;
    m_exiting = true;
    // Every window of the program closes; none of them starts the exit again.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            window->close();
    }
    m_ended = true;
    Q_EMIT ended();
}

} // namespace velmora
