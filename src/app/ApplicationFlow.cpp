#include "app/ApplicationFlow.h"

#include "deck/DeckChoice.h"
#include "journal/JournalStore.h"
#include "links/UpdateReminder.h"
#include "links/WebLinks.h"
#include "platform/RandomGenerator.h"
#include "platform/Settings.h"
#include "reading/MakeReading.h"
#include "tables/CardPictures.h"
#include "tables/ContentTexts.h"
#include "ui/about/AboutBox.h"
#include "ui/about/ExitAppeal.h"
#include "ui/form/MainForm.h"
#include "ui/form/ProblemMessage.h"
#include "ui/journal/JournalKeeping.h"
#include "ui/journal/JournalWindow.h"
#include "ui/report/ReportWindow.h"
#include "ui/result/OwnCardsDialog.h"
#include "ui/result/ResultWindow.h"
#include "ui/widgets/FileDialog.h"
#include "ui/widgets/FirstPaint.h"
#include "ui/widgets/MessageBox.h"

#include <QApplication>
#include <QDialog>
#include <QSettings>
#include <utility>

namespace velmora {

namespace {

void bringToFront(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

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
    const bool deckChosen = m_deckOfTheRun || restoreDeck();
    MainForm* form = showNewMainForm();
    if (deckChosen)
        tellDeckFaults(form);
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
    if (m_form)
        openFileInForm(readingFile);
}

void ApplicationFlow::openHandedOverFile(const QString& readingFile)
{
    if (m_exiting)
        return;
    if (m_appeal) {
        bringToFront(m_appeal);
        return;
    }
    // Asked once, when the file arrives: the dialog in front is then waited for by its own signal.
    if (QWidget* dialog = QApplication::activeModalWidget()) {
        bringToFront(dialog);
        waitForDialog(dialog, readingFile);
        return;
    }

    if (m_form && m_form->isVisible()) {
        // The details form in front: the file goes into it, as after Open.
        bringToFront(m_form);
        openFileInForm(readingFile);
    } else {
        // A reading on the screen: the file opens as on a new form, with the form's checks and
        // words, told over the reading, which a refused file leaves as it was.
        ReadingResult reading = readingFromFile(readingFile, m_random);
        if (reading)
            showReading(m_result ? m_result.data() : createResultWindow(), std::move(reading).value());
        else
            showReadingProblem(m_result, reading.failure());
    }
    if (m_result && m_result->isVisible())
        bringToFront(m_result);
}

void ApplicationFlow::waitForDialog(QWidget* dialog, const QString& readingFile)
{
    m_waitingFile = readingFile;
    if (m_waitingFor == dialog)
        return;
    if (m_waitingFor)
        disconnect(m_waitingFor, nullptr, this, nullptr);
    m_waitingFor = dialog;
    // Queued, so that the dialog is closed (and a dialog that opened it is in front again) by then.
    if (auto* box = qobject_cast<QDialog*>(dialog))
        connect(box, &QDialog::finished, this, &ApplicationFlow::openWaitingFile, Qt::QueuedConnection);
    connect(dialog, &QObject::destroyed, this, &ApplicationFlow::openWaitingFile, Qt::QueuedConnection);
}

void ApplicationFlow::openWaitingFile()
{
    if (m_waitingFor)
        disconnect(m_waitingFor, nullptr, this, nullptr);
    m_waitingFor = nullptr;
    const QString file = std::exchange(m_waitingFile, QString());
    if (!file.isEmpty())
        openHandedOverFile(file);
}

void ApplicationFlow::chooseBrandLabel()
{
    if (m_form)
        m_form->showBrandLabel(brandLabelInFront(m_random.next()));
}

void ApplicationFlow::runUpdateReminder()
{
    // A settings folder that cannot be made leaves the reminder to report the failure.
    const std::unique_ptr<QSettings> settings = openSettings();
    UpdateReminder reminder(
        m_clock, *settings, [](const QString& question) { return MessageBox::askYesNo(nullptr, question); },
        [](WebPage page) { openWebPage(page); });
    reminder.run();
}

bool ApplicationFlow::restoreDeck()
{
    const std::unique_ptr<QSettings> settings = openSettings();
    const QString id = settings->value(settingsName::chosenDeck).toString();
    return !id.isEmpty() && id != chosenDeckId() && chooseDeck(id).ok();
}

void ApplicationFlow::tellDeckFaults(QWidget* over)
{
    if (const QString faults = deckReportText(chosenDeckReport()); !faults.isEmpty())
        MessageBox::information(over, faults);
}

void ApplicationFlow::chooseDeckFromMenu(const QString& deckId)
{
    const Result<DeckReport> chosen = chooseDeck(deckId);
    if (!chosen) {
        // Taken away since the menu was opened.
        MessageBox::critical(m_form, chosen.reason());
        return;
    }
    const std::unique_ptr<QSettings> settings = openSettings();
    const QString key = settingsName::chosenDeck;
    if (deckId == builtInDeckId())
        settings->remove(key);
    else
        settings->setValue(key, deckId);
    settings->sync();
    // The journal's thumbnails, the one picture of the deck on the screen besides the form.
    if (m_journalWindow)
        m_journalWindow->refresh();
    tellDeckFaults(m_form);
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
    auto* report = new ReportWindow(m_state, m_clock, over);
    report->setWindowModality(Qt::WindowModal);
    report->open();
}

MainForm* ApplicationFlow::showNewMainForm()
{
    auto* form = new MainForm;
    m_form = form;
    connect(form, &MainForm::readingRequested, this, &ApplicationFlow::startReading);
    connect(form, &MainForm::openReadingRequested, this, [this, form] {
        const QString readingFile = FileDialog::askReadingFileToOpen(form);
        if (!readingFile.isEmpty())
            openFileInForm(readingFile);
    });
    connect(form, &MainForm::aboutRequested, this, [this, form] { showAboutBox(form); });
    connect(form, &MainForm::journalRequested, this, [this, form] { showJournal(form); });
    connect(form, &MainForm::deckChosen, this, &ApplicationFlow::chooseDeckFromMenu);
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
    connect(window, &ResultWindow::ownCardsRequested, this, &ApplicationFlow::enterOwnCards);
    connect(window, &ResultWindow::drawAgainRequested, this, &ApplicationFlow::drawAgain);
    connect(window, &ResultWindow::keepRequested, this, [this, window] {
        keepInJournal(window, journal(), m_state, [this] {
            if (m_journalWindow)
                m_journalWindow->refresh();
        });
    });
    return window;
}

void ApplicationFlow::openFileInForm(const QString& readingFile)
{
    const Result<ReadingDetails, ReadingProblem> details = detailsFromFile(readingFile, m_form->details());
    if (!details) {
        m_form->showProblem(details.failure());
        return;
    }
    m_form->showDetails(*details);
    startReading();
}

void ApplicationFlow::startReading()
{
    if (!m_form)
        return;
    ReadingResult reading = readingFromDetails(m_form->details(), m_random);
    if (!reading) {
        m_form->showProblem(reading.failure());
        return;
    }
    showReading(m_result ? m_result.data() : createResultWindow(), std::move(reading).value());
}

void ApplicationFlow::showReading(ResultWindow* window, ReadingState reading)
{
    m_state = std::move(reading);
    window->showReading(m_state);
    window->show();
    if (m_form && m_form->isVisible())
        m_form->closeForReading();
}

void ApplicationFlow::enterOwnCards()
{
    if (!m_result)
        return;
    const DrawnSpread& spread = m_state.spread;
    // Cards entered before come back into the dialog, to be corrected; Velmora's draw does not.
    const QList<qint16> start = spread.origin == SpreadOrigin::enteredByHand ? spread.cards : QList<qint16>();
    OwnCardsDialog::ask(m_result, spread.tables.spreadCatalogue.value(numerologySpreadSlot).positions, start,
        [this](const QList<qint16>& cards) {
            ReadingResult entered = readingWithEnteredCards(m_state, cards);
            if (!entered || !m_result)
                return;
            m_state = std::move(entered).value();
            m_result->showSpread(m_state);
        });
}

void ApplicationFlow::drawAgain()
{
    if (!m_result)
        return;
    m_state = readingDrawnAgain(m_state, m_random);
    m_result->showSpread(m_state);
}

void ApplicationFlow::showJournal(QWidget* over)
{
    if (!openJournalForBrowsing(over, journal()))
        return;
    if (!m_journalWindow) {
        auto* window = new JournalWindow(journal());
        m_journalWindow = window;
        connect(window, &JournalWindow::openRequested, this, &ApplicationFlow::openKeptReading);
        connect(window, &JournalWindow::newReadingRequested, this, &ApplicationFlow::startReadingFor);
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
    const auto cannotOpen = [this](const QString& why, const QString& detail = {}) {
        MessageBox::critical(m_journalWindow,
            QStringLiteral("The reading cannot be opened from the journal.\n") + why, detail);
    };
    const Result<std::optional<KeptReading>> found = journal().reading(readingId);
    if (!found)
        cannotOpen(found.reason());
    if (!found || !found->has_value()) {
        if (m_journalWindow)
            m_journalWindow->refresh();
        return;
    }
    const KeptReading& kept = **found;
    ReadingResult reading
        = readingFromKept({kept.name, kept.day, kept.month, kept.year}, kept.cards, kept.origin);
    if (!reading) {
        cannotOpen(problemMessage(reading.failure()), reading.failure().detail);
        return;
    }
    showInNewResultWindow(std::move(reading).value());
}

void ApplicationFlow::startReadingFor(const JournalPerson& person)
{
    ReadingResult reading = readingFromDetails(
        {person.name, person.dayText(), person.monthText(), person.yearText()}, m_random);
    if (!reading) {
        showReadingProblem(m_journalWindow, reading.failure());
        return;
    }
    showInNewResultWindow(std::move(reading).value());
}

void ApplicationFlow::showInNewResultWindow(ReadingState reading)
{
    QPointer<ResultWindow> previous = m_result;
    showReading(createResultWindow(), std::move(reading));
    m_result->activateWindow();
    if (previous)
        previous->closeForBack();
}

void ApplicationFlow::goBack()
{
    ResultWindow* window = m_result;
    showNewMainForm();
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
