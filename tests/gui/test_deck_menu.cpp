#include "TestMain.h"
#include "deck/DeckChoice.h"
#include "deck/DeckFolder.h"
#include "platform/Settings.h"
#include "support/DeckFolders.h"
#include "support/ReadingFixture.h"
#include "tables/CardNames.h"
#include "tables/CardPictures.h"
#include "ui/result/SpreadPage.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTabBar>

using namespace velmora;
using namespace deckfolders;

// The Deck menu of the details form: the decks installed, by name, one of them chosen; the pictures
// of a reading following the choice; the choice kept in the settings for the next start; and a
// damaged deck's faults told once for each choice, naming the files.
class TestDeckMenu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void chosenDeckShownAndRemembered();
    void damagedDeckToldOnceForEachChoice();

private:
    // The Deck menu as the user opens it: its actions, filled as it shows.
    static QList<QAction*> openDeckMenu(MainForm* form)
    {
        auto* menu = form->findChild<QMenu*>(QStringLiteral("mnuDeck"));
        if (!menu)
            return {};
        Q_EMIT menu->aboutToShow();
        return menu->actions();
    }
    static QAction* deckAction(MainForm* form, const QString& id)
    {
        for (QAction* action : openDeckMenu(form)) {
            if (action->objectName() == QStringLiteral("mnuDeck_") + id)
                return action;
        }
        return nullptr;
    }
    static QString keptDeck() { return openSettings()->value(settingsName::chosenDeck).toString(); }
    static QColor middleOf(const QLabel* label)
    {
        const QImage image = label->pixmap().toImage();
        return QColor(image.pixel(image.width() / 2, image.height() / 2));
    }

    QString m_decks; // tarot/decks in the test's data folder
    ReadingFixture m_reading;
    ApplicationFlow* m_flow = nullptr;
};

void TestDeckMenu::initTestCase()
{
    m_decks = deckLibraryFolders().constFirst();
    QVERIFY2(m_decks.startsWith(qEnvironmentVariable("XDG_DATA_HOME")) || QStandardPaths::isTestModeEnabled(),
        "the decks must go into the test's own data folder");
    QVERIFY(DeckMaker(m_decks + QStringLiteral("/older")).writeDeck(majorArcanaNames(true)));
    // Damaged: The Fool's file missing, and the Ace of Cups a link out of the folder.
    const DeckMaker damaged(m_decks + QStringLiteral("/damaged"));
    QVERIFY(damaged.writeDeck());
    QVERIFY(damaged.remove(damaged.majorFile(QStringLiteral("00"))));
    QVERIFY(damaged.link(damaged.minorFile(QStringLiteral("cups"), QStringLiteral("ace")),
        m_decks + QStringLiteral("/older/")
            + damaged.minorFile(QStringLiteral("cups"), QStringLiteral("ace"))));
}

void TestDeckMenu::init()
{
    openSettings()->remove(settingsName::chosenDeck);
    QVERIFY(chooseDeck(builtInDeckId()));
    m_reading.random.setValues(ReadingFixture::fixedDraw());
    m_flow = m_reading.startFlow();
    QVERIFY(m_flow->mainForm());
}

void TestDeckMenu::cleanup()
{
    QVERIFY2(!MessageBox::hasPendingAnswers(), "a message the test answered was never shown");
    m_reading.finish();
    m_flow = nullptr;
    QVERIFY(chooseDeck(builtInDeckId()));
    openSettings()->remove(settingsName::chosenDeck);
}

void TestDeckMenu::chosenDeckShownAndRemembered()
{
    MainForm* form = m_flow->mainForm();
    QStringList names;
    for (QAction* action : openDeckMenu(form)) {
        QVERIFY(action->isCheckable());
        if (action->isChecked())
            names.append(u'*' + action->text());
        else
            names.append(action->text());
    }
    // The built-in deck first, chosen; then the folders by name.
    QCOMPARE(names, (QStringList{u'*' + builtInDeckName(), "Test Deck", "Test Deck"}));

    deckAction(form, QStringLiteral("older"))->trigger();
    QCOMPARE(chosenDeckId(), QStringLiteral("older"));
    QCOMPARE(keptDeck(), QStringLiteral("older"));
    QVERIFY(MessageBox::takeShown().isEmpty());
    QVERIFY(deckAction(form, QStringLiteral("older"))->isChecked());
    QVERIFY(!deckAction(form, builtInDeckId())->isChecked());

    // A reading's spread and number pages show the deck's pictures; Strength (11 in this deck's
    // older order) by its name.
    ResultWindow* result = m_reading.startReading();
    QVERIFY(result);
    const std::shared_ptr<DeckFolder> deck = DeckFolder::load(m_decks + QStringLiteral("/older"));
    const int strength = cardIndexNamed(u"Strength");
    QCOMPARE(deck->cardFile(strength), QStringLiteral("h100/major_arcana/11.png"));
    result->tabStrip()->setCurrentIndex(ResultWindow::SpreadTab);
    for (int k = 0; k < SpreadPage::frameCount; ++k) {
        const int card = m_flow->state().spread.cards.at(k);
        QCOMPARE(middleOf(result->spreadPage()->gridFrame(k)), colourOf(deck->cardFile(card)));
    }
    // Ann Lee's Life Path 8 shows Strength first.
    QCOMPARE(middleOf(result->lifePathPage()->cardPicture()), colourOf(deck->cardFile(strength)));

    // The next start finds the deck again.
    m_reading.finish();
    QVERIFY(chooseDeck(builtInDeckId()));
    m_flow = m_reading.startFlow();
    QCOMPARE(chosenDeckId(), QStringLiteral("older"));
    QVERIFY(deckAction(m_flow->mainForm(), QStringLiteral("older"))->isChecked());

    // Back to the built-in deck: the settings keep nothing, as before any choice.
    deckAction(m_flow->mainForm(), builtInDeckId())->trigger();
    QCOMPARE(chosenDeckId(), builtInDeckId());
    QVERIFY(!openSettings()->contains(settingsName::chosenDeck));
}

void TestDeckMenu::damagedDeckToldOnceForEachChoice()
{
    MainForm* form = m_flow->mainForm();
    MessageBox::setNextAnswer(QMessageBox::Ok);
    deckAction(form, QStringLiteral("damaged"))->trigger();
    QCOMPARE(chosenDeckId(), QStringLiteral("damaged"));
    QList<MessageBox::Shown> shown = MessageBox::takeShown();
    QCOMPARE(shown.size(), 1);
    QVERIFY2(
        shown.first().text.contains(QStringLiteral("h100/major_arcana/00")), qPrintable(shown.first().text));
    QVERIFY2(shown.first().text.contains(QStringLiteral("h100/minor_arcana/cups/ace.png")),
        qPrintable(shown.first().text));

    // A reading in it says nothing more: the cards it cannot show stand by their names.
    QVERIFY(m_reading.startReading());
    QVERIFY(MessageBox::takeShown().isEmpty());

    // Chosen again, it is told again.
    MainForm* again = m_reading.goBack();
    QVERIFY(again);
    MessageBox::setNextAnswer(QMessageBox::Ok);
    deckAction(again, QStringLiteral("damaged"))->trigger();
    QCOMPARE(MessageBox::takeShown().size(), 1);
}

VELMORA_GUI_TEST_MAIN(TestDeckMenu)
#include "test_deck_menu.moc"
