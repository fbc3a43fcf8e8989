#pragma once

#include "app/ApplicationFlow.h"
#include "journal/JournalStore.h"
#include "support/FakeServices.h"
#include "ui/form/MainForm.h"
#include "ui/journal/NoteDialog.h"
#include "ui/report/ReportPrinting.h"
#include "ui/report/ReportWindow.h"
#include "ui/result/OwnCardsDialog.h"
#include "ui/result/ResultWindow.h"
#include "ui/widgets/FileDialog.h"
#include "ui/widgets/MessageBox.h"
#include "ui/working/WorkingDialog.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <memory>

// The window tests' common ground: the program's own flow with a fixed clock and fixed random
// values, a reading started the way a user starts one, and every seam put back after a test.
class ReadingFixture
{
public:
    // Nine different cards, then two values left over for a second draw or the label choice.
    static QList<float> fixedDraw()
    {
        return {0.03f, 0.17f, 0.29f, 0.41f, 0.52f, 0.63f, 0.74f, 0.85f, 0.96f, 0.5f, 0.07f};
    }

    // Puts every seam back as the program finds it: no queued answers, notes or file names, no
    // boxes recorded, the default printer. Windows deleted later are deleted now.
    static void resetSeams()
    {
        flushDeletes();
        velmora::MessageBox::clearNextAnswers();
        velmora::MessageBox::takeShown();
        velmora::FileDialog::clearNextFileNames();
        velmora::NoteDialog::clearNextAnswers();
        velmora::OwnCardsDialog::clearNextAnswers();
        velmora::setPrinterSource({});
    }

    // Removes the journal of the test's data folder (XDG_DATA_HOME), with its log and any damaged
    // journal set aside beside it, so that no test finds another's readings.
    static void removeJournal()
    {
        // Never the journal of whoever runs the test by hand (see TestMain.h).
        if (!qEnvironmentVariableIsSet("XDG_DATA_HOME") && !QStandardPaths::isTestModeEnabled())
            qFatal("the journal's folder is not the test's own: set XDG_DATA_HOME");
        const QFileInfo journal(velmora::JournalStore::defaultFileName());
        QDir folder = journal.absoluteDir();
        for (const QString& name : folder.entryList({journal.fileName() + u'*'}, QDir::Files))
            folder.remove(name);
    }

    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Whether a flow starts over a journal a test has left in the data folder, as the next run of
    // the program does, or without one.
    enum class Journal { Removed, Kept };

    // Starts the program's flow as main() does, up to the personal details form on the screen.
    velmora::ApplicationFlow* startFlow(Journal journal = Journal::Removed)
    {
        if (journal == Journal::Removed)
            removeJournal();
        m_flow = std::make_unique<velmora::ApplicationFlow>(clock, random);
        m_flow->start();
        if (m_flow->mainForm() && !QTest::qWaitForWindowExposed(m_flow->mainForm()))
            qWarning("the personal details form is not exposed");
        velmora::MessageBox::takeShown();
        return m_flow.get();
    }

    // Starts the flow with a reading file named on the command line. The messages it shows are
    // left for the test to read.
    velmora::ApplicationFlow* startFlowWith(const QString& readingFile)
    {
        removeJournal();
        m_flow = std::make_unique<velmora::ApplicationFlow>(clock, random);
        m_flow->start(readingFile);
        return m_flow.get();
    }

    // Ends the flow, closes its windows and resets the seams.
    void finish()
    {
        m_flow.reset();
        resetSeams();
        removeJournal();
    }

    velmora::ApplicationFlow* flow() const { return m_flow.get(); }

    // Puts the details into the form and presses Show; the result window, or nullptr when the
    // form refused the details.
    velmora::ResultWindow* startReading(const QString& name = QStringLiteral("Ann Lee"),
        const QString& day = QStringLiteral("5"), const QString& month = QStringLiteral("March"),
        const QString& year = QStringLiteral("1980"))
    {
        velmora::MainForm* form = m_flow->mainForm();
        form->showDetails({name, day, month, year});
        click(form, "cmdProceed");
        velmora::ResultWindow* result = m_flow->resultWindow();
        if (result && result->isVisible() && !QTest::qWaitForWindowExposed(result))
            qWarning("the result window is not exposed");
        return result && result->isVisible() ? result : nullptr;
    }

    // Presses Save on the result window; the report window it opens.
    velmora::ReportWindow* openReport()
    {
        velmora::ResultWindow* result = m_flow->resultWindow();
        click(result, "cmdSave");
        return result->findChild<velmora::ReportWindow*>();
    }

    // Presses Back on the result window; the new personal details form.
    velmora::MainForm* goBack()
    {
        click(m_flow->resultWindow(), "cmdBack");
        flushDeletes();
        return m_flow->mainForm();
    }

    // A left click on the named button of a window, as the user gives it.
    static void click(QWidget* window, const char* button)
    {
        auto* target = window->findChild<QAbstractButton*>(QLatin1String(button));
        if (!target)
            qFatal("no button %s on %s", button, qPrintable(window->objectName()));
        QTest::mouseClick(target, Qt::LeftButton);
    }

    // The working a button of the result window opens, clicked as the user does, once it is on the
    // screen; nullptr when none opens.
    static velmora::WorkingDialog* openWorking(velmora::ResultWindow* result, const char* button)
    {
        click(result, button);
        auto* working = result->findChild<velmora::WorkingDialog*>();
        return working && QTest::qWaitForWindowExposed(working) ? working : nullptr;
    }

    FakeClock clock;
    ScriptedGenerator random{fixedDraw()};

private:
    std::unique_ptr<velmora::ApplicationFlow> m_flow;
};
