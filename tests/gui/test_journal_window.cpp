#include "TestMain.h"
#include "app/ApplicationFlow.h"
#include "journal/JournalListModel.h"
#include "journal/JournalStore.h"
#include "support/DamagedJournal.h"
#include "support/ReadingFixture.h"
#include "support/TestFiles.h"
#include "support/TmpfsDisk.h"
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
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <QTextEdit>
#include <sys/stat.h>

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
    void keptAgainAsTheCardsCame();
    void cancelledNoteKeepsNothing();
    void ctrlReturnKeepsTheNote();
    void emptyJournalMakesNoFile();
    void noteSavedOnLeavingTheBox();
    void deleteAsksFirst();
    void damagedJournalIsSetAside();
    void damagedPageFoundAfterTheListIsShown();
    void journalUntouchedUntilUsed();
    void unwritableJournalKeepsTheReadingOnScreen();
    void unknownCardOpensTheRest();
    void searchWaitsForAPause();
    void largeJournalReadAsNeeded();
    void longNoteShownInPart();
    void foreignJournalIsRefused();
    void fullDiskKeepsTheNote();
    void readOnlyJournalSaysSoFirst();
    void settingsFolderIsPrivate();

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
    QString storedNote(qint64 id) const
    {
        const Result<std::optional<KeptReading>> kept = m_flow->journal().reading(id);
        return kept && kept->has_value() ? (*kept)->note : QStringLiteral("<not read>");
    }
    int keptCount() const
    {
        const Result<int> count = m_flow->journal().count();
        return count ? *count : -1;
    }
    // Runs statements on the journal through a connection of the test's own, as another program would.
    static bool editByHand(const QString& fileName, const QStringList& statements)
    {
        bool ok = true;
        {
            QSqlDatabase other
                = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("by hand"));
            other.setDatabaseName(fileName);
            ok = other.open();
            QSqlQuery query(other);
            for (const QString& statement : statements) {
                if (ok && !query.exec(statement)) {
                    qWarning("%s: %s", qPrintable(statement), qPrintable(query.lastError().text()));
                    ok = false;
                }
            }
            query.finish();
            other.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("by hand"));
        return ok;
    }
    // Writes a journal with two readings and damages a page of the first one's long note, which
    // neither opening the journal nor its list reads; the file's bytes after the damage.
    QByteArray writeDamagedJournal();
    static QWidget* noteDialog()
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == QLatin1String("frmKeepNote") && window->isVisible())
                return window;
        }
        return nullptr;
    }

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
    const QList<qint16> annCards = m_flow->state().spread.cards;
    keep(result, QStringLiteral("A calm week ahead"));
    QVERIFY(exists(journalFile()));
    m_reading.clock.setNow(m_reading.clock.now().addDays(1));
    m_reading.goBack();
    m_reading.random.setValues({0.91f, 0.82f, 0.73f, 0.64f, 0.55f, 0.46f, 0.37f, 0.28f, 0.19f});
    result = m_reading.startReading(QStringLiteral("Bea Lind"), QStringLiteral("2"), QStringLiteral("June"));
    QVERIFY(result);
    const QList<qint16> beaCards = m_flow->state().spread.cards;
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
    journal->runPendingSearch();
    QCOMPARE(listedNames(journal), QStringList{"Ann Lee"});
    search->clear();
    QTest::keyClicks(search, QStringLiteral("lind"));
    journal->runPendingSearch();
    QCOMPARE(listedNames(journal), QStringList{"Bea Lind"});
    search->clear();
    QTest::keyClicks(search, QStringLiteral("ann"));
    journal->runPendingSearch();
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
    QCOMPARE(m_flow->state().spread.cards, annCards);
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
    const QList<qint16> kept = m_flow->state().spread.cards;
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
    QCOMPARE(m_flow->state().spread.cards, kept);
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
    QCOMPARE(keptCount(), 1);
    NoteDialog::clearNextAnswers();

    // Yes: kept again with its own note.
    MessageBox::setNextAnswer(QMessageBox::Yes);
    keep(result, QStringLiteral("second"));
    QCOMPARE(MessageBox::takeShown().size(), 1);
    QCOMPARE(keptCount(), 2);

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
    QCOMPARE(keptCount(), 3);
}

void TestJournalWindow::keptAgainAsTheCardsCame()
{
    // A reading whose cards the reader drew and entered by hand, opened from the journal and kept
    // again: the new entry says so too, as one drawn here would say it was drawn here.
    const QList<qint16> cards{3, 14, 25, 36, 47, 58, 69, 0, 77};
    JournalStore& store = m_flow->journal();
    QVERIFY(store.open(JournalStore::OpenMode::CreateIfMissing));
    const Result<qint64> byHand = store.keep(makeReading(QStringLiteral("Ann Lee"), QStringLiteral("5"),
                                                 QStringLiteral("March"), QStringLiteral("1980")),
        cards, QStringLiteral("my own deck"), SpreadOrigin::enteredByHand);
    QVERIFY(byHand);
    JournalWindow* journal = openJournal(m_flow->mainForm());
    QVERIFY(journal);
    journal->selectReading(*byHand);
    ReadingFixture::click(journal, "cmdOpen");
    ReadingFixture::flushDeletes();
    ResultWindow* result = m_flow->resultWindow();
    QVERIFY(result && result->isVisible());
    QCOMPARE(m_flow->state().spread.origin, SpreadOrigin::enteredByHand);

    MessageBox::setNextAnswer(QMessageBox::Yes); // it is in the journal already
    keep(result, QStringLiteral("again"));
    QCOMPARE(keptCount(), 2);
    const qint64 again = *byHand + 1;
    const Result<std::optional<KeptReading>> kept = store.reading(again);
    QVERIFY(kept && kept->has_value());
    QCOMPARE((*kept)->note, QStringLiteral("again"));
    QCOMPARE((*kept)->cards, cards);
    QCOMPARE((*kept)->origin, SpreadOrigin::enteredByHand);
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

void TestJournalWindow::ctrlReturnKeepsTheNote()
{
    // In the note dialog Return starts a new line of the note, and Ctrl+Return keeps the reading
    // with the note as typed.
    ResultWindow* result = m_reading.startReading();
    QVERIFY(result);
    pressKeys(result, QKeySequence(Qt::CTRL | Qt::Key_K));
    QWidget* dialog = noteDialog();
    QVERIFY(dialog);
    activate(dialog);
    auto* note = dialog->findChild<QPlainTextEdit*>("txtNote");
    QTRY_VERIFY(note->hasFocus());
    QTest::keyClicks(note, QStringLiteral("The Tower"));
    QTest::keyClick(note, Qt::Key_Return);
    QTest::keyClicks(note, QStringLiteral("again"));
    QTest::keyClick(note, Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(noteDialog());
    QVERIFY(!exists(journalFile()));
    QTest::keyClick(note, Qt::Key_Return, Qt::ControlModifier);
    QTRY_VERIFY(!noteDialog());
    QCOMPARE(keptCount(), 1);
    QCOMPARE(storedNote(1), QStringLiteral("The Tower\nagain\n"));
    QVERIFY(MessageBox::takeShown().isEmpty());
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
    QCOMPARE(storedNote(id), QStringLiteral("Before"));
    // Tab leaves the box (it does not type a tab into the note).
    QTest::keyClick(note, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != note);
    QCOMPARE(storedNote(id), QStringLiteral("Before and after"));
    QCOMPARE((*m_flow->journal().reading(id))->cards, m_flow->state().spread.cards);

    // Closing the window with a changed note keeps it too.
    note->setFocus();
    QTest::keyClicks(note, QStringLiteral("!"));
    journal->close();
    QCOMPARE(storedNote(id), QStringLiteral("Before and after!"));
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
    QVERIFY(!m_flow->journal().reading(bea)->has_value());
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
    QCOMPARE(keptCount(), 0);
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

QByteArray TestJournalWindow::writeDamagedJournal()
{
    {
        JournalStore earlier(journalFile(), m_reading.clock);
        const QList<qint16> cards{3, 14, 25, 36, 47, 58, 69, 0, 77};
        if (!earlier.open(JournalStore::OpenMode::CreateIfMissing)
            || !earlier.keep(makeReading(QStringLiteral("Cy Moor"), QStringLiteral("1"),
                                 QStringLiteral("May"), QStringLiteral("1990")),
                cards, noteSpillingOver(QStringLiteral("MIDDLE-OF-THE-NOTE")))
            || !earlier.keep(makeReading(QStringLiteral("Dee Nash"), QStringLiteral("2"),
                                 QStringLiteral("May"), QStringLiteral("1990")),
                cards, QStringLiteral("short")))
            return {};
    }
    return damagePageHolding(journalFile(), "MIDDLE-OF-THE-NOTE");
}

void TestJournalWindow::damagedPageFoundAfterTheListIsShown()
{
    const QByteArray damaged = writeDamagedJournal();
    QVERIFY(!damaged.isEmpty());

    // The window opens on what can be read; the check of every page finds the damage after it.
    MessageBox::setNextAnswer(QMessageBox::Ok);
    JournalWindow* journal = openJournal(m_flow->mainForm());
    QVERIFY(journal);
    QTRY_VERIFY(!MessageBox::hasPendingAnswers());
    const QList<MessageBox::Shown> shown = MessageBox::takeShown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().icon, QMessageBox::Information);
    const QString setAside = journalFile() + QStringLiteral(".damaged-")
        + m_reading.clock.now().toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    QVERIFY2(shown.first().text.contains(QDir::toNativeSeparators(setAside)), qPrintable(shown.first().text));
    QFile aside(setAside);
    QVERIFY(aside.open(QIODevice::ReadOnly));
    QCOMPARE(aside.readAll(), damaged);
    // The window now lists the new, empty journal, which takes readings.
    QCOMPARE(journal->model()->rowCount(), 0);
    QVERIFY(!journal->findChild<QPlainTextEdit*>("txtNote")->isEnabled());
    ResultWindow* result = m_reading.startReading();
    QVERIFY(result);
    keep(result, {});
    QVERIFY(MessageBox::takeShown().isEmpty());
    QCOMPARE(listedNames(journal), QStringList{"Ann Lee"});
}

void TestJournalWindow::journalUntouchedUntilUsed()
{
    // A journal with a damaged page, left by an earlier run.
    m_reading.finish();
    const QByteArray damaged = writeDamagedJournal();
    QVERIFY(!damaged.isEmpty());

    // Started over it: nothing opens the journal or checks its pages before it is used, so the
    // damage is not found, however long the form waits.
    m_flow = m_reading.startFlow(ReadingFixture::Journal::Kept);
    QVERIFY(m_flow->mainForm());
    QTest::qWait(300);
    QVERIFY2(
        QSqlDatabase::connectionNames().isEmpty(), qPrintable(QSqlDatabase::connectionNames().join(u' ')));
    QVERIFY(MessageBox::takeShown().isEmpty());
    QFile journal(journalFile());
    QVERIFY(journal.open(QIODevice::ReadOnly));
    QCOMPARE(journal.readAll(), damaged);
    journal.close();

    // Keeping a reading opens it and reads every page before the note is asked for: the damaged
    // file is set aside as it was (told in one message), and the reading goes into a new journal.
    ResultWindow* result = m_reading.startReading();
    QVERIFY(result);
    MessageBox::setNextAnswer(QMessageBox::Ok);
    keep(result, QStringLiteral("after the damage"));
    QCOMPARE(MessageBox::takeShown().size(), 1);
    QFile aside(journalFile() + QStringLiteral(".damaged-")
        + m_reading.clock.now().toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")));
    QVERIFY(aside.open(QIODevice::ReadOnly));
    QCOMPARE(aside.readAll(), damaged);
    QCOMPARE(keptCount(), 1);
    QCOMPARE(storedNote(1), QStringLiteral("after the damage"));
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
    const QList<qint16> cards = m_flow->state().spread.cards;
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
    QCOMPARE(m_flow->state().spread.cards, cards);
    QCOMPARE(m_flow->state().current.name, QStringLiteral("Ann Lee"));
}

void TestJournalWindow::unknownCardOpensTheRest()
{
    ResultWindow* result = m_reading.startReading();
    QVERIFY(result);
    QList<qint16> cards = m_flow->state().spread.cards;
    keep(result, {});
    // Edited by hand, as another program would: a card outside the deck, and one of 3.7 (which
    // must not pass for card 4).
    QVERIFY(editByHand(journalFile(),
        {QStringLiteral("UPDATE spread_cards SET card = 99 WHERE position = 2"),
            QStringLiteral("UPDATE spread_cards SET card = 3.7 WHERE position = 4")}));
    cards[1] = KeptReading::unknownCard;
    cards[3] = KeptReading::unknownCard;

    JournalWindow* journal = openJournal(result);
    QVERIFY(journal);
    QCOMPARE(shownCardNames(journal), cardNames(cards));
    QCOMPARE(shownCardNames(journal).at(1), QStringLiteral("Unknown card"));
    QVERIFY(!journal->spreadView()->picture(1)->pixmap().isNull());

    ReadingFixture::click(journal, "cmdOpen");
    ReadingFixture::flushDeletes();
    result = m_flow->resultWindow();
    QVERIFY(result && result->isVisible());
    QCOMPARE(m_flow->state().spread.cards, cards);
    QCOMPARE(spreadFrameNames(result).at(1), QStringLiteral("Position 2: Unknown card"));
    QCOMPARE(spreadFrameNames(result).at(2), QStringLiteral("Position 3: ") + cardNames(cards).at(2));
    QVERIFY(!result->spreadPage()->gridFrame(1)->pixmap().isNull());
    const QString text = result->spreadPage()->textBox()->toPlainText();
    QVERIFY(text.contains(QStringLiteral("Unknown card")));
    QVERIFY(text.contains(cardNames(cards).at(8)));

    // Kept again, it would write a card outside the deck: refused before the note is asked for.
    NoteDialog::setNextNote(QStringLiteral("never asked"));
    MessageBox::setNextAnswer(QMessageBox::Ok);
    pressKeys(result, QKeySequence(Qt::CTRL | Qt::Key_K));
    const QList<MessageBox::Shown> shown = MessageBox::takeShown();
    QCOMPARE(shown.size(), 1);
    QVERIFY2(
        shown.first().text.contains(QStringLiteral("unknown to the deck")), qPrintable(shown.first().text));
    QVERIFY(NoteDialog::hasPendingAnswers());
    NoteDialog::clearNextAnswers();
    QCOMPARE(keptCount(), 1);
    QSqlQuery outside(m_flow->journal().database());
    QVERIFY(
        outside.exec(QStringLiteral("SELECT count(*) FROM spread_cards WHERE card NOT BETWEEN 0 AND 77 OR "
                                    "typeof(card) != 'integer'")));
    QVERIFY(outside.next());
    QCOMPARE(outside.value(0).toInt(), 2); // the two edited by hand, and no new one
}

void TestJournalWindow::searchWaitsForAPause()
{
    ResultWindow* result = m_reading.startReading();
    QVERIFY(result);
    keep(result, QStringLiteral("A calm week"));
    m_reading.goBack();
    result = m_reading.startReading(QStringLiteral("Bea Lind"));
    keep(result, QStringLiteral("The Tower"));
    JournalWindow* journal = openJournal(result);
    QVERIFY(journal);
    auto* search = journal->findChild<QLineEdit*>("txtSearch");
    // While the user types, the list stays as it is; once typing pauses, it is searched.
    QTest::keyClicks(search, QStringLiteral("calm"));
    QVERIFY(journal->searchPending());
    QCOMPARE(listedNames(journal), (QStringList{"Bea Lind", "Ann Lee"}));
    QTRY_COMPARE_WITH_TIMEOUT(listedNames(journal), QStringList{"Ann Lee"}, 5000);
    QVERIFY(!journal->searchPending());
    QCOMPARE(journal->selectedReadingId(), journal->model()->readingId(0));
}

void TestJournalWindow::largeJournalReadAsNeeded()
{
    // A journal of 2,000 readings written by another program; reading 1 is the oldest.
    QVERIFY(QDir().mkpath(QFileInfo(journalFile()).absolutePath()));
    QStringList statements{
        QStringLiteral(
            "CREATE TABLE readings (id INTEGER PRIMARY KEY, kept_at TEXT NOT NULL, name TEXT NOT NULL, "
            "day INTEGER, month TEXT, year INTEGER, life_path INTEGER, destiny INTEGER, note TEXT NOT "
            "NULL DEFAULT '')"),
        QStringLiteral(
            "CREATE TABLE spread_cards (reading_id INTEGER NOT NULL REFERENCES readings(id) ON DELETE "
            "CASCADE, position INTEGER NOT NULL, card INTEGER NOT NULL, PRIMARY KEY (reading_id, "
            "position))"),
        QStringLiteral("PRAGMA user_version = 1"),
        QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) INSERT "
            "INTO readings SELECT i, strftime('%Y-%m-%dT%H:%M:%SZ', '2020-01-01', '+' || i || ' "
            "hours'), 'Reader ' || i, 5, 'March', 1980, 8, 6, 'note of reading ' || i FROM n"),
        QStringLiteral(
            "INSERT INTO spread_cards SELECT id, p, (id + p) % 78 FROM readings, (SELECT 1 AS p UNION "
            "SELECT 2 UNION SELECT 3 UNION SELECT 4 UNION SELECT 5 UNION SELECT 6 UNION SELECT 7 UNION "
            "SELECT 8 UNION SELECT 9)"),
    };
    QVERIFY(editByHand(journalFile(), statements));
    JournalWindow* journal = openJournal(m_flow->mainForm());
    QVERIFY(journal);
    // The first rows are read, not all 2,000.
    QVERIFY(journal->model()->rowCount() > 20);
    QVERIFY2(journal->model()->rowCount() < 2000, qPrintable(QString::number(journal->model()->rowCount())));
    QCOMPARE(listedNames(journal).first(), QStringLiteral("Reader 2000"));

    // The oldest, selected, is found again by its id after a search that keeps it.
    journal->selectReading(1);
    QCOMPARE(journal->selectedReadingId(), qint64(1));
    QCOMPARE(journal->list()->currentIndex().row(), 1999);
    QTest::keyClicks(journal->findChild<QLineEdit*>("txtSearch"), QStringLiteral("note of"));
    journal->runPendingSearch();
    QCOMPARE(journal->selectedReadingId(), qint64(1));
    QCOMPARE(journal->list()->currentIndex().row(), 1999);
    QCOMPARE(
        journal->findChild<QPlainTextEdit*>("txtNote")->toPlainText(), QStringLiteral("note of reading 1"));
    // A search that leaves it out selects the first reading it finds: the newest whose name or
    // note holds both words, "reader" and "17".
    journal->findChild<QLineEdit*>("txtSearch")->setText(QStringLiteral("Reader 17"));
    journal->runPendingSearch();
    QCOMPARE(listedNames(journal).first(), QStringLiteral("Reader 1917"));
    QCOMPARE(journal->selectedReadingId(), qint64(1917));
}

void TestJournalWindow::longNoteShownInPart()
{
    ResultWindow* result = m_reading.startReading();
    QVERIFY(result);
    keep(result, {});
    const int length = JournalWindow::noteShownLimit + 50000;
    QVERIFY(editByHand(journalFile(),
        {QStringLiteral("UPDATE readings SET note = printf('%.*c', %1, 'n') || 'END'").arg(length - 3)}));
    JournalWindow* journal = openJournal(result);
    QVERIFY(journal);
    activate(journal);
    auto* note = journal->findChild<QPlainTextEdit*>("txtNote");
    QCOMPARE(note->toPlainText().size(), JournalWindow::noteShownLimit);
    QVERIFY(note->isReadOnly());
    auto* cut = journal->findChild<QLabel*>("lblNoteCut");
    QVERIFY(cut);
    QVERIFY(cut->isVisible());
    // Leaving the box and closing the window write nothing back: the rest is kept unchanged.
    note->setFocus(Qt::TabFocusReason);
    QTest::keyClick(note, Qt::Key_Tab);
    journal->close();
    const QString stored = storedNote(1);
    QCOMPARE(stored.size(), length);
    QVERIFY(stored.endsWith(QStringLiteral("nEND")));
    QVERIFY(MessageBox::takeShown().isEmpty());
}

void TestJournalWindow::foreignJournalIsRefused()
{
    QVERIFY(QDir().mkpath(QFileInfo(journalFile()).absolutePath()));
    QVERIFY(editByHand(
        journalFile(), {QStringLiteral("CREATE TABLE invoices (id INTEGER PRIMARY KEY, total REAL)")}));
    QFile file(journalFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    MessageBox::setNextAnswer(QMessageBox::Ok);
    pressKeys(m_flow->mainForm(), QKeySequence(Qt::CTRL | Qt::Key_J));
    const QList<MessageBox::Shown> shown = MessageBox::takeShown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().icon, QMessageBox::Critical);
    QVERIFY2(
        shown.first().text.contains(QStringLiteral("not a Velmora journal")), qPrintable(shown.first().text));
    QVERIFY(!m_flow->journalWindow());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    QCOMPARE(QFileInfo(journalFile()).absoluteDir().entryList(QDir::Files), QStringList{"journal.sqlite"});
}

void TestJournalWindow::fullDiskKeepsTheNote()
{
    TmpfsDisk disk(QFileInfo(journalFile()).absolutePath(), 1024);
    TMPFS_DISK_OR_SKIP(disk);
    ResultWindow* result = m_reading.startReading();
    QVERIFY(result);
    keep(result, QStringLiteral("first"));
    QCOMPARE(keptCount(), 1);
    m_reading.goBack();
    result = m_reading.startReading(QStringLiteral("Bea Lind"));
    QVERIFY(disk.fillTo(0));
    const QString note = QStringLiteral("Words worth keeping. ").repeated(1000);
    MessageBox::setNextAnswer(QMessageBox::Ok);
    keep(result, note);
    const QList<MessageBox::Shown> shown = MessageBox::takeShown();
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown.first().text.contains(QStringLiteral("disk holding the journal is full")),
        qPrintable(shown.first().text));
    // The note is offered again, as typed.
    QWidget* dialog = noteDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->findChild<QPlainTextEdit*>("txtNote")->toPlainText(), note);
    QCOMPARE(keptCount(), 1);

    // With room again, OK keeps it and the dialog closes.
    QVERIFY(disk.makeRoom());
    ReadingFixture::click(dialog, "cmdOK");
    QTRY_VERIFY(!noteDialog());
    QCOMPARE(keptCount(), 2);
    QVERIFY(MessageBox::takeShown().isEmpty());
}

void TestJournalWindow::readOnlyJournalSaysSoFirst()
{
    TmpfsDisk disk(QFileInfo(journalFile()).absolutePath(), 1024);
    TMPFS_DISK_OR_SKIP(disk);
    {
        JournalStore earlier(journalFile(), m_reading.clock);
        QVERIFY(earlier.open(JournalStore::OpenMode::CreateIfMissing));
        QVERIFY(earlier.keep(makeReading(QStringLiteral("Cy Moor"), QStringLiteral("1"),
                                 QStringLiteral("May"), QStringLiteral("1990")),
            QList<qint16>{3, 14, 25, 36, 47, 58, 69, 0, 77}, QStringLiteral("kept before")));
    }
    QVERIFY(disk.setReadOnly(true));
    ResultWindow* result = m_reading.startReading();
    QVERIFY(result);
    NoteDialog::setNextNote(QStringLiteral("never asked"));
    MessageBox::setNextAnswer(QMessageBox::Ok);
    pressKeys(result, QKeySequence(Qt::CTRL | Qt::Key_K));
    QList<MessageBox::Shown> shown = MessageBox::takeShown();
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown.first().text.contains(QStringLiteral("read-only")), qPrintable(shown.first().text));
    QVERIFY(NoteDialog::hasPendingAnswers());
    NoteDialog::clearNextAnswers();

    // It can still be browsed, and says it cannot be changed.
    MessageBox::setNextAnswer(QMessageBox::Ok);
    JournalWindow* journal = openJournal(result);
    QVERIFY(journal);
    shown = MessageBox::takeShown();
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown.first().text.contains(QStringLiteral("read-only")), qPrintable(shown.first().text));
    QCOMPARE(listedNames(journal), QStringList{"Cy Moor"});
    QVERIFY(journal->findChild<QPlainTextEdit*>("txtNote")->isReadOnly());
    QVERIFY(!journal->findChild<QPushButton*>("cmdDelete")->isEnabled());
    journal->close();
    m_reading.finish();
    QVERIFY(disk.setReadOnly(false));
}

void TestJournalWindow::settingsFolderIsPrivate()
{
    const QString folder = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Velmora");
    if (qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME"))
        QSKIP("XDG_CONFIG_HOME is not the test's own");
    // Made readable to all, as an earlier version left it: the next start makes it private.
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::setPermissions(folder, QFile::Permissions(0x7755)));
    m_reading.finish();
    m_flow = m_reading.startFlow();
    struct stat status = {};
    QCOMPARE(::stat(QFile::encodeName(folder).constData(), &status), 0);
    QCOMPARE(int(status.st_mode & 0777), 0700);
}

VELMORA_GUI_TEST_MAIN(TestJournalWindow)
#include "test_journal_window.moc"
