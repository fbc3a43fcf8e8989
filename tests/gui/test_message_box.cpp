#include "TestMain.h"
#include "files/ReadingFile.h"
#include "reading/CurrentReading.h"
#include "support/ReadingFixture.h"
#include "ui/form/ReadingFileDialogs.h"
#include "ui/widgets/FileDialog.h"
#include "ui/widgets/MessageBox.h"

#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <optional>

using namespace velmora;

// The message boxes as the user sees them, not as the test seam records them: the program's
// title, the icon and buttons asked for, and the text shown as it is written, whatever it holds.
class TestMessageBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void shownAsWritten_data();
    void shownAsWritten();
    void pathInASaveFailureStaysText();

private:
    // What one real box looked like while it was open.
    struct Seen
    {
        QString title;
        QString text;
        Qt::TextFormat format = Qt::AutoText;
        Qt::TextFormat labelFormat = Qt::AutoText;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
    };

    // Watches for the next modal box, notes what it shows and answers it with the button given.
    void answerNextBox(QMessageBox::StandardButton answer);

    std::optional<Seen> m_seen;
};

void TestMessageBox::cleanup()
{
    m_seen.reset();
    ReadingFixture::resetSeams();
}

void TestMessageBox::answerNextBox(QMessageBox::StandardButton answer)
{
    m_seen.reset();
    auto* watch = new QTimer(this);
    watch->setInterval(10);
    connect(watch, &QTimer::timeout, this, [this, watch, answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        watch->stop();
        watch->deleteLater();
        const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        m_seen = Seen{box->windowTitle(), box->text(), box->textFormat(),
            label ? label->textFormat() : Qt::AutoText, box->icon(), box->standardButtons()};
        box->button(answer)->click();
    });
    watch->start();
}

void TestMessageBox::shownAsWritten_data()
{
    QTest::addColumn<int>("kind"); // 0 critical, 1 information, 2 Yes and No
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::newRow("critical, a bold tag") << 0 << "Not <b>bold</b>, as it is written.";
    QTest::newRow("information, a picture tag") << 1 << "<img src=\"/etc/passwd\"> is no picture";
    QTest::newRow("Yes and No, a whole page") << 2 << "<html><body><h1>Big</h1></body></html>";
    QTest::newRow("an entity stays an entity") << 0 << "A &amp; B &lt;i&gt;";
    // clang-format on
}

void TestMessageBox::shownAsWritten()
{
    QFETCH(int, kind);
    QFETCH(QString, text);

    answerNextBox(kind == 2 ? QMessageBox::Yes : QMessageBox::Ok);
    bool yes = false;
    switch (kind) {
    case 0:
        MessageBox::critical(nullptr, text);
        break;
    case 1:
        MessageBox::information(nullptr, text);
        break;
    default:
        yes = MessageBox::askYesNo(nullptr, text);
    }
    QVERIFY2(m_seen, "no box was shown");
    QCOMPARE(m_seen->title, QStringLiteral("Velmora"));
    QCOMPARE(m_seen->text, text);
    QCOMPARE(m_seen->format, Qt::PlainText);
    QCOMPARE(m_seen->labelFormat, Qt::PlainText);
    QCOMPARE(m_seen->icon, kind == 0 ? QMessageBox::Critical : QMessageBox::Information);
    QCOMPARE(m_seen->buttons,
        kind == 2 ? QMessageBox::StandardButtons(QMessageBox::Yes | QMessageBox::No)
                  : QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(yes, kind == 2);
}

void TestMessageBox::pathInASaveFailureStaysText()
{
    // A folder name with markup in it, chosen in the save dialog, in a folder that is not there.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("<b>gone</b><img src=x>/reading.vlm"));
    FileDialog::setNextFileName(path);
    CurrentReading reading = makeReading(
        QStringLiteral("Ann Lee"), QStringLiteral("5"), QStringLiteral("March"), QStringLiteral("1980"));

    answerNextBox(QMessageBox::Ok);
    chooseAndSaveReading(nullptr, reading);
    QVERIFY2(m_seen, "no box was shown");
    QCOMPARE(m_seen->format, Qt::PlainText);
    QVERIFY2(m_seen->text.contains(QStringLiteral("<b>gone</b><img src=x>")), qPrintable(m_seen->text));
    QVERIFY(!QFile::exists(path));
}

VELMORA_GUI_TEST_MAIN(TestMessageBox)
#include "test_message_box.moc"
