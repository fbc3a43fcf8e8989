#include "TestMain.h"
#include "app/ApplicationFlow.h"
#include "journal/JournalListModel.h"
#include "journal/JournalPeopleModel.h"
#include "journal/JournalStore.h"
#include "support/JournalFixture.h"
#include "support/JournalPeek.h"
#include "support/ReadingFixture.h"
#include "support/TestFiles.h"
#include "support/WindowKeys.h"
#include "tables/TarotDeck.h"
#include "ui/journal/JournalWindow.h"
#include "ui/patterns/PatternsWindow.h"
#include "ui/result/ResultWindow.h"
#include "ui/widgets/FileDialog.h"
#include "ui/widgets/MessageBox.h"

#include <QAction>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>

using namespace velmora;

// The people, their patterns and the journal's copies as a user meets them in the journal window:
// a person chosen in the list, their readings alone; the Patterns window's figures against SQL's
// own counts for each choice; Export…, Back Up… and Restore… through their dialogs.
class TestJournalPeople : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void choosingAPersonShowsTheirReadings();
    void newReadingForThePerson_data();
    void newReadingForThePerson();
    void patternsCountAsSqlCounts();
    void patternsWithoutTheChartPlugin_data();
    void patternsWithoutTheChartPlugin();
    void copiesFromTheWindow();

private:
    QString journalFile() const { return JournalStore::defaultFileName(); }
    // Readings put into the journal by another program before the journal window opens.
    void putReadings(const std::function<bool(const Peek&)>& put)
    {
        JournalStore earlier(journalFile(), m_reading.clock);
        QVERIFY(earlier.open(JournalStore::OpenMode::CreateIfMissing));
        Peek peek(journalFile());
        QVERIFY(put(peek));
    }
    JournalWindow* openJournal()
    {
        m_flow->mainForm()->findChild<QAction*>("mnuJournal")->trigger();
        JournalWindow* journal = m_flow->journalWindow();
        if (!journal || !QTest::qWaitForWindowExposed(journal))
            return nullptr;
        return journal;
    }
    static QStringList listedNames(JournalWindow* journal)
    {
        QStringList names;
        for (int row = 0; row < journal->model()->rowCount(); ++row)
            names.append(journal->model()->index(row, JournalListModel::NameColumn).data().toString());
        return names;
    }
    static QStringList people(JournalWindow* journal)
    {
        QStringList rows;
        for (int row = 0; row < journal->peopleModel()->rowCount(); ++row) {
            rows.append(journal->peopleModel()->index(row, JournalPeopleModel::NameColumn).data().toString()
                + u'|'
                + journal->peopleModel()->index(row, JournalPeopleModel::ReadingsColumn).data().toString());
        }
        return rows;
    }
    // A click on a row of the people's list, as the user gives it.
    static void clickPerson(JournalWindow* journal, int row)
    {
        QTableView* view = journal->peopleList();
        const QRect place
            = view->visualRect(journal->peopleModel()->index(row, JournalPeopleModel::NameColumn));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, place.center());
    }
    // The most frequent card and its count as SQL counts them over the readings a condition keeps
    // ("card:count", ties by the deck's order).
    QString mostFrequentBySql(const QString& condition) const
    {
        Peek peek(journalFile());
        return peek
            .rows(QStringLiteral(
                "SELECT s.card, count(*) FROM spread_cards s JOIN readings r ON r.id = s.reading_id "
                "WHERE %1 GROUP BY s.card ORDER BY 2 DESC, 1 LIMIT 1")
                      .arg(condition))
            .value(0)
            .replace(u'|', u':');
    }
    // The most frequent card as the Patterns window shows it, in its table and in its chart.
    static QString mostFrequentShown(PatternsWindow* patterns)
    {
        auto* table = patterns->findChild<QTableWidget*>("tbl_cards");
        auto* chart = patterns->findChild<QChartView*>("cht_cards");
        if (!table || !chart || table->rowCount() == 0)
            return QStringLiteral("(nothing shown)");
        const QString name = table->item(0, 0)->text();
        const QString count = table->item(0, 1)->text();
        // The chart holds the same count for the same card: the most frequent is its top bar.
        auto* series = qobject_cast<QHorizontalBarSeries*>(chart->chart()->series().value(0));
        QBarSet* bars = series ? series->barSets().value(0) : nullptr;
        if (!bars || bars->count() != table->rowCount()
            || QLocale().toString(int(bars->at(bars->count() - 1))) != count)
            return QStringLiteral("(the chart and the table differ)");
        return QStringLiteral("%1:%2").arg(tarotCardIndex(name)).arg(QLocale().toInt(count));
    }

    ReadingFixture m_reading;
    ApplicationFlow* m_flow = nullptr;
};

void TestJournalPeople::init()
{
    m_reading.random.setValues(ReadingFixture::fixedDraw());
    m_flow = m_reading.startFlow();
    QVERIFY(m_flow->mainForm());
}

void TestJournalPeople::cleanup()
{
    QVERIFY2(!MessageBox::hasPendingAnswers(), "a question the test answered was never asked");
    QVERIFY2(!FileDialog::hasPendingFileNames(), "a file the test chose was never asked for");
    m_reading.finish();
    m_flow = nullptr;
}

void TestJournalPeople::choosingAPersonShowsTheirReadings()
{
    putReadings([](const Peek& peek) {
        return insertReadings(peek,
            {
                {1, QStringLiteral("2026-12-01T10:00:00Z"), QStringLiteral("Ann Lee"), 5,
                    QStringLiteral("March"), 1980, {0, 1, 2, 3, 4, 5, 6, 7, 8}, false,
                    QStringLiteral("the first")},
                {2, QStringLiteral("2026-12-03T10:00:00Z"), QStringLiteral("Bea Lind"), 2,
                    QStringLiteral("June"), 1985, {0, 1, 2, 3, 4, 5, 6, 7, 8}, false, {}},
                {3, QStringLiteral("2026-12-05T10:00:00Z"), QStringLiteral("Ann Lee"), 5,
                    QStringLiteral("March"), 1980, {0, 1, 2, 3, 4, 5, 6, 7, 8}, false,
                    QStringLiteral("the second")},
                {4, QStringLiteral("2026-12-07T10:00:00Z"), QStringLiteral("Cy Moor"), {}, {}, {}, {}, false,
                    {}},
            });
    });
    JournalWindow* journal = openJournal();
    QVERIFY(journal);
    QCOMPARE(people(journal), (QStringList{"Everyone|4", "Ann Lee|2", "Bea Lind|1", "Cy Moor|1"}));
    auto* newReading = journal->findChild<QPushButton*>("cmdNewReadingForPerson");
    QVERIFY(!newReading->isEnabled());

    // A click on a person: theirs alone, the newest selected.
    clickPerson(journal, 1);
    QCOMPARE(listedNames(journal), (QStringList{"Ann Lee", "Ann Lee"}));
    QCOMPARE(journal->selectedReadingId(), qint64(3));
    QCOMPARE(journal->findChild<QPlainTextEdit*>("txtNote")->toPlainText(), QStringLiteral("the second"));
    QVERIFY(newReading->isEnabled());
    // The search looks among their readings.
    auto* search = journal->findChild<QLineEdit*>("txtSearch");
    QTest::keyClicks(search, QStringLiteral("first"));
    journal->runPendingSearch();
    QCOMPARE(journal->selectedReadingId(), qint64(1));
    QCOMPARE(listedNames(journal), QStringList{"Ann Lee"});
    search->clear();
    journal->runPendingSearch();

    // By keyboard: down to the next person, up to Everyone.
    activate(journal);
    journal->peopleList()->setFocus();
    QTest::keyClick(journal->peopleList(), Qt::Key_Down);
    QCOMPARE(listedNames(journal), QStringList{"Bea Lind"});
    QTest::keyClick(journal->peopleList(), Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(listedNames(journal), (QStringList{"Cy Moor", "Ann Lee", "Bea Lind", "Ann Lee"}));
    QVERIFY(!newReading->isEnabled());

    // Their last reading deleted, a person leaves the list and everyone's readings show.
    clickPerson(journal, 2);
    MessageBox::setNextAnswer(QMessageBox::Yes);
    ReadingFixture::click(journal, "cmdDelete");
    QCOMPARE(MessageBox::takeShown().size(), 1);
    QCOMPARE(people(journal), (QStringList{"Everyone|3", "Ann Lee|2", "Cy Moor|1"}));
    QVERIFY(!journal->chosenPerson());
    QCOMPARE(listedNames(journal), (QStringList{"Cy Moor", "Ann Lee", "Ann Lee"}));

    // A reading kept elsewhere counts at once, the person chosen staying chosen.
    clickPerson(journal, 1);
    ResultWindow* result = m_reading.startReading();
    QVERIFY(result);
    NoteDialog::setNextNote(QStringLiteral("the third"));
    result->findChild<QAction*>("mnuKeep")->trigger();
    QCOMPARE(people(journal), (QStringList{"Everyone|4", "Ann Lee|3", "Cy Moor|1"}));
    QCOMPARE(journal->chosenPerson()->name, QStringLiteral("Ann Lee"));
    QCOMPARE(listedNames(journal), (QStringList{"Ann Lee", "Ann Lee", "Ann Lee"}));
}

void TestJournalPeople::newReadingForThePerson_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("day");
    QTest::addColumn<QVariant>("month");
    QTest::addColumn<QVariant>("year");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("dated") << QStringLiteral("Zoë Ñuñez") << QVariant(29)
                           << QVariant(QStringLiteral("February")) << QVariant(1988)
                           << QStringLiteral("opens");
    // Kept by another program with a date that does not exist: refused in Show's words for it.
    QTest::newRow("31 April") << QStringLiteral("Bea Lind") << QVariant(31)
                              << QVariant(QStringLiteral("April")) << QVariant(1985)
                              << QStringLiteral("refused");
    // Kept by another program without a birth date: no reading can be made of that.
    QTest::newRow("no birth date") << QStringLiteral("Cy Moor") << QVariant() << QVariant() << QVariant()
                                   << QStringLiteral("disabled");
}

// The button makes the reading Show makes of the same details: the same numbers, a draw of its own
// (not the kept cards), and the same words for details Show refuses.
void TestJournalPeople::newReadingForThePerson()
{
    QFETCH(QString, name);
    QFETCH(QVariant, day);
    QFETCH(QVariant, month);
    QFETCH(QVariant, year);
    QFETCH(QString, outcome);
    const QList<int> keptCards{70, 71, 72, 73, 74, 75, 76, 77, 0};
    putReadings([&](const Peek& peek) {
        return insertReadings(peek,
            {
                {1, QStringLiteral("2026-12-01T10:00:00Z"), QStringLiteral("Ann Lee"), 5,
                    QStringLiteral("March"), 1980, {0, 1, 2, 3, 4, 5, 6, 7, 8}, false, {}},
                {2, QStringLiteral("2026-12-02T10:00:00Z"), name, day, month, year, keptCards, true,
                    QStringLiteral("kept by hand")},
            });
    });
    const JournalPerson person{name, day, month, year};

    // Show on the form first, the details typed as the journal holds them.
    QList<MessageBox::Shown> byShowMessages;
    ReadingState byShow;
    if (outcome != QLatin1String("disabled")) {
        m_reading.random.setValues(ReadingFixture::fixedDraw());
        if (outcome == QLatin1String("refused"))
            MessageBox::setNextAnswer(QMessageBox::Ok);
        ResultWindow* shown
            = m_reading.startReading(name, person.dayText(), person.monthText(), person.yearText());
        QCOMPARE(bool(shown), outcome == QLatin1String("opens"));
        byShowMessages = MessageBox::takeShown();
        byShow = m_flow->state();
        if (shown)
            QVERIFY(m_reading.goBack());
    }

    m_reading.random.setValues(ReadingFixture::fixedDraw());
    JournalWindow* journal = openJournal();
    QVERIFY(journal);
    clickPerson(journal, people(journal).indexOf(name + QStringLiteral("|1")));
    QCOMPARE(journal->chosenPerson()->name, name);
    auto* button = journal->findChild<QPushButton*>("cmdNewReadingForPerson");
    QCOMPARE(button->isEnabled(), outcome != QLatin1String("disabled"));
    if (outcome == QLatin1String("disabled"))
        return;
    if (outcome == QLatin1String("refused"))
        MessageBox::setNextAnswer(QMessageBox::Ok);
    ReadingFixture::click(journal, "cmdNewReadingForPerson");
    const QList<MessageBox::Shown> messages = MessageBox::takeShown();
    if (outcome == QLatin1String("refused")) {
        // Told over the journal, in the form's words, and no reading opens.
        QCOMPARE(messages.size(), 1);
        QCOMPARE(byShowMessages.size(), 1);
        QCOMPARE(messages.first().text, byShowMessages.first().text);
        QCOMPARE(messages.first().icon, byShowMessages.first().icon);
        QVERIFY(!m_flow->resultWindow() || !m_flow->resultWindow()->isVisible());
        QCOMPARE(journal->chosenPerson()->name, name);
        return;
    }
    QVERIFY(messages.isEmpty());
    ResultWindow* result = m_flow->resultWindow();
    QVERIFY(result && QTest::qWaitForWindowExposed(result));
    const ReadingState& made = m_flow->state();
    QCOMPARE(made.current.name, name);
    QCOMPARE(made.current.birthDate, byShow.current.birthDate);
    QCOMPARE(made.current.lifePathNumber, byShow.current.lifePathNumber);
    QCOMPARE(made.current.destinyNumber, byShow.current.destinyNumber);
    QCOMPARE(made.spread.cards, byShow.spread.cards);
    QVERIFY(made.spread.cards != QList<qint16>(keptCards.cbegin(), keptCards.cend()));
    QCOMPARE(made.spread.origin, SpreadOrigin::drawnByVelmora);
    // Nothing is kept until the user keeps it.
    QCOMPARE(Peek(journalFile()).value(QStringLiteral("SELECT count(*) FROM readings")), QStringLiteral("2"));
}

void TestJournalPeople::patternsCountAsSqlCounts()
{
    // 3,000 readings of 40 people, one every six hours up to a few days ago.
    putReadings(
        [](const Peek& peek) { return fillJournal(peek, 3000, 40, QStringLiteral("2024-11-20"), 6); });
    JournalWindow* journal = openJournal();
    QVERIFY(journal);

    // Opened on everyone and all time.
    ReadingFixture::click(journal, "cmdPatterns");
    PatternsWindow* patterns = journal->patternsWindow();
    QVERIFY(patterns && QTest::qWaitForWindowExposed(patterns));
    QCOMPARE(patterns->windowTitle(), QStringLiteral("Velmora Patterns"));
    auto* whose = patterns->findChild<QComboBox*>("cboWhose");
    auto* period = patterns->findChild<QComboBox*>("cboPeriod");
    auto* handOnly = patterns->findChild<QCheckBox*>("chkHandOnly");
    QCOMPARE(whose->currentText(), QStringLiteral("Everyone"));
    QCOMPARE(period->currentText(), QStringLiteral("All time"));
    QVERIFY(!handOnly->isChecked());
    QCOMPARE(mostFrequentShown(patterns), mostFrequentBySql(QStringLiteral("1")));
    QVERIFY2(patterns->findChild<QLabel*>("lblSummary")->text().startsWith(QLocale().toString(3000)),
        qPrintable(patterns->findChild<QLabel*>("lblSummary")->text()));
    // The Major Arcana's share beside the deck's.
    auto* suits = patterns->findChild<QTableWidget*>("tbl_suits");
    Peek peek(journalFile());
    QCOMPARE(QLocale().toInt(suits->item(0, 1)->text()),
        peek.value(QStringLiteral("SELECT count(*) FROM spread_cards WHERE card < 22")).toInt());
    QCOMPARE(suits->item(0, 3)->text(), QStringLiteral("28.2 % (22 of 78)"));
    auto* kinds = patterns->findChild<QTableWidget*>("tbl_kinds");
    QCOMPARE(kinds->item(1, 3)->text(), QStringLiteral("20.5 % (16 of 78)"));
    QCOMPARE(kinds->item(2, 3)->text(), QStringLiteral("51.3 % (40 of 78)"));

    // Each choice counts again.
    period->setCurrentIndex(period->findText(QStringLiteral("The last 30 days")));
    const QString since = m_reading.clock.now().addDays(-30).toUTC().toString(Qt::ISODate);
    QCOMPARE(mostFrequentShown(patterns), mostFrequentBySql(QStringLiteral("r.kept_at >= '%1'").arg(since)));
    handOnly->setChecked(true);
    QCOMPARE(mostFrequentShown(patterns),
        mostFrequentBySql(QStringLiteral("r.kept_at >= '%1' AND r.cards_by_hand = 1").arg(since)));

    // A person chosen in the journal: their patterns, all time again.
    journal->choosePerson(journal->peopleModel()->person(5));
    const JournalPerson person = *journal->chosenPerson();
    ReadingFixture::click(journal, "cmdPatterns");
    patterns = journal->patternsWindow();
    QVERIFY(patterns && QTest::qWaitForWindowExposed(patterns));
    QVERIFY2(patterns->findChild<QComboBox*>("cboWhose")->currentText().startsWith(person.name),
        qPrintable(patterns->findChild<QComboBox*>("cboWhose")->currentText()));
    QCOMPARE(patterns->findChild<QComboBox*>("cboPeriod")->currentText(), QStringLiteral("All time"));
    QCOMPARE(mostFrequentShown(patterns),
        mostFrequentBySql(QStringLiteral("r.name = '%1' AND r.day = %2 AND r.month = '%3' AND r.year = %4")
                              .arg(person.name, person.dayText(), person.monthText(), person.yearText())));
    // One window at a time.
    QCOMPARE(journal->findChildren<PatternsWindow*>().size(), 1);
}

void TestJournalPeople::patternsWithoutTheChartPlugin_data()
{
    QTest::addColumn<QByteArray>("pluginBytes");
    QTest::addColumn<QString>("reasonHas");
    // No file at all: Qt's loader says it cannot find it.
    QTest::newRow("missing") << QByteArray() << QStringLiteral("not found");
    // A file of the plugin's name that is no library.
    QTest::newRow("not a library") << QByteArray("not a shared object\n")
                                   << QStringLiteral("not a valid ELF");
}

void TestJournalPeople::patternsWithoutTheChartPlugin()
{
    QFETCH(QByteArray, pluginBytes);
    QFETCH(QString, reasonHas);
    const QString builtFolder = chartPluginFolder();
    const QString pluginName
        = QDir(builtFolder).entryList({QStringLiteral("*velmora_charts*")}, QDir::Files).value(0);
    QVERIFY2(!pluginName.isEmpty(), qPrintable(builtFolder));
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    if (!pluginBytes.isEmpty())
        QVERIFY(writeBytes(folder.filePath(pluginName), pluginBytes));
    setChartPluginFolder(folder.path());
    const auto restore = qScopeGuard([builtFolder] { setChartPluginFolder(builtFolder); });

    putReadings([](const Peek& peek) { return fillJournal(peek, 30, 4, QStringLiteral("2026-10-10"), 24); });
    JournalWindow* journal = openJournal();
    QVERIFY(journal);
    ReadingFixture::click(journal, "cmdPatterns");
    PatternsWindow* patterns = journal->patternsWindow();
    QVERIFY(patterns && QTest::qWaitForWindowExposed(patterns));

    // The figures are all there, in the tables.
    auto* table = patterns->findChild<QTableWidget*>("tbl_cards");
    QVERIFY(table && table->rowCount() > 0);
    QCOMPARE(
        QStringLiteral("%1:%2").arg(tarotCardIndex(table->item(0, 0)->text())).arg(table->item(0, 1)->text()),
        mostFrequentBySql(QStringLiteral("1")));
    // Each chart's place says why there is no chart, and where the figures are.
    for (const char* name : {"cht_cards", "cht_suits", "cht_kinds", "cht_months"}) {
        auto* place = patterns->findChild<QLabel*>(name);
        QVERIFY2(place, name);
        QVERIFY2(
            place->text().contains(QStringLiteral("chart plugin did not load")), qPrintable(place->text()));
        // Qt's reason, with the file it is about, for the user to mend the installation.
        QVERIFY2(place->text().contains(reasonHas), qPrintable(place->text()));
        QVERIFY2(place->text().contains(QDir(folder.path()).filePath(pluginName)), qPrintable(place->text()));
        QVERIFY2(place->text().contains(QStringLiteral("The table beside it holds every figure")),
            qPrintable(place->text()));
    }
    // A scheme change leaves the places as they are.
    patterns->setPalette(QPalette(Qt::black));
    QVERIFY(patterns->findChild<QLabel*>("cht_cards"));
    patterns->close();

    // With the plugin back, the next window has its charts.
    setChartPluginFolder(builtFolder);
    ReadingFixture::click(journal, "cmdPatterns");
    patterns = journal->patternsWindow();
    QVERIFY(patterns && QTest::qWaitForWindowExposed(patterns));
    QCOMPARE(mostFrequentShown(patterns), mostFrequentBySql(QStringLiteral("1")));
}

void TestJournalPeople::copiesFromTheWindow()
{
    putReadings([](const Peek& peek) {
        return insertReadings(peek,
            {
                {1, QStringLiteral("2026-12-01T10:00:00Z"), QStringLiteral("Ann Lee"), 5,
                    QStringLiteral("March"), 1980, {0, 1, 2, 3, 4, 5, 6, 7, 8}, false,
                    QStringLiteral("Before")},
                {2, QStringLiteral("2026-12-03T10:00:00Z"), QStringLiteral("Bea Lind"), 2,
                    QStringLiteral("June"), 1985, {9, 10, 12, 13, 14, 15, 16, 17, 18}, true, {}},
            });
    });
    QTemporaryDir documents;
    JournalWindow* journal = openJournal();
    QVERIFY(journal);
    journal->selectReading(1);

    // A note being written goes into the export.
    activate(journal);
    auto* note = journal->findChild<QPlainTextEdit*>("txtNote");
    note->setFocus();
    note->moveCursor(QTextCursor::End);
    QTest::keyClicks(note, QStringLiteral(", and after"));
    const QString csv = documents.filePath(QStringLiteral("readings.csv"));
    FileDialog::setNextFileName(csv);
    MessageBox::setNextAnswer(QMessageBox::Ok);
    ReadingFixture::click(journal, "cmdExport");
    QList<MessageBox::Shown> shown = MessageBox::takeShown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().icon, QMessageBox::Information);
    QCOMPARE(shown.first().text,
        QStringLiteral("2 readings of the journal exported to %1.").arg(QDir::toNativeSeparators(csv)));
    QVERIFY(fileBytes(csv).contains("Velmora,\"Before, and after\"\r\n"));

    // An ending that is neither is refused, and nothing is written.
    FileDialog::setNextFileName(documents.filePath(QStringLiteral("readings.txt")));
    MessageBox::setNextAnswer(QMessageBox::Ok);
    ReadingFixture::click(journal, "cmdExport");
    shown = MessageBox::takeShown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().icon, QMessageBox::Critical);
    QVERIFY2(shown.first().text.contains(QLatin1String(".csv"))
            && shown.first().text.contains(QLatin1String(".json")),
        qPrintable(shown.first().text));
    QVERIFY(!QFileInfo::exists(documents.filePath(QStringLiteral("readings.txt"))));

    // Back Up…: a private copy.
    const QString backup = documents.filePath(QStringLiteral("journal backup.sqlite"));
    FileDialog::setNextFileName(backup);
    MessageBox::setNextAnswer(QMessageBox::Ok);
    ReadingFixture::click(journal, "cmdBackUp");
    QCOMPARE(MessageBox::takeShown().size(), 1);
    QCOMPARE(modeOf(backup), 0600);

    // A reading kept after the backup, then Restore…: the backup's two readings again, the
    // journal as it was kept beside it.
    ResultWindow* result = m_reading.startReading(QStringLiteral("Cy Moor"));
    QVERIFY(result);
    NoteDialog::setNextNote({});
    result->findChild<QAction*>("mnuKeep")->trigger();
    QCOMPARE(listedNames(journal).size(), 3);
    FileDialog::setNextFileName(backup);
    MessageBox::setNextAnswer(QMessageBox::Yes);
    MessageBox::setNextAnswer(QMessageBox::Ok);
    ReadingFixture::click(journal, "cmdRestore");
    shown = MessageBox::takeShown();
    QCOMPARE(shown.size(), 2);
    QVERIFY2(
        shown.at(0).text.contains(QLatin1String("which holds 2 readings")), qPrintable(shown.at(0).text));
    const QString aside = journalFile() + QStringLiteral(".before-restore-")
        + m_reading.clock.now().toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    QVERIFY2(shown.at(1).text.contains(QDir::toNativeSeparators(aside)), qPrintable(shown.at(1).text));
    QCOMPARE(listedNames(journal), (QStringList{"Bea Lind", "Ann Lee"}));
    QCOMPARE(people(journal), (QStringList{"Everyone|2", "Ann Lee|1", "Bea Lind|1"}));
    QCOMPARE(Peek(aside).value(QStringLiteral("SELECT count(*) FROM readings")), QStringLiteral("3"));

    // A file that fails a check changes nothing, and the message names the check.
    const QString notes = documents.filePath(QStringLiteral("notes.sqlite"));
    QVERIFY(writeBytes(notes, QByteArray("not a journal\n").repeated(100)));
    FileDialog::setNextFileName(notes);
    MessageBox::setNextAnswer(QMessageBox::Ok);
    ReadingFixture::click(journal, "cmdRestore");
    shown = MessageBox::takeShown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().icon, QMessageBox::Critical);
    QVERIFY2(shown.first().text.contains(QLatin1String("it is not a Velmora journal")),
        qPrintable(shown.first().text));
    QCOMPARE(listedNames(journal), (QStringList{"Bea Lind", "Ann Lee"}));
}

VELMORA_GUI_TEST_MAIN(TestJournalPeople)
#include "test_journal_people.moc"
