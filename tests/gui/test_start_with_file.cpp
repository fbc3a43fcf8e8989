#include "TestMain.h"
#include "app/ApplicationFlow.h"
#include "files/ReadingFile.h"
#include "support/ReadingFixture.h"
#include "support/TestFiles.h"
#include "ui/form/MainForm.h"
#include "ui/report/ReportWindow.h"
#include "ui/result/ResultWindow.h"
#include "ui/widgets/AppIcon.h"
#include "ui/widgets/MessageBox.h"

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QPointer>
#include <QTemporaryDir>
#include <optional>

using namespace velmora;

// Start-up with a reading file named on the command line, as a file manager starts the program
// for a double-clicked file: the reading opens as "Open Previously Saved Reading" opens it, with
// the same checks and messages. Also the window icon the program starts with.
class TestStartWithFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void readingOpensAtStart();
    void refusedFileLeavesTheForm_data();
    void refusedFileLeavesTheForm();
    void fileHandedOverOpensInTheRunningCopy_data();
    void fileHandedOverOpensInTheRunningCopy();
    void fileHandedOverWaitsForTheDialogInFront();
    void windowIcon();

private:
    ReadingFixture m_reading;
    ScriptedGenerator& m_random = m_reading.random;
    ApplicationFlow* m_flow = nullptr;
    QTemporaryDir m_folder;
};

void TestStartWithFile::cleanup()
{
    m_reading.finish();
    m_flow = nullptr;
}

void TestStartWithFile::readingOpensAtStart()
{
    // A name with blanks and characters beyond ASCII, in a folder whose name has blanks too, as a
    // file manager hands it over.
    QVERIFY(QDir(m_folder.path()).mkpath(QStringLiteral("my readings")));
    const QString path = m_folder.filePath(QStringLiteral("my readings/Zoë Ann.vlm"));
    QVERIFY(writeReadingFile(path, ReadingDetails{"Zoë Ann", "29", "February", "2000"}).ok());

    m_flow = m_reading.startFlowWith(path);
    QVERIFY(MessageBox::takeShown().isEmpty());
    const CurrentReading& reading = m_flow->state().current;
    QCOMPARE(reading.name, QStringLiteral("Zoë Ann"));
    QCOMPARE(reading.birthDate, QStringLiteral("29 February 2000"));
    ResultWindow* result = m_flow->resultWindow();
    QVERIFY(result);
    QVERIFY(result->isVisible());
    // The details form closed for the reading, as after Show: the run goes on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!m_flow->mainForm());
    QVERIFY(!m_flow->exitAppeal());
    QVERIFY(!m_flow->hasEnded());
    // The usual start happened first: the generator was seeded.
    QVERIFY(m_random.reseeds() >= 1);
}

void TestStartWithFile::refusedFileLeavesTheForm_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("make"); // "file", "folder", "pipe" or nothing
    // clang-format off
    QTest::newRow("capital VLM") << "reading.VLM" << "file";
    QTest::newRow("another extension") << "reading.txt" << "file";
    QTest::newRow("no extension") << "reading" << "file";
    QTest::newRow("a missing file") << "missing.vlm" << "";
    QTest::newRow("a folder named like a reading") << "folder.vlm" << "folder";
    QTest::newRow("a named pipe named like a reading") << "pipe.vlm" << "pipe";
    QTest::newRow("an empty name") << "" << "";
    // clang-format on
}

void TestStartWithFile::refusedFileLeavesTheForm()
{
    QFETCH(QString, fileName);
    QFETCH(QString, make);
    QString path = fileName.isEmpty() ? QString() : m_folder.filePath(fileName);
    MadePath made;
    QVERIFY(made.make(make, path));

    MessageBox::setNextAnswer(QMessageBox::Ok);
    m_flow = m_reading.startFlowWith(path);

    const auto shown = MessageBox::takeShown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().text, QStringLiteral("Please Check The File."));
    QCOMPARE(shown.first().icon, QMessageBox::Critical);
    QCOMPARE(shown.first().title, QStringLiteral("Velmora"));
    // The details form stays open as a fresh start shows it, and no reading started.
    MainForm* form = m_flow->mainForm();
    QVERIFY(form && form->isVisible());
    QCOMPARE(form->details(),
        (velmora::ReadingDetails{
            QString(), QStringLiteral("1"), QStringLiteral("January"), QStringLiteral("1970")}));
    QVERIFY(!m_flow->resultWindow());
    QVERIFY(m_flow->state().current.name.isEmpty());
    QVERIFY(!m_flow->hasEnded());
}

void TestStartWithFile::fileHandedOverOpensInTheRunningCopy_data()
{
    QTest::addColumn<bool>("readingShown"); // the result window in front, else the details form
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("message"); // empty when the file opens

    QTest::newRow("form, a reading") << false << "bea.vlm"
                                     << "2"
                                     << "June" << QString();
    QTest::newRow("form, not a reading file") << false << "bea.txt"
                                              << "2"
                                              << "June"
                                              << "Please Check The File.";
    QTest::newRow("result, a reading") << true << "bea.vlm"
                                       << "2"
                                       << "June" << QString();
    QTest::newRow("result, not a reading file") << true << "bea.txt"
                                                << "2"
                                                << "June"
                                                << "Please Check The File.";
    QTest::newRow("result, 31 April") << true << "bea.vlm"
                                      << "31"
                                      << "April"
                                      << "Please Enter Correct Date Or Month !";
}

void TestStartWithFile::fileHandedOverOpensInTheRunningCopy()
{
    QFETCH(bool, readingShown);
    QFETCH(QString, fileName);
    QFETCH(QString, day);
    QFETCH(QString, month);
    QFETCH(QString, message);
    const QString path = m_folder.filePath(fileName);
    QVERIFY(writeReadingFile(path, ReadingDetails{"Bea", day, month, "1985"}).ok());

    m_flow = m_reading.startFlow();
    QPointer<ResultWindow> before = readingShown ? m_reading.startReading() : nullptr;
    QCOMPARE(bool(before), readingShown);
    const QString nameBefore = m_flow->state().current.name;

    if (!message.isEmpty())
        MessageBox::setNextAnswer(QMessageBox::Ok);
    m_flow->openHandedOverFile(path);
    ReadingFixture::flushDeletes();

    const auto shown = MessageBox::takeShown();
    QCOMPARE(shown.size(), message.isEmpty() ? 0 : 1);
    QWidget* front = nullptr;
    if (message.isEmpty()) {
        // The reading of the file, in the one result window, and no form left behind.
        QCOMPARE(m_flow->state().current.name, QStringLiteral("Bea"));
        QCOMPARE(m_flow->state().current.birthDate, QStringLiteral("2 June 1985"));
        QVERIFY(m_flow->resultWindow() && m_flow->resultWindow()->isVisible());
        if (readingShown)
            QCOMPARE(m_flow->resultWindow(), before.data());
        QVERIFY(!m_flow->mainForm());
        front = m_flow->resultWindow();
    } else {
        // The message the form gives, and the window in front as it was.
        QCOMPARE(shown.first().text, message);
        QCOMPARE(m_flow->state().current.name, nameBefore);
        if (readingShown) {
            QVERIFY(before && before->isVisible());
            QVERIFY(!m_flow->mainForm());
            front = before;
        } else {
            QVERIFY(m_flow->mainForm() && m_flow->mainForm()->isVisible());
            QVERIFY(!m_flow->resultWindow());
            front = m_flow->mainForm();
        }
    }
    QTRY_COMPARE(QApplication::activeWindow(), front);
    QVERIFY(!m_flow->hasEnded());
}

void TestStartWithFile::fileHandedOverWaitsForTheDialogInFront()
{
    // The report window is modal over the reading it shows: the file opens once it is closed.
    const QString path = m_folder.filePath(QStringLiteral("bea.vlm"));
    QVERIFY(writeReadingFile(path, ReadingDetails{"Bea", "2", "June", "1985"}).ok());
    m_flow = m_reading.startFlow();
    QVERIFY(m_reading.startReading());
    QPointer<ReportWindow> report = m_reading.openReport();
    QVERIFY(report && report->isVisible());

    m_flow->openHandedOverFile(path);
    QTest::qWait(500);
    QCOMPARE(m_flow->state().current.name, QStringLiteral("Ann Lee"));
    QVERIFY(report && report->isVisible());

    report->close();
    QTRY_COMPARE(m_flow->state().current.name, QStringLiteral("Bea"));
    QVERIFY(MessageBox::takeShown().isEmpty());
}

void TestStartWithFile::windowIcon()
{
    // The pictures rendered from the SVG, every size a window's icon is shown at.
    const QIcon icon = applicationIcon();
    QVERIFY(!icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    for (int side : {16, 22, 24, 32, 48, 64})
        QVERIFY2(sizes.contains(QSize(side, side)), qPrintable(QString::number(side)));
    // Each size is a picture, not an empty square: the middle of the card is opaque and the
    // corners are clear.
    for (int side : {16, 64}) {
        const QImage image = icon.pixmap(QSize(side, side)).toImage();
        QCOMPARE(image.size(), QSize(side, side));
        QCOMPARE(image.pixelColor(side / 2, side / 2).alpha(), 255);
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
    }
}

VELMORA_GUI_TEST_MAIN(TestStartWithFile)
#include "test_start_with_file.moc"
