#include "TestMain.h"
#include "app/ApplicationFlow.h"
#include "files/Scrambler.h"
#include "links/WebLinks.h"
#include "support/ReadingFixture.h"
#include "support/UrlCatcher.h"
#include "ui/about/AboutBox.h"
#include "ui/form/MainForm.h"
#include "ui/report/ReportWindow.h"
#include "ui/result/ResultWindow.h"
#include "ui/widgets/LinkLabel.h"
#include "ui/widgets/MessageBox.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>

using namespace velmora;

// Every web link of the windows - menu items and underlined labels - and the pages they lead
// to, as the desktop receives them; and the start-up reminder that offers the download page.
class TestWebLinks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void linksOpenTheirPage_data();
    void linksOpenTheirPage();
    void noLinkLeftOut_data();
    void noLinkLeftOut();
    void reminderAtStartUp_data();
    void reminderAtStartUp();

private:
    QWidget* openWindow(const QString& name);
    static QUrl page(const QString& key)
    {
        return QUrl(
            QStringLiteral("https://") + siteAddress() + QStringLiteral("/velmora/ssd.php?page=") + key);
    }
    static QString settingsPath()
    {
        return QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(QStringLiteral("Velmora/Velmora.ini"));
    }

    UrlCatcher m_urls;
    QWidget* m_window = nullptr;
    // The report window needs a reading, so it opens the way the user opens it.
    ReadingFixture m_reading;
};

namespace {

// What a row of the table is about: a menu item (with the text it shows) or a label.
struct Link
{
    const char* window;
    const char* control;
    const char* menuText; // nullptr for a label
    const char* pageKey;
    bool visible;
};

const QList<Link> links{
    {"frmMain", "Label14", nullptr, "home-page", true},
    {"frmMain", "Label3", nullptr, "home-page", true},
    {"frmMain", "lblCobrand", nullptr, "co-brand", true},
    {"frmMain", "lblFullBrand", nullptr, "fully-branded", true},
    {"frmMain", "mnuOnline", "&Online Help", "help-web-page", true},
    {"frmMain", "mnuVisit", "&Visit Us Online", "home-page", true},
    {"frmMain", "mnuUpdate", "Check for Software &Update", "download-web-page", true},
    {"frmMain", "mnuDonate", "&Donate", "donate", true},
    {"frmTarotNumerologyResult", "Label14", nullptr, "home-page", true},
    {"frmTarotNumerologyResult", "lblCobrand", nullptr, "co-brand", true},
    {"frmTarotNumerologyResult", "lblFullBrand", nullptr, "fully-branded", true},
    {"frmTarotNumerologyResult", "mnuOnline", "&Online Help", "help-web-page", true},
    {"frmTarotNumerologyResult", "mnuVisit", "&Visit Us Online", "home-page", true},
    {"frmTarotNumerologyResult", "mnuUpdate", "Check for Software &Update", "download-web-page", true},
    {"frmTarotNumerologyResult", "mnuDonate", "&Donate", "donate", true},
    {"frmTarotNumerologyResult", "mnuMakeMoney", "Make Money &Online", "fully-branded", false},
    {"frmAbout", "lblHomePage", nullptr, "home-page", true},
    {"frmAbout", "lblCoBrand", nullptr, "fully-branded", true},
    {"frmSave", "Label14", nullptr, "home-page", true},
    {"frmSave", "Label1", nullptr, "home-page", true},
    {"frmSave", "Label7", nullptr, "fully-branded", true},
};

// Menu items that lead elsewhere than the web.
const QStringList windowActions{QStringLiteral("mnuExit"), QStringLiteral("mnuBack"),
    QStringLiteral("mnuAbout"), QStringLiteral("mnuKeep"), QStringLiteral("mnuJournal")};

} // namespace

void TestWebLinks::init()
{
    m_urls.opened.clear();
    QFile::remove(settingsPath());
}

void TestWebLinks::cleanup()
{
    // A window of the flow goes with the flow.
    if (!m_reading.flow())
        delete m_window;
    m_window = nullptr;
    m_reading.finish();
}

QWidget* TestWebLinks::openWindow(const QString& name)
{
    if (name == QLatin1String("frmSave")) {
        m_reading.startFlow();
        if (!m_reading.startReading())
            qFatal("no reading opened");
        m_window = m_reading.openReport();
        if (!m_window || !QTest::qWaitForWindowExposed(m_window))
            qFatal("the report window never showed");
        return m_window;
    }
    if (name == QLatin1String("frmMain"))
        m_window = new MainForm;
    else if (name == QLatin1String("frmTarotNumerologyResult"))
        m_window = new ResultWindow;
    else
        m_window = new AboutBox;
    m_window->setAttribute(Qt::WA_DeleteOnClose, false);
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window))
        qFatal("%s never showed", qPrintable(name));
    if (m_window->objectName() != name)
        qFatal("%s opened as %s", qPrintable(name), qPrintable(m_window->objectName()));
    return m_window;
}

void TestWebLinks::linksOpenTheirPage_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("menuText");
    QTest::addColumn<QString>("pageKey");
    QTest::addColumn<bool>("visible");
    // clang-format off
    for (const Link& link : links) {
        QTest::addRow("%s %s", link.window, link.control) << link.window << link.control << link.menuText << link.pageKey << link.visible;
        // clang-format on
    }
}

void TestWebLinks::linksOpenTheirPage()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, menuText);
    QFETCH(QString, pageKey);
    QFETCH(bool, visible);

    QWidget* shown = openWindow(window);
    if (menuText.isEmpty()) {
        auto* label = shown->findChild<LinkLabel*>(control);
        QVERIFY(label);
        QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(label->font().underline());
        // Two of the labels share one place; only the one in front is shown, and clicked.
        label->bringToFront();
        QVERIFY(label->isVisible());
        QTest::mouseClick(label, Qt::LeftButton);
    } else {
        auto* item = shown->findChild<QAction*>(control);
        QVERIFY(item);
        QCOMPARE(item->text(), menuText);
        QCOMPARE(item->isVisible(), visible);
        if (visible)
            QVERIFY(item->isEnabled());
        // The item sits in the menu bar or in one of its menus.
        const auto* bar = shown->findChild<QMenuBar*>();
        QVERIFY(bar);
        bool inMenus = bar->actions().contains(item);
        for (const QMenu* menu : bar->findChildren<QMenu*>())
            inMenus = inMenus || menu->actions().contains(item);
        QVERIFY(inMenus);
        item->trigger();
    }
    QCOMPARE(m_urls.opened, QList<QUrl>{page(pageKey)});
}

void TestWebLinks::noLinkLeftOut_data()
{
    QTest::addColumn<QString>("window");
    // clang-format off
    QTest::newRow("frmMain") << "frmMain";
    QTest::newRow("frmTarotNumerologyResult") << "frmTarotNumerologyResult";
    QTest::newRow("frmAbout") << "frmAbout";
    QTest::newRow("frmSave") << "frmSave";
    // clang-format on
}

void TestWebLinks::noLinkLeftOut()
{
    QFETCH(QString, window);
    QStringList expected;
    for (const Link& link : links) {
        if (window == QLatin1String(link.window))
            expected << QLatin1String(link.control);
    }
    QWidget* shown = openWindow(window);
    QStringList found;
    for (const LinkLabel* label : shown->findChildren<LinkLabel*>())
        found << label->objectName();
    for (const QAction* item : shown->findChildren<QAction*>()) {
        if (!item->menu() && !item->isSeparator() && !windowActions.contains(item->objectName()))
            found << item->objectName();
    }
    expected.sort();
    found.sort();
    QCOMPARE(found, expected);

    // Of the result window's items only the money-making offer is hidden.
    if (const QMenuBar* bar = shown->findChild<QMenuBar*>()) {
        QStringList barItems;
        for (const QAction* item : bar->actions()) {
            if (item->isVisible())
                barItems << item->text();
        }
        // The details form chooses the deck as well.
        const QStringList menus = window == QLatin1String("frmMain")
            ? QStringList{"&File", "D&eck", "&Help", "&Donate"}
            : QStringList{"&File", "&Help", "&Donate"};
        QCOMPARE(barItems, menus);
    }
}

void TestWebLinks::reminderAtStartUp_data()
{
    QTest::addColumn<int>("daysAgo"); // -1: nothing stored yet
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("asks");

    // clang-format off
    QTest::newRow("first run") << -1 << true << false;
    QTest::newRow("14 days ago") << 14 << true << false;
    QTest::newRow("20 days ago, Yes") << 20 << true << true;
    QTest::newRow("20 days ago, No") << 20 << false << true;
    // clang-format on
}

void TestWebLinks::reminderAtStartUp()
{
    QFETCH(int, daysAgo);
    QFETCH(bool, yes);
    QFETCH(bool, asks);

    FakeClock clock;
    ScriptedGenerator random({0.0f});
    const QString key = QStringLiteral("Settings/") + scrambleText(QStringLiteral("Duration"));
    const QString stale = clock.now().addDays(-daysAgo).toString(Qt::ISODate);
    if (daysAgo >= 0) {
        QSettings settings(settingsPath(), QSettings::IniFormat);
        settings.setValue(key, scrambleText(stale));
    }

    // An answer is always waiting, so that a question asked by mistake cannot block the test.
    MessageBox::setNextAnswer(yes ? QMessageBox::Yes : QMessageBox::No);
    ApplicationFlow flow(clock, random);
    flow.start();
    QVERIFY(flow.mainForm() && flow.mainForm()->isVisible());

    const QList<MessageBox::Shown> shown = MessageBox::takeShown();
    QCOMPARE(shown.size(), asks ? 1 : 0);
    if (asks) {
        QCOMPARE(shown.first().text,
            QStringLiteral("There maybe an update to this software available\r"
                           "Do you want to check for an update?"));
        QCOMPARE(shown.first().icon, QMessageBox::Information);
        QCOMPARE(shown.first().title, QStringLiteral("Velmora"));
    }
    QCOMPARE(
        m_urls.opened, asks && yes ? QList<QUrl>{page(QStringLiteral("download-web-page"))} : QList<QUrl>{});

    // The user's own settings file holds today's date after a first run or a question, and the
    // old one otherwise.
    const QSettings settings(settingsPath(), QSettings::IniFormat);
    const QString now = clock.now().toString(Qt::ISODate);
    QCOMPARE(unscrambleText(settings.value(key).toString()), daysAgo < 0 || asks ? now : stale);
}

VELMORA_GUI_TEST_MAIN(TestWebLinks)
#include "test_web_links.moc"
