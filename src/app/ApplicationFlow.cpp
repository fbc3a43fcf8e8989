#include "app/ApplicationFlow.h"

#include "links/UpdateReminder.h"
#include "links/WebLinks.h"
#include "platform/RandomGenerator.h"
#include "tables/CardPictures.h"
#include "tables/ContentTexts.h"
#include "ui/AboutBox.h"
#include "ui/ExitAppeal.h"
#include "ui/FirstPaint.h"
#include "ui/MainForm.h"
#include "ui/MessageBox.h"
#include "ui/NumberProfileView.h"
#include "ui/ReadingFileActions.h"
#include "ui/ReportWindow.h"
#include "ui/ResultWindow.h"
#include "ui/SpreadView.h"

#include <QApplication>
#include <QSettings>
#include <QtMath>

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
    connect(form, &MainForm::closedByUser, this, &ApplicationFlow::showExitAppeal);
    form->show();
    return form;
}

ResultWindow* ApplicationFlow::createResultWindow()
{
    auto* window = new ResultWindow(m_state);
    m_result = window;
    connect(window, &ResultWindow::backRequested, this, &ApplicationFlow::goBack);
    connect(window, &ResultWindow::closedByUser, this, &ApplicationFlow::showExitAppeal);
    connect(window, &ResultWindow::aboutRequested, this, [this, window] { showAboutBox(window); });
    connect(window, &ResultWindow::saveRequested, this, [this, window] { showReportWindow(window); });
    return window;
}

void ApplicationFlow::startReading()
{
    MainForm* form = m_form;
    if (!form || !form->validateDetails())
        return;
    m_state.current = makeReading(form->typedName(), form->dayText(), form->monthText(), form->yearText());

    ResultWindow* window = m_result ? m_result.data() : createResultWindow();
    showLifePathProfile(*window, m_state, m_state.current.lifePathNumber);
    showDestinyProfile(*window, m_state, m_state.current.destinyNumber);
    drawSpread(*window, m_state, m_random, numerologySpreadSlot);
    window->show();
    form->closeForReading();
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
