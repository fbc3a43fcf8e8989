/*
 * Tests the dialog that lets a user enter their own cards for the numerology spread's positions,
 * and what the reading does with those cards afterwards. Each test starts an application flow
 * whose random generator holds a fixed draw, and cleanup fails the test if any queued dialog
 * answer was never used. Some tests build the dialog directly from the spread's meanings and a
 * starting list of cards. Others reach it through the result window's spread page, either by
 * keyboard or through queued answers. The effects are checked in the flow's state, the spread
 * frames' accessible names, the report text, an exported PDF and the journal's cards column.
 */
#include "TestMain.h"
#include "journal/JournalListModel.h"
#include "support/ReadingFixture.h"
#include "support/WindowKeys.h"
#include "tables/CardNames.h"
#include "tables/SpreadCatalogue.h"
#include "tables/TarotDeck.h"
#include "ui/journal/JournalWindow.h"
#include "ui/result/OwnCardsDialog.h"
#include "ui/result/SpreadPage.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>

using namespace velmora;

namespace {

QStringList meanings()
{
    // Each position's meaning, in position order; accessible descriptions are compared against
    // entry position-1, because positions count from 1.
    return builtInSpreadCatalogue().value(numerologySpreadSlot).positions;
}

QString nameOf(int card)
{
    // Expected texts are built from the same name table the code under test uses, so the tests do
    // not repeat card names.
    return tarotCardName(card).toString();
}

// The key that settles what was typed into a position.
enum class Settle { Return, DownReturn, Tab };

} // namespace

// Registering the enum lets it serve as a QTest data column, through addColumn<Settle> and QFETCH.
Q_DECLARE_METATYPE(Settle)

// "Enter Your Own Cards…": the type-ahead choice of each position, the mark of a card chosen twice,
// and the cards entered becoming the reading's spread: shown, kept with their origin, reopened and
// exported; Draw Again going back to Velmora's draw.
class TestOwnCards : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void typeAhead_data();
    void typeAhead();
    void cardChosenTwiceIsMarked();
    void enteredByKeyboardKeptReopenedExported();
    void drawAgainReturnsToVelmorasDraw();
    void cancelChangesNothing();

private:
    // Types into the position that has the keyboard and settles it as a keyboard user would.
    static void typeAndSettle(OwnCardsDialog* dialog, int position, const QString& typed, Settle settle)
    {
        // The box has the keyboard and hands the keys to its line.
        QComboBox* edit = dialog->cardChoice(position);
        // Checking focus first means a run of positions also proves the keyboard reached each one
        // in turn; a failed check returns from this helper at once.
        QCOMPARE(QApplication::focusWidget(), edit);
        QTest::keyClicks(edit, typed);
        // The popup is fetched after typing because the completer decides from the typed text
        // whether to show it; a key goes to the popup when it is showing and otherwise to the box,
        // as it would for a real user.
        QAbstractItemView* popup = dialog->cardChoice(position)->completer()->popup();
        switch (settle) {
        case Settle::Return:
            QTest::keyClick(popup->isVisible() ? static_cast<QWidget*>(popup) : edit, Qt::Key_Return);
            break;
        case Settle::DownReturn:
            // Down followed by Return needs the list to be showing, so the helper fails rather
            // than sending keys into the box.
            QVERIFY(popup->isVisible());
            QTest::keyClick(popup, Qt::Key_Down);
            QTest::keyClick(popup, Qt::Key_Return);
            break;
        case Settle::Tab:
            QTest::keyClick(popup->isVisible() ? static_cast<QWidget*>(popup) : edit, Qt::Key_Tab);
            break;
        }
    }
    // Moves the keyboard on to the next position, unless Tab already did.
    static void nextPosition(OwnCardsDialog* dialog, int position)
    {
        // Settling with Tab has already moved focus off the box, so Tab is sent only when focus is
        // still there, for example after Return.
        if (QApplication::focusWidget() == dialog->cardChoice(position))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    static QStringList frameNames(ResultWindow* result)
    {
        QStringList names;
        // The comparison with expectedFrames also requires frameCount to equal the number of
        // cards, nine here.
        for (int k = 0; k < SpreadPage::frameCount; ++k)
            names.append(result->spreadPage()->gridFrame(k)->accessibleName());
        return names;
    }
    static QStringList expectedFrames(const QList<qint16>& cards)
    {
        QStringList names;
        for (int k = 0; k < cards.size(); ++k)
            names.append(QStringLiteral("Position %1: %2").arg(k + 1).arg(nameOf(cards.at(k))));
        return names;
    }
    ResultWindow* readingOnTheSpreadPage()
    {
        // A failed start gives null, so the tab is switched only on a real window and callers
        // QVERIFY the result.
        ResultWindow* result = m_reading.startReading();
        if (result)
            result->tabStrip()->setCurrentIndex(ResultWindow::SpreadTab);
        return result;
    }

    ReadingFixture m_reading;
    // Points at the fixture's flow, which the fixture owns; it is cleared in cleanup so no test
    // uses a finished flow.
    ApplicationFlow* m_flow = nullptr;
};

void TestOwnCards::init()
{
    // The draw values are set before the flow starts, so the first spread is known in advance.
    m_reading.random.setValues(ReadingFixture::fixedDraw());
    m_flow = m_reading.startFlow();
    QVERIFY(m_flow->mainForm());
}

void TestOwnCards::cleanup()
{
    // Answers left queued by setNextCards or setNextCancel mean a test expected a dialog that
    // never came.
    QVERIFY2(!OwnCardsDialog::hasPendingAnswers(), "cards queued for a dialog that never opened");
    QVERIFY2(!MessageBox::hasPendingAnswers(), "a question the test answered was never asked");
    m_reading.finish();
    m_flow = nullptr;
}

void TestOwnCards::typeAhead_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Settle>("settle");
    QTest::addColumn<int>("card"); // -1: the position holds none
    QTest::addColumn<QString>("mark");
    // Reused by the two rows that reach the same card with the words typed in a different order.
    const int queenOfSwords = cardIndexNamed(u"Queen of Swords");
    // clang-format off
    QTest::newRow("words in any order, the first found taken by Return") << "sw qu" << Settle::Return << queenOfSwords << "";
    QTest::newRow("taken from the list with Down and Return") << "qu sw" << Settle::DownReturn << queenOfSwords << "";
    QTest::newRow("one card found, Tab takes it") << "king pent" << Settle::Tab << cardIndexNamed(u"King of Pentacles") << "";
    QTest::newRow("Judgment is Judgement") << "JUDGMENT" << Settle::Tab << cardIndexNamed(u"Judgement") << "";
    QTest::newRow("the first of several found by Return") << "ace" << Settle::Return << cardIndexNamed(u"Ace of Wands") << "";
    // "ace" matches several cards: Return takes the first one found (previous row), while Tab
    // leaves the position empty.
    QTest::newRow("several found, Tab chooses none") << "ace" << Settle::Tab << -1 << "";
    QTest::newRow("no such card") << "queen of stars" << Settle::Tab << -1 << "No card is named \"queen of stars\".";
    // clang-format on
}

void TestOwnCards::typeAhead()
{
    QFETCH(QString, typed);
    QFETCH(Settle, settle);
    QFETCH(int, card);
    QFETCH(QString, mark);
    // No starting cards, so every position begins empty and OK must stay disabled after only one
    // is filled.
    OwnCardsDialog dialog(meanings(), {});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    activate(&dialog);

    typeAndSettle(&dialog, 1, typed, settle);
    // cards() is indexed from 0, so position 1 is its first element, and -1 becomes the empty
    // value.
    QCOMPARE(dialog.cards().constFirst(), qint16(card));
    QCOMPARE(dialog.twiceMark(1)->text(), mark);
    if (card >= 0) {
        QCOMPARE(dialog.cardChoice(1)->currentText(), nameOf(card));
        // The card's picture beside it, named for a screen reader.
        QCOMPARE(dialog.cardPicture(1)->accessibleName(), nameOf(card));
        QVERIFY(!dialog.cardPicture(1)->accessibleDescription().isEmpty());
    } else {
        QCOMPARE(dialog.cardPicture(1)->accessibleName(), QStringLiteral("No card chosen"));
        // What was typed stays, to be gone on with.
        QCOMPARE(dialog.cardChoice(1)->currentText(), typed);
    }
    // Eight positions are still empty, so OK cannot be pressed whatever was typed.
    QVERIFY(!dialog.okButton()->isEnabled());
}

void TestOwnCards::cardChosenTwiceIsMarked()
{
    // Eight different cards and The Fool twice, in positions 2 and 7.
    const QList<qint16> cards{5, 0, 21, 33, 47, 60, 0, 70, 12};
    OwnCardsDialog dialog(meanings(), cards);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // A card chosen twice keeps OK disabled even though all nine positions hold a card.
    QVERIFY(!dialog.okButton()->isEnabled());
    // Each pair is checked both ways, because the mark of each position names the other position.
    for (const auto& [position, other] : {std::pair{2, 7}, std::pair{7, 2}}) {
        const QString mark = QStringLiteral("The Fool is chosen for position %1 as well.").arg(other);
        QCOMPARE(dialog.twiceMark(position)->text(), mark);
        QVERIFY(dialog.twiceMark(position)->isVisible());
        // In the words a screen reader gives with the position, after its meaning.
        QCOMPARE(dialog.cardChoice(position)->accessibleName(), QStringLiteral("Position %1").arg(position));
        QCOMPARE(
            dialog.cardChoice(position)->accessibleDescription(), meanings().at(position - 1) + u' ' + mark);
    }
    QVERIFY(dialog.summary()->text().contains(QStringLiteral("two positions")));
    for (int position : {1, 3, 4, 5, 6, 8, 9}) {
        QVERIFY(dialog.twiceMark(position)->text().isEmpty());
        QCOMPARE(dialog.cardChoice(position)->accessibleDescription(), meanings().at(position - 1));
    }

    // Another card for position 7 clears both marks, and OK takes the nine.
    activate(&dialog);
    dialog.cardChoice(7)->setFocus();
    // Selecting the whole text makes the typed letters replace The Fool instead of being added to
    // it.
    dialog.cardChoice(7)->lineEdit()->selectAll();
    typeAndSettle(&dialog, 7, QStringLiteral("hermit"), Settle::Return);
    QVERIFY(dialog.twiceMark(2)->text().isEmpty());
    QVERIFY(dialog.twiceMark(7)->text().isEmpty());
    QCOMPARE(dialog.cardChoice(2)->accessibleDescription(), meanings().at(1));
    QVERIFY(dialog.okButton()->isEnabled());
    // Position 7 is element 6; the Fool left in position 2 is now unique, so both marks clear.
    QCOMPARE(dialog.cards().at(6), qint16(cardIndexNamed(u"The Hermit")));
}

void TestOwnCards::enteredByKeyboardKeptReopenedExported()
{
    ResultWindow* result = readingOnTheSpreadPage();
    QVERIFY(result);
    activate(result);
    QPushButton* ownCards = result->spreadPage()->ownCardsButton();
    // The ampersand marks the mnemonic letter, O.
    QCOMPARE(ownCards->text(), QStringLiteral("Enter Your &Own Cards…"));
    ownCards->setFocus();
    // Space on a focused push button clicks it, so the dialog is opened by keyboard alone; it is
    // then found as the active modal widget.
    QTest::keyClick(ownCards, Qt::Key_Space);
    auto* dialog = qobject_cast<OwnCardsDialog*>(QApplication::activeModalWidget());
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    activate(dialog);

    // Nine positions by keyboard alone, each settled in one of the ways a user would.
    const QList<std::tuple<QString, Settle, QString>> typing{{"qu sw", Settle::DownReturn, "Queen of Swords"},
        {"judgment", Settle::Return, "Judgement"}, {"str", Settle::Return, "Strength"},
        {"ace cu", Settle::Tab, "Ace of Cups"}, {"the fool", Settle::Tab, "The Fool"},
        {"KING PENT", Settle::Return, "King of Pentacles"}, {"tower", Settle::Tab, "The Tower"},
        {"two wa", Settle::Return, "Two of Wands"}, {"star", Settle::Return, "The Star"}};
    QList<qint16> entered;
    for (int k = 0; k < typing.size(); ++k) {
        const auto& [typed, settle, name] = typing.at(k);
        typeAndSettle(dialog, k + 1, typed, settle);
        QCOMPARE(dialog->cardChoice(k + 1)->currentText(), name);
        entered.append(qint16(cardIndexNamed(name)));
        // OK turns on only when the ninth card (k == 8) is settled.
        QCOMPARE(dialog->okButton()->isEnabled(), k == 8);
        if (k < 8)
            nextPosition(dialog, k + 1);
    }
    QCOMPARE(dialog->cards(), entered);
    // Tab leads on to OK, and Space presses it.
    for (int tabs = 0; tabs < 3 && QApplication::focusWidget() != dialog->okButton(); ++tabs)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), dialog->okButton());
    QTest::keyClick(dialog->okButton(), Qt::Key_Space);
    // Runs the deferred deletion of the closed dialog, so the next check sees no modal widget.
    ReadingFixture::flushDeletes();
    QVERIFY(!QApplication::activeModalWidget());

    // The spread page and the reading follow the cards; nothing else of the reading changed.
    QCOMPARE(m_flow->state().spread.cards, entered);
    QCOMPARE(m_flow->state().spread.origin, SpreadOrigin::enteredByHand);
    QCOMPARE(m_flow->state().current.lifePathNumber, qint16(8));
    QCOMPARE(frameNames(result), expectedFrames(entered));
    QVERIFY(result->spreadPage()->textBox()->toPlainText().contains(QStringLiteral("Queen of Swords")));

    // The report says the same, and exports.
    ReportWindow* report = m_reading.openReport();
    QVERIFY(report);
    const QString reportText = report->findChild<QTextEdit*>(QStringLiteral("RTB"))->toPlainText();
    // Each search starts where the previous position was found, so the positions must appear in
    // order, and each card name must follow its own position.
    qsizetype at = 0;
    for (int k = 0; k < 9; ++k) {
        at = reportText.indexOf(QStringLiteral("Position %1:").arg(k + 1), at);
        const qsizetype card = reportText.indexOf(QStringLiteral("Card Name:"), at);
        QVERIFY2(at >= 0 && card >= 0, qPrintable(QStringLiteral("no position %1 in the report").arg(k + 1)));
        // Adding 10 skips the length of "Card Name:" to reach the name itself.
        QVERIFY2(reportText.sliced(card + 10).trimmed().startsWith(nameOf(entered.at(k))),
            qPrintable(QStringLiteral("position %1 is not %2").arg(k + 1).arg(nameOf(entered.at(k)))));
    }
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("own.pdf"));
    // Queues the path the export's file dialog will return, so no real dialog opens.
    FileDialog::setNextFileName(pdf);
    ReadingFixture::click(report, "cmdExportPdf");
    QFile written(pdf);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // A PDF file begins with these five bytes.
    QCOMPARE(written.read(5), QByteArray("%PDF-"));
    report->close();
    ReadingFixture::flushDeletes();

    // Kept, the journal says the cards came by hand, in words.
    NoteDialog::setNextNote(QStringLiteral("my own deck"));
    activate(result);
    QTest::keySequence(result, QKeySequence(Qt::CTRL | Qt::Key_K));
    QTest::keySequence(result, QKeySequence(Qt::CTRL | Qt::Key_J));
    JournalWindow* journal = m_flow->journalWindow();
    QVERIFY(journal);
    const QModelIndex cardsCell = journal->model()->index(0, JournalListModel::CardsColumn);
    // The short cell text is "by hand"; the accessible role gives the full phrase.
    QCOMPARE(cardsCell.data().toString(), QStringLiteral("by hand"));
    QCOMPARE(cardsCell.data(Qt::AccessibleTextRole).toString(), QStringLiteral("Cards entered by hand"));
    QCOMPARE(journal->model()->headerData(JournalListModel::CardsColumn, Qt::Horizontal).toString(),
        QStringLiteral("Cards"));

    // Reopened, the same cards, still entered by hand; a reading drawn by Velmora says so.
    ReadingFixture::click(journal, "cmdOpen");
    ReadingFixture::flushDeletes();
    result = m_flow->resultWindow();
    QVERIFY(result && result->isVisible());
    QCOMPARE(m_flow->state().spread.cards, entered);
    QCOMPARE(m_flow->state().spread.origin, SpreadOrigin::enteredByHand);
    QCOMPARE(frameNames(result), expectedFrames(entered));
    // Draw Again replaces the reopened hand-entered cards, and the second keep uses an empty note.
    ReadingFixture::click(result, "cmdDrawAgain");
    NoteDialog::setNextNote(QString());
    activate(result);
    QTest::keySequence(result, QKeySequence(Qt::CTRL | Qt::Key_K));
    journal->refresh();
    // The later keep is row 0 and the hand-entered one has moved to row 1, so the journal shows
    // the newest reading first.
    QCOMPARE(journal->model()->index(0, JournalListModel::CardsColumn).data().toString(),
        QStringLiteral("Velmora"));
    QCOMPARE(journal->model()->index(1, JournalListModel::CardsColumn).data().toString(),
        QStringLiteral("by hand"));
}

void TestOwnCards::drawAgainReturnsToVelmorasDraw()
{
    ResultWindow* result = readingOnTheSpreadPage();
    QVERIFY(result);
    const QList<qint16> entered{8, 0, 30, 34, 36, 20, 77, 50, 64};
    // The queued cards answer the dialog as soon as cmdOwnCards opens it.
    OwnCardsDialog::setNextCards(entered);
    ReadingFixture::click(result, "cmdOwnCards");
    QCOMPARE(m_flow->state().spread.cards, entered);

    // Draw Again: a new draw of Velmora's, from the generator, shown at once.
    m_reading.random.setValues({0.5f, 0.01f, 0.02f, 0.04f, 0.06f, 0.08f, 0.1f, 0.12f, 0.14f});
    ReadingFixture::click(result, "cmdDrawAgain");
    const QList<qint16> drawn = m_flow->state().spread.cards;
    QCOMPARE(m_flow->state().spread.origin, SpreadOrigin::drawnByVelmora);
    QCOMPARE(drawn.constFirst(), qint16(39)); // floor(0.5 * 78)
    // The new draw must differ from what was entered, so Draw Again cannot simply keep the
    // hand-entered spread.
    QVERIFY(drawn != entered);
    QCOMPARE(frameNames(result), expectedFrames(drawn));
    // Only the spread changes; the person of the reading stays.
    QCOMPARE(m_flow->state().current.name, QStringLiteral("Ann Lee"));
}

void TestOwnCards::cancelChangesNothing()
{
    ResultWindow* result = readingOnTheSpreadPage();
    QVERIFY(result);
    // A copy taken before the dialog opens, so the comparisons see the state as it was.
    const ReadingState before = m_flow->state();
    OwnCardsDialog::setNextCancel();
    ReadingFixture::click(result, "cmdOwnCards");
    QCOMPARE(m_flow->state().spread.cards, before.spread.cards);
    QCOMPARE(m_flow->state().spread.origin, SpreadOrigin::drawnByVelmora);
    QCOMPARE(frameNames(result), expectedFrames(before.spread.cards));
}

VELMORA_GUI_TEST_MAIN(TestOwnCards)
#include "test_own_cards.moc"
