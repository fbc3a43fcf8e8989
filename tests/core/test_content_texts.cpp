#include "TestMain.h"
#include "tables/ContentTexts.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

using namespace velmora;

// The long texts are written for this program; what is fixed about them (how each begins, how
// long it is, the shape of the spread catalogue) is recorded in tests/data/text_openings.json.
// These tests hold the built-in texts to that record.
class TestContentTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void identifiedTexts_data();
    void identifiedTexts();
    void cardSetMajorsShareDeckTexts_data();
    void cardSetMajorsShareDeckTexts();
    void catalogueSlots_data();
    void catalogueSlots();
    void catalogueFixedTexts();
    void everyTextIsPlainAndKnown();
    void missingKeyIsLoud();

private:
    QJsonObject m_record;
};

void TestContentTexts::initTestCase()
{
    QFile file(QStringLiteral(VELMORA_TEST_DATA_DIR "/text_openings.json"));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    m_record = QJsonDocument::fromJson(file.readAll()).object();
    QVERIFY(!m_record.value("texts").toObject().isEmpty());
}

void TestContentTexts::identifiedTexts_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonArray>("paragraphs");
    const QJsonObject texts = m_record.value("texts").toObject();
    for (auto it = texts.begin(); it != texts.end(); ++it) {
        const QJsonObject record = it.value().toObject();
        const QJsonArray paragraphs
            = record.contains("paragraphs") ? record.value("paragraphs").toArray() : QJsonArray{record};
        // clang-format off
        QTest::newRow(qPrintable(it.key())) << it.key() << paragraphs;
        // clang-format on
    }
}

void TestContentTexts::identifiedTexts()
{
    QFETCH(QString, key);
    QFETCH(QJsonArray, paragraphs);
    QVERIFY2(hasContentText(key), "missing");
    const QStringList parts = contentText(key).split(QStringLiteral("\r\n"));
    QCOMPARE(parts.size(), paragraphs.size());
    for (int i = 0; i < parts.size(); ++i) {
        const QJsonObject record = paragraphs.at(i).toObject();
        const QString begins = record.value("begins").toString();
        QVERIFY2(parts.at(i).startsWith(begins),
            qPrintable(QStringLiteral("paragraph %1 must begin with: %2").arg(i + 1).arg(begins)));
        QCOMPARE(parts.at(i).size(), record.value("length").toInt());
    }
    // A lone CR or LF would show as a broken line in the text boxes and the report.
    QCOMPARE(contentText(key).count(u'\r'), paragraphs.size() - 1);
    QCOMPARE(contentText(key).count(u'\n'), paragraphs.size() - 1);
}

// A Major Arcana card of a number's card set shows its deck description, so that text must also
// begin as the card set's record says.
void TestContentTexts::cardSetMajorsShareDeckTexts_data()
{
    QTest::addColumn<int>("deckIndex");
    QTest::addColumn<QString>("begins");
    QTest::addColumn<int>("length");
    for (const QJsonValue& value : m_record.value("cardSetMajors").toArray()) {
        const QJsonObject card = value.toObject();
        // clang-format off
        QTest::addRow("set %d position %d", card.value("number").toInt(), card.value("position").toInt()) << card.value("deckIndex").toInt() << card.value("begins").toString() << card.value("length").toInt();
        // clang-format on
    }
}

void TestContentTexts::cardSetMajorsShareDeckTexts()
{
    QFETCH(int, deckIndex);
    QFETCH(QString, begins);
    QFETCH(int, length);
    const QString text = contentText(QStringLiteral("deck.%1").arg(deckIndex));
    QVERIFY2(text.startsWith(begins), qPrintable(text));
    QCOMPARE(text.size(), length);
}

void TestContentTexts::catalogueSlots_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QJsonObject>("record");
    const QJsonObject catalogue = m_record.value("catalogue").toObject();
    // clang-format off
    for (auto it = catalogue.begin(); it != catalogue.end(); ++it)
        QTest::addRow("slot %s", qPrintable(it.key())) << it.key().toInt() << it.value().toObject();
    // clang-format on
}

void TestContentTexts::catalogueSlots()
{
    QFETCH(int, slot);
    QFETCH(QJsonObject, record);
    const QString prefix = QStringLiteral("spread.%1.").arg(slot);
    const int cardCount = record.value("cardCount").toInt();

    const QString description = contentText(prefix + "description");
    const QStringList parts = description.split(QStringLiteral("\r\n"));
    QVERIFY(description.startsWith(record.value("descriptionBegins").toString()));
    if (record.contains("instructionBegins")) {
        QCOMPARE(parts.size(), 2);
        QVERIFY2(
            parts.at(1).startsWith(record.value("instructionBegins").toString()), qPrintable(parts.at(1)));
    } else {
        QCOMPARE(parts.size(), 1);
    }

    for (int k = 0; k < cardCount; ++k) {
        const QString key = prefix + QStringLiteral("position.%1").arg(k);
        QVERIFY2(hasContentText(key), qPrintable(key));
        const QString text = contentText(key);
        const bool blankSlot = slot == 15;
        const bool emptyByDesign = blankSlot || (slot == 17 && k == 12) || (slot == 0 && k == 0);
        if (emptyByDesign) {
            QVERIFY2(text.isEmpty(), qPrintable(key));
            continue;
        }
        const QRegularExpression cardNumber(QStringLiteral("^Card %1(\\D|$)").arg(k + 1));
        QVERIFY2(cardNumber.match(text).hasMatch(), qPrintable(key + ": " + text));
        QVERIFY2(!text.contains(u'\n') && !text.contains(u'\r'), qPrintable(key));
        if (k == 0)
            QVERIFY2(text.startsWith(record.value("firstPositionBegins").toString()), qPrintable(text));
    }
    // The slot has exactly its card count of positions.
    QVERIFY(!hasContentText(prefix + QStringLiteral("position.%1").arg(cardCount)));
    if (slot == 15)
        QVERIFY(description.isEmpty());
}

void TestContentTexts::catalogueFixedTexts()
{
    const QJsonObject numerology = m_record.value("catalogue").toObject().value("14").toObject();
    QCOMPARE(contentText("spread.14.description"), numerology.value("description").toString());
    const QJsonArray positions = numerology.value("positions").toArray();
    for (int k = 0; k < positions.size(); ++k)
        QCOMPARE(contentText(QStringLiteral("spread.14.position.%1").arg(k)), positions.at(k).toString());

    const QString instruction
        = m_record.value("catalogue").toObject().value("4").toObject().value("instruction").toString();
    QCOMPARE(contentText("spread.4.description").split(QStringLiteral("\r\n")).value(1), instruction);
}

void TestContentTexts::everyTextIsPlainAndKnown()
{
    const QRegularExpression known(
        QStringLiteral("^(number\\.([1-9]|11|22)\\.(lifePath|destiny)|planet\\.(Sun|Moon|Jupiter|Mercury|"
                       "Venus|Neptune|Saturn|Pluto)"
                       "|deck\\.([0-9]|[1-6][0-9]|7[0-7])|cardset\\.[1-9]\\.[0-3]|spread\\.([0-9]|1[0-8])\\.("
                       "description|position\\.[0-9]+))$"));
    for (const QString& key : contentKeys()) {
        QVERIFY2(known.match(key).hasMatch(), qPrintable(QStringLiteral("unknown key %1").arg(key)));
        const QString text = contentText(key);
        // The reading file and the printout hold single-byte text; plain ASCII survives every step.
        for (QChar c : text)
            QVERIFY2(c.unicode() < 127 && (c.unicode() >= 32 || c == u'\r' || c == u'\n'), qPrintable(key));
        QVERIFY2(!text.contains(QStringLiteral("  ")), qPrintable(key));
        QCOMPARE(text, text.trimmed());
    }
}

void TestContentTexts::missingKeyIsLoud()
{
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("missing text.*no\\.such\\.key"));
    const QString shown = contentText(QStringLiteral("no.such.key"));
    QVERIFY(!shown.isEmpty());
    QVERIFY(shown.contains(QStringLiteral("no.such.key")));
}

VELMORA_CORE_TEST_MAIN(TestContentTexts)
#include "test_content_texts.moc"
