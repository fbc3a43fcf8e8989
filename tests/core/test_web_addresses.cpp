#include "TestMain.h"
#include "links/WebAddresses.h"
#include "links/WebLinks.h"

using namespace velmora;

// Which parts of a text are web addresses, and which addresses may be opened at all.
class TestWebAddresses : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void found_data();
    void found();
    void targets_data();
    void targets();
};

void TestWebAddresses::found_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("addresses");
    QTest::addColumn<QString>("site"); // the maker's site of the build; empty for this build's own
    // clang-format off
    QTest::newRow("www address in a sentence") << "Visit www.velmora.example now" << QStringList{"www.velmora.example"} << "";
    QTest::newRow("full stop ends the sentence, not the address") << "at www.velmora.example." << QStringList{"www.velmora.example"} << "";
    QTest::newRow("https with a path, in brackets") << "(https://velmora.example/a?b=1)" << QStringList{"https://velmora.example/a?b=1"} << "";
    QTest::newRow("two addresses") << "http://a.example and WWW.B.EXAMPLE" << QStringList{"http://a.example", "WWW.B.EXAMPLE"} << "";
    QTest::newRow("no address") << "Numerology Grid" << QStringList{} << "";
    // A scheme other than http or https, ftp here, makes nothing an address even with a familiar
    // host after it.
    QTest::newRow("another scheme is no address") << "ftp://velmora.example" << QStringList{} << "";
    // "www." begins an address only where a word begins.
    QTest::newRow("www inside a word") << "awww.velmora.example" << QStringList{} << "";
    QTest::newRow("www after a digit") << "3www.velmora.example" << QStringList{} << "";
    QTest::newRow("www after a letter beyond ASCII") << "éwww.velmora.example" << QStringList{} << "";
    QTest::newRow("www after a dot") << "mirror.www.velmora.example" << QStringList{} << "";
    QTest::newRow("www after a bracket") << "(www.velmora.example)" << QStringList{"www.velmora.example"} << "";
    QTest::newRow("www at the start of a line") << "www.velmora.example\nnext" << QStringList{"www.velmora.example"} << "";
    // The maker's site is an address wherever it stands as a word, with or without "www.".
    QTest::newRow("this build's site") << "Visit " + siteAddress() + " now" << QStringList{siteAddress()} << "";
    QTest::newRow("a site without www") << "Visit velmora.example now." << QStringList{"velmora.example"} << "velmora.example";
    QTest::newRow("a site without www, with a path") << "see velmora.example/velmora/ssd.php?page=help-web-page, then" << QStringList{"velmora.example/velmora/ssd.php?page=help-web-page"} << "velmora.example";
    QTest::newRow("a site without www, in capitals") << "VELMORA.EXAMPLE" << QStringList{"VELMORA.EXAMPLE"} << "velmora.example";
    // The site must stand as a whole host name: neither "notvelmora.example" nor
    // "velmora.examples" matches it.
    QTest::newRow("the site inside a longer host name") << "notvelmora.example and velmora.examples" << QStringList{} << "velmora.example";
    QTest::newRow("the site below another host") << "shop.velmora.example" << QStringList{} << "velmora.example";
    // The bare-site rule and the https rule both cover this text, yet only one address spanning
    // the whole URL comes back.
    QTest::newRow("the site in a full address is found once") << "https://velmora.example/x" << QStringList{"https://velmora.example/x"} << "velmora.example";
    // clang-format on
}

void TestWebAddresses::found()
{
    QFETCH(QString, text);
    QFETCH(QStringList, addresses);
    QFETCH(QString, site);
    QStringList shown;
    // The ternary picks the overload, so rows with an empty site exercise the default one.
    const QList<WebAddress> found = site.isEmpty() ? findWebAddresses(text) : findWebAddresses(text, site);
    for (const WebAddress& address : found) {
        QCOMPARE(text.mid(address.start, address.length), address.text);
        shown.append(address.text);
    }
    // Comparing whole lists checks order and count too, so a duplicate or a missed address fails.
    QCOMPARE(shown, addresses);
}

void TestWebAddresses::targets_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QUrl>("target");
    QTest::addColumn<QString>("site"); // as in found()
    // clang-format off
    QTest::newRow("www opens as https") << "www.velmora.example" << QUrl("https://www.velmora.example") << "";
    QTest::newRow("http stays http") << "http://velmora.example/x" << QUrl("http://velmora.example/x") << "";
    // An empty QUrl marks a refused link; this and the following rows cover other schemes, a
    // host-less http and empty text.
    QTest::newRow("file") << "file:///etc/passwd" << QUrl() << "";
    QTest::newRow("javascript") << "javascript:alert(1)" << QUrl() << "";
    QTest::newRow("ftp") << "ftp://velmora.example" << QUrl() << "";
    QTest::newRow("mailto") << "mailto:a@b.example" << QUrl() << "";
    QTest::newRow("http without a host") << "http:///x" << QUrl() << "";
    QTest::newRow("empty") << "" << QUrl() << "";
    // A bare site address gains https in the same way a www address does.
    QTest::newRow("the site without www opens as https") << "velmora.example/velmora/ssd.php?page=donate" << QUrl("https://velmora.example/velmora/ssd.php?page=donate") << "velmora.example";
    QTest::newRow("another bare host is not opened") << "shop.example/x" << QUrl() << "velmora.example";
    // Text that begins with the site's name but parses as a scheme before a colon is refused.
    QTest::newRow("the site's name as a scheme is not opened") << "velmora.example:alert(1)" << QUrl() << "velmora.example";
    // clang-format on
}

void TestWebAddresses::targets()
{
    QFETCH(QString, link);
    QFETCH(QUrl, target);
    QFETCH(QString, site);
    // The same overload choice as in found() applies here, driven by the site column.
    QCOMPARE(site.isEmpty() ? linkTarget(link) : linkTarget(link, site), target);
}

VELMORA_CORE_TEST_MAIN(TestWebAddresses)
#include "test_web_addresses.moc"
