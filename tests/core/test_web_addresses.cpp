#include "TestMain.h"
#include "links/WebAddresses.h"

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
    QTest::newRow("www address in a sentence")
        << "Visit www.velmora.example now" << QStringList{"www.velmora.example"};
    QTest::newRow("full stop ends the sentence, not the address")
        << "at www.velmora.example." << QStringList{"www.velmora.example"};
    QTest::newRow("https with a path, in brackets")
        << "(https://velmora.example/a?b=1)" << QStringList{"https://velmora.example/a?b=1"};
    QTest::newRow("two addresses") << "http://a.example and WWW.B.EXAMPLE"
                                   << QStringList{"http://a.example", "WWW.B.EXAMPLE"};
    QTest::newRow("no address") << "Numerology Grid" << QStringList{};
    QTest::newRow("another scheme is no address") << "ftp://velmora.example" << QStringList{};
}

void TestWebAddresses::found()
{
    QFETCH(QString, text);
    QFETCH(QStringList, addresses);
    QStringList shown;
    for (const WebAddress& address : findWebAddresses(text)) {
        QCOMPARE(text.mid(address.start, address.length), address.text);
        shown.append(address.text);
    }
    QCOMPARE(shown, addresses);
}

void TestWebAddresses::targets_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QUrl>("target");
    QTest::newRow("www opens as https") << "www.velmora.example" << QUrl("https://www.velmora.example");
    QTest::newRow("http stays http") << "http://velmora.example/x" << QUrl("http://velmora.example/x");
    QTest::newRow("file") << "file:///etc/passwd" << QUrl();
    QTest::newRow("javascript") << "javascript:alert(1)" << QUrl();
    QTest::newRow("ftp") << "ftp://velmora.example" << QUrl();
    QTest::newRow("mailto") << "mailto:a@b.example" << QUrl();
    QTest::newRow("http without a host") << "http:///x" << QUrl();
    QTest::newRow("empty") << "" << QUrl();
}

void TestWebAddresses::targets()
{
    QFETCH(QString, link);
    QFETCH(QUrl, target);
    QCOMPARE(linkTarget(link), target);
}

VELMORA_CORE_TEST_MAIN(TestWebAddresses)
#include "test_web_addresses.moc"
