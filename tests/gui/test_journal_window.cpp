#include "TestMain.h"
#include "app/ApplicationFlow.h"
#include "journal/JournalListModel.h"
#include "journal/JournalStore.h"
#include "support/ReadingFixture.h"
#include "support/TestFiles.h"
#include "support/WindowKeys.h"
#include "tables/TarotDeck.h"
#include "ui/about/ExitAppeal.h"
#include "ui/form/MainForm.h"
#include "ui/journal/JournalSpreadView.h"
#include "ui/journal/JournalWindow.h"
#include "ui/journal/NoteDialog.h"
#include "ui/result/NumberPage.h"
#include "ui/result/ResultWindow.h"
#include "ui/result/SpreadPage.h"
#include "ui/widgets/MessageBox.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTextEdit>

using namespace velmora;

// The journal as a user meets it: a reading kept from the result window with a note, the journal
// window with its list, search, cards and note, a kept reading opened again with its own spread,
// deletion, and what the user is told when the journal file is damaged or cannot be written.
class TestJournalWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void keepFindAndReopen();
    void openFromTheDetailsForm();
    void keepingTwiceAsks();
    void cancelledNoteKeepsNothing();
    void emptyJournalMakesNoFile();
    void noteSavedOnLeavingTheBox();
    void deleteAsksFirst();
    void damagedJournalIsSetAside();
    void unwritableJournalKeepsTheReadingOnScreen();
    void unknownCardOpensTheRest();

private:
    static void pressKeys(QWidget* window, const QKeySequence& keys)
    {
        activate(window);
        QWidget* focus = QApplication::focusWidget();
        QTest::keySequence(focus && focus->window() == window ? focus : window, keys);
    }
    // File, Keep in Journal by its key, the note answered with the given text.
    void keep(ResultWindow* result, const QString& note)
    {
        NoteDialog::setNextNote(note);
        pressKeys(result, QKeySequence(Qt::CTRL | Qt::Key_K));
    }
    // File, Journal by its key on the given window; the journal window it shows.
    JournalWindow* openJournal(QWidget* over)
    {
        pressKeys(over, QKeySequence(Qt::CTRL | Qt::Key_J));
        JournalWindow* journal = m_flow->journalWindow();
        if (journal && !QTest::qWaitForWindowExposed(journal))
            qWarning("the journal window is not exposed");
        return journal && journal->isVisible() ? journal : nullptr;
    }
    static QStringList listedNames(JournalWindow* journal)
    {
        QStringList names;
        for (int row = 0; row < journal->model()->rowCount(); ++row)
            names.append(journal->model()->index(row, JournalListModel::NameColumn).data().toString());
        return names;
    }
    static QStringList cardNames(const QList<qint16>& cards)
    {
        QStringList names;
        for (qint16 card : cards)
            names.append(deckCard(builtInTarotDeck(), card).name);
        return names;
    }
    static QStringList shownCardNames(JournalWindow* journal)
    {
        QStringList names;
        for (int k = 0; k < JournalSpreadView::positionCount; ++k)
            names.append(journal->spreadView()->cardName(k)->text());
        return names;
    }
    static QStringList spreadFrameNames(ResultWindow* result)
    {
        QStringList names;
        for (int k = 0; k < SpreadPage::frameCount; ++k)
            names.append(result->spreadPage()->gridFrame(k)->accessibleName());
        return names;
    }
    static bool exists(const QString& fileName) { return QFileInfo::exists(fileName); }
    QString journalFile() const { return JournalStore::defaultFileName(); }

    ReadingFixture m_reading;
    ApplicationFlow* m_flow = nullptr;
};

void TestJournalWindow::init()
{
    m_reading.random.setValues(ReadingFixture::fixedDraw());
    m_flow = m_reading.startFlow();
    QVERIFY(m_flow->mainForm());
}

void TestJournalWindow::cleanup()
{
    QVERIFY2(!MessageBox::hasPendingAnswers(), "a question the test answered was never asked");
    m_reading.finish();
    m_flow = nullptr;
    QDir(QFileInfo(journalFile()).absolutePath()).removeRecursively();
    QFile::remove(QFileInfo(journalFile()).absolutePath());
}

void TestJournalWindow::keepFindAndReopen()
{
    // Two readings kept, each with its note.
    ResultWindow* result = m_reading.startReading();
    QVERIFY(result);
    const QList<qint16> annCards = m_flow->state().spreadDraw;
    keep(result, QStringLiteral("A calm week ahead"));
    QVERIFY(exists(journalFile()));
    m_reading.clock.setNow(m_reading.clock.now().addDays(1));
    m_reading.goBack();
    m_reading.random.setValues({0.91f, 0.82f, 0.73f, 0.64f, 0.55f, 0.46f, 0.37f, 0.28f, 0.19f});
    result = m_reading.startReading(QStringLiteral("Bea Lind"), QStringLiteral("2"), QStringLiteral("June"));
    QVERIFY(result);
    const QList<qint16> beaCards = m_flow->state().spreadDraw;
    QVERIFY(beaCards != annCards);
    keep(result, QStringLiteral("The Tower again"));
    QVERIFY(MessageBox::takeShown().isEmpty());

    // The journal lists them newest first, and the first is selected with its cards and note.
    JournalWindow* journal = openJournal(result);
    QVERIFY(journal);
    QCOMPARE(listedNames(journal), (QStringList{"Bea Lind", "Ann Lee"}));
    QCOMPARE(journal->model()->index(1, JournalListModel::BirthDateColumn).data().toString(),
        QStringLiteral("5 March 1980"));
    QCOMPARE(journal->model()->index(1, JournalListModel::LifePathColumn).data().toInt(), 8);
    QCOMPARE(journal->model()->index(1, JournalListModel::DestinyColumn).data().toInt(), 6);
    QCOMPARE(shownCardNames(journal), cardNames(beaCards));
    QCOMPARE(
        journal->findChild<QPlainTextEdit*>("txtNote")->toPlainText(), QStringLiteral("The Tower again"));

    // The search filters as the user types, by name and by note.
    auto* search = journal->findChild<QLineEdit*>("txtSearch");
    QTest::keyClicks(search, QStringLiteral("calm"));
    QCOMPARE(listedNames(journal), QStringList{"Ann Lee"});
    search->clear();
    QTest::keyClicks(search, QStringLiteral("lind"));
    QCOMPARE(listedNames(journal), QStringList{"Bea Lind"});
    search->clear();
    QTest::keyClicks(search, QStringLiteral("ann"));
    QCOMPARE(listedNames(journal), QStringList{"Ann Lee"});

    // The selected reading's cards stand as the result window lays out its spread: position k + 1
    // in row k / 3 and column k % 3.
    QCOMPARE(shownCardNames(journal), cardNames(annCards));
    JournalSpreadView* cards = journal->spreadView();
    const auto placeOf = [cards](int k) { return cards->picture(k)->mapTo(cards, QPoint(0, 0)); };
    for (int k = 0; k < JournalSpreadView::positionCount; ++k) {
        // The same top as the first of its row, the same left as the top of its column, and below
        // and right of the ones before.
        QCOMPARE(placeOf(k).y(), placeOf(k / 3 * 3).y());
        QCOMPARE(placeOf(k).x(), placeOf(k % 3).x());
        if (k % 3)
            QVERIFY(placeOf(k).x() > placeOf(k - 1).x());
        if (k >= 3)
            QVERIFY(placeOf(k).y() > placeOf(k - 3).y());
        QCOMPARE(cards->picture(k)->accessibleName(),
            QStringLiteral("Position %1: %2").arg(k + 1).arg(cardNames(annCards).at(k)));
    }

    // Open shows it with the spread it was kept with, not a new draw, and the numbers worked out
    // again; the result window of the other reading closes without ending the run.
    QPointer<ResultWindow> beaWindow = result;
    const int valuesTaken = m_reading.random.valuesTaken();
    ReadingFixture::click(journal, "cmdOpen");
    ReadingFixture::flushDeletes();
    result = m_flow->resultWindow();
    QVERIFY(result && result->isVisible());
    QVERIFY(!beaWindow);
    QVERIFY(!m_flow->exitAppeal());
    QCOMPARE(m_reading.random.valuesTaken(), valuesTaken);
    QCOMPARE(m_flow->state().spreadDraw, annCards);
    QCOMPARE(m_flow->state().current.birthDate, QStringLiteral("5 March 1980"));
    QCOMPARE(result->lifePathPage()->valueLabel(NumberPage::NumberValue)->text(), QStringLiteral("8"));
    QCOMPARE(result->destinyPage()->valueLabel(NumberPage::NumberValue)->text(), QStringLiteral("6"));
    QStringList expectedFrames;
    for (int k = 0; k < 9; ++k)
        expectedFrames.append(QStringLiteral("Position %1: %2").arg(k + 1).arg(cardNames(annCards).at(k)));
    QCOMPARE(spreadFrameNames(result), expectedFrames);
    QVERIFY(result->spreadPage()->textBox()->toPlainText().contains(cardNames(annCards).at(8)));
    // The journal stays open beside it.
    QVERIFY(journal->isVisible());
}

void TestJournalWindow::openFromTheDetailsForm()
{
    ResultWindow* result = m_reading.startReading();
    QVERIFY(result);
    const QList<qint16> kept = m_flow->state().spreadDraw;
    keep(result, {});
    MainForm* form = m_reading.goBack();
    QVERIFY(form);

    // By keyboard only: Ctrl+J on the form, Return in the list.
    JournalWindow* journal = openJournal(form);
    QVERIFY(journal);
    activate(journal);
    journal->list()->setFocus();
    QTest::keyClick(journal->list(), Qt::Key_Return);
    ReadingFixture::flushDeletes();
    QVERIFY(!m_flow->mainForm() || !m_flow->mainForm()->isVisible());
    QVERIFY(!m_flow->exitAppeal());
    QVERIFY(m_flow->resultWindow() && m_flow->resultWindow()->isVisible());
    QCOMPARE(m_flow->state().spreadDraw, kept);
    QCOMPARE(m_flow->state().current.name, QStringLiteral("Ann Lee"));
}

void TestJournalWindow::keepingTwiceAsks()
{
    ResultWindow* result = m_reading.startReading();
    QVERIFY(result);
    keep(result, QStringLiteral("first"));
    QVERIFY(MessageBox::takeShown().isEmpty());

    // No: nothing more is kept, and no note is asked for.
    MessageBox::setNextAnswer(QMessageBox::No);
    keep(result, QStringLiteral("never asked"));
    const QList<MessageBox::Shown> asked = MessageBox::takeShown();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().text, QStringLiteral("This reading is already in your journal. Keep it again?"));
    QCOMPARE(m_flow->journal().count(), 1);
    NoteDialog::clearNextAnswers();

    // Yes: kept again with its own note.
    MessageBox::setNextAnswer(QMessageBox::Yes);
    keep(result, QStringLiteral("second"));
    QCOMPARE(MessageBox::takeShown().size(), 1);
    QCOMPARE(m_flow->journal().count(), 2);

    // A reading opened from the journal is the same reading.
    JournalWindow* journal = openJournal(result);
    QVERIFY(journal);
    ReadingFixture::click(journal, "cmdOpen");
    ReadingFixture::flushDeletes();
    MessageBox::setNextAnswer(QMessageBox::No);
    keep(m_flow->resultWindow(), QStringLiteral("never asked"));
    QCOMPARE(MessageBox::takeShown().size(), 1);
    NoteDialog::clearNextAnswers();

    // Another reading of the same person is no repeat.
    m_reading.goBack();
    m_reading.random.setValues({0.91f, 0.82f, 0.73f, 0.64f, 0.55f, 0.46f, 0.37f, 0.28f, 0.19f});
    result = m_reading.startReading();
    keep(result, {});
    QVERIFY(MessageBox::takeShown().isEmpty());
    QCOMPARE(m_flow->journal().count(), 3);
}

void TestJournalWindow::cancelledNoteKeepsNothing()
{
    ResultWindow* result = m_reading.startReading();
    QVERIFY(result);
    NoteDialog::setNextCancel();
    pressKeys(result, QKeySequence(Qt::CTRL | Qt::Key_K));
    // Nothing was kept, so there is no journal file either.
    QVERIFY(!exists(journalFile()));
    QVERIFY(MessageBox::takeShown().isEmpty());
    QVERIFY(result->isVisible());
}

void TestJournalWindow::emptyJournalMakesNoFile()
{
    JournalWindow* journal = openJournal(m_flow->mainForm());
    QVERIFY(journal);
    QCOMPARE(journal->model()->rowCount(), 0);
    QVERIFY(journal->findChild<QLabel*>("lblEmpty")->isVisible());
    QVERIFY(!journal->findChild<QPushButton*>("cmdOpen")->isEnabled());
    QVERIFY(!journal->findChild<QPushButton*>("cmdDelete")->isEnabled());
    QVERIFY(!journal->findChild<QPlainTextEdit*>("txtNote")->isEnabled());
    QVERIFY(!exists(journalFile()));
    QVERIFY(!exists(QFileInfo(journalFile()).absolutePath()));

    // The first keep fills the open journal window.
    ResultWindow* result = m_reading.startReading();
    QVERIFY(result);
    keep(result, QStringLiteral("the first"));
    QCOMPARE(listedNames(journal), QStringList{"Ann Lee"});
    QVERIFY(journal->findChild<QLabel*>("lblEmpty")->isHidden());
    QVERIFY(journal->findChild<QPushButton*>("cmdOpen")->isEnabled());
}

void TestJournalWindow::noteSavedOnLeavingTheBox()
{
    ResultWindow* result = m_reading.startReading();
    QVERIFY(result);
    keep(result, QStringLiteral("Before"));
    JournalWindow* journal = openJournal(result);
    QVERIFY(journal);
    activate(journal);
    const qint64 id = journal->selectedReadingId();
    QVERIFY(id > 0);

    auto* note = journal->findChild<QPlainTextEdit*>("txtNote");
    note->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), note);
    note->moveCursor(QTextCursor::End);
    QTest::keyClicks(note, QStringLiteral(" and after"));
    // Not yet saved while the user writes.
    QCOMPARE(m_flow->journal().reading(id)->note, QStringLiteral("Before"));
    // Tab leaves the box (it does not type a tab into the note).
    QTest::keyClick(note, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != note);
    QCOMPARE(m_flow->journal().reading(id)->note, QStringLiteral("Before and after"));
    QCOMPARE(m_flow->journal().reading(id)->cards, m_flow->state().spreadDraw);

    // Closing the window with a changed note keeps it too.
    note->setFocus();
    QTest::keyClicks(note, QStringLiteral("!"));
    journal->close();
    QCOMPARE(m_flow->journal().reading(id)->note, QStringLiteral("Before and after!"));
    QVERIFY(MessageBox::takeShown().isEmpty());
}

void TestJournalWindow::deleteAsksFirst()
{
    ResultWindow* result = m_reading.startReading();
    QVERIFY(result);
    keep(result, {});
    m_reading.goBack();
    result = m_reading.startReading(QStringLiteral("Bea Lind"));
    keep(result, {});
    JournalWindow* journal = openJournal(result);
    QVERIFY(journal);
    QCOMPARE(listedNames(journal), (QStringList{"Bea Lind", "Ann Lee"}));
    const qint64 bea = journal->selectedReadingId();

    // No leaves it.
    MessageBox::setNextAnswer(QMessageBox::No);
    ReadingFixture::click(journal, "cmdDelete");
    QVERIFY(MessageBox::takeShown().first().text.startsWith(
        QStringLiteral("Delete the reading of Bea Lind, kept ")));
    QCOMPARE(listedNames(journal), (QStringList{"Bea Lind", "Ann Lee"}));

    // Yes deletes the reading with its cards, and the next one is selected.
    MessageBox::setNextAnswer(QMessageBox::Yes);
    ReadingFixture::click(journal, "cmdDelete");
    QCOMPARE(MessageBox::takeShown().size(), 1);
    QCOMPARE(listedNames(journal), QStringList{"Ann Lee"});
    QVERIFY(!m_flow->journal().reading(bea));
    QCOMPARE(shownCardNames(journal).size(), 9);
    QVERIFY(!shownCardNames(journal).first().isEmpty());
    {
        QSqlQuery cards(m_flow->journal().database());
        QVERIFY(
            cards.exec(QStringLiteral("SELECT count(*) FROM spread_cards WHERE reading_id = %1").arg(bea)));
        QVERIFY(cards.next());
        QCOMPARE(cards.value(0).toInt(), 0);
    }

    // The Delete key in the list does the same.
    activate(journal);
    journal->list()->setFocus();
    MessageBox::setNextAnswer(QMessageBox::Yes);
    QTest::keyClick(journal->list(), Qt::Key_Delete);
    QCOMPARE(MessageBox::takeShown().size(), 1);
    QCOMPARE(journal->model()->rowCount(), 0);
    QCOMPARE(m_flow->journal().count(), 0);
    QVERIFY(!journal->findChild<QPushButton*>("cmdDelete")->isEnabled());
}

void TestJournalWindow::damagedJournalIsSetAside()
{
    QVERIFY(QDir().mkpath(QFileInfo(journalFile()).absolutePath()));
    const QByteArray garbage = QByteArray("This is no journal.\n").repeated(300);
    QVERIFY(writeBytes(journalFile(), garbage));
    MessageBox::setNextAnswer(QMessageBox::Ok);
    JournalWindow* journal = openJournal(m_flow->mainForm());
    QVERIFY(journal);
    const QString setAside = journalFile() + QStringLiteral(".damaged-")
        + m_reading.clock.now().toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    // One message, naming both files.
    const QList<MessageBox::Shown> shown = MessageBox::takeShown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().icon, QMessageBox::Information);
    QVERIFY2(shown.first().text.contains(QDir::toNativeSeparators(journalFile()) + u' '),
        qPrintable(shown.first().text));
    QVERIFY2(shown.first().text.contains(QDir::toNativeSeparators(setAside)), qPrintable(shown.first().text));
    QFile aside(setAside);
    QVERIFY(aside.open(QIODevice::ReadOnly));
    QCOMPARE(aside.readAll(), garbage);
    // A new, empty journal that takes readings.
    QCOMPARE(journal->model()->rowCount(), 0);
    ResultWindow* result = m_reading.startReading();
    QVERIFY(result);
    keep(result, {});
    QVERIFY(MessageBox::takeShown().isEmpty());
    QCOMPARE(listedNames(journal), QStringList{"Ann Lee"});
}

void TestJournalWindow::unwritableJournalKeepsTheReadingOnScreen()
{
    // A file where the journal's folder should be: nothing can be written there, not even by root.
    const QString folder = QFileInfo(journalFile()).absolutePath();
    QVERIFY(QDir().mkpath(QFileInfo(folder).absolutePath()));
    {
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    ResultWindow* result = m_reading.startReading();
    QVERIFY(result);
    const QList<qint16> cards = m_flow->state().spreadDraw;
    MessageBox::setNextAnswer(QMessageBox::Ok);
    keep(result, QStringLiteral("a note"));
    const QList<MessageBox::Shown> shown = MessageBox::takeShown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().icon, QMessageBox::Critical);
    QVERIFY2(shown.first().text.startsWith(QStringLiteral("The reading could not be kept in the journal ")
                 + QDir::toNativeSeparators(journalFile()) + QStringLiteral(".\n")),
        qPrintable(shown.first().text));
    // The reason follows on its own line.
    QVERIFY2(shown.first().text.contains(QDir::toNativeSeparators(folder)), qPrintable(shown.first().text));
    // The reading stays on screen as it was.
    QCOMPARE(m_flow->resultWindow(), result);
    QVERIFY(result->isVisible());
    QCOMPARE(m_flow->state().spreadDraw, cards);
    QCOMPARE(m_flow->state().current.name, QStringLiteral("Ann Lee"));
}

void TestJournalWindow::unknownCardOpensTheRest()
{
    ResultWindow* result = m_reading.startReading();
    QVERIFY(result);
    QList<qint16> cards = m_flow->state().spreadDraw;
    keep(result, {});
    {
        // Edited by hand through a connection of its own, as another program would.
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("by hand"));
        other.setDatabaseName(journalFile());
        QVERIFY(other.open());
        QVERIFY(
            QSqlQuery(other).exec(QStringLiteral("UPDATE spread_cards SET card = 99 WHERE position = 2")));
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("by hand"));
    cards[1] = KeptReading::unknownCard;

    JournalWindow* journal = openJournal(result);
    QVERIFY(journal);
    QCOMPARE(shownCardNames(journal), cardNames(cards));
    QCOMPARE(shownCardNames(journal).at(1), QStringLiteral("Unknown card"));
    QVERIFY(!journal->spreadView()->picture(1)->pixmap().isNull());

    ReadingFixture::click(journal, "cmdOpen");
    ReadingFixture::flushDeletes();
    result = m_flow->resultWindow();
    QVERIFY(result && result->isVisible());
    QCOMPARE(m_flow->state().spreadDraw, cards);
    QCOMPARE(spreadFrameNames(result).at(1), QStringLiteral("Position 2: Unknown card"));
    QCOMPARE(spreadFrameNames(result).at(2), QStringLiteral("Position 3: ") + cardNames(cards).at(2));
    QVERIFY(!result->spreadPage()->gridFrame(1)->pixmap().isNull());
    const QString text = result->spreadPage()->textBox()->toPlainText();
    QVERIFY(text.contains(QStringLiteral("Unknown card")));
    QVERIFY(text.contains(cardNames(cards).at(8)));
}

VELMORA_GUI_TEST_MAIN(TestJournalWindow)
#include "test_journal_window.moc"
