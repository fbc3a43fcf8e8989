#include "TestMain.h"
#include "tables/ContentTexts.h"
#include "tables/TarotDeck.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

using namespace velmora;

// The long texts are written for this program; what is fixed about them (how each begins, how
// long it is, the shape of the spread catalogue) is recorded in tests/data/text_openings.json,
// with the rules for the families written freely (birth cards, year cards, personal years) and the
// British spellings no text may use. These tests hold the built-in texts to that record.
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
    void familyTexts_data();
    void familyTexts();
    void familyCardsAreNumberedAsPrinted();
    void familyTextsSayEachThingOnce();
    void americanSpelling();
    void everyTextIsPlainAndKnown();
    void missingKeyIsLoud();

private:
    // Every key of the freely written families (birthcard.0, ..., personalyear.9) with its text.
    QMap<QString, QString> familyTextsByKey() const;

    QJsonObject m_record;
    QSet<QString> m_familyKeys;
};

void TestContentTexts::initTestCase()
{
    QFile file(QStringLiteral(VELMORA_TEST_DATA_DIR "/text_openings.json"));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    m_record = QJsonDocument::fromJson(file.readAll()).object();
    QVERIFY(!m_record.value("texts").toObject().isEmpty());
    const QJsonObject families = m_record.value("families").toObject();
    QVERIFY(!families.isEmpty());
    for (auto it = families.begin(); it != families.end(); ++it) {
        const QJsonObject family = it.value().toObject();
        for (int n = family.value("first").toInt(); n <= family.value("last").toInt(); ++n)
            m_familyKeys.insert(QStringLiteral("%1.%2").arg(it.key()).arg(n));
    }
}

QMap<QString, QString> TestContentTexts::familyTextsByKey() const
{
    QMap<QString, QString> texts;
    for (const QString& key : m_familyKeys)
        texts.insert(key, contentText(key));
    return texts;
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
    const QStringList parts = contentText(key).split(u'\n');
    QCOMPARE(parts.size(), paragraphs.size());
    for (int i = 0; i < parts.size(); ++i) {
        const QJsonObject record = paragraphs.at(i).toObject();
        const QString begins = record.value("begins").toString();
        QVERIFY2(parts.at(i).startsWith(begins),
            qPrintable(QStringLiteral("paragraph %1 must begin with: %2").arg(i + 1).arg(begins)));
        QCOMPARE(parts.at(i).size(), record.value("length").toInt());
    }
    // The carriage returns the texts are written with are gone once they are loaded: a CR left
    // behind would show in the text boxes and the report. One line feed ends each paragraph.
    QCOMPARE(contentText(key).count(u'\r'), 0);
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
    const QStringList parts = description.split(u'\n');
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
    QCOMPARE(contentText("spread.4.description").split(u'\n').value(1), instruction);
}

// The birth card, year card and personal year texts have no fixed openings: the record gives each
// family its numbers, the length a text may have and, for the card families, the card each number
// stands for, which its text must name.
void TestContentTexts::familyTexts_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("minLength");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<QString>("cardName");
    const QJsonObject families = m_record.value("families").toObject();
    for (auto it = families.begin(); it != families.end(); ++it) {
        const QJsonObject family = it.value().toObject();
        const QJsonArray names = family.value("cardNames").toArray();
        for (int n = family.value("first").toInt(); n <= family.value("last").toInt(); ++n) {
            const QString key = QStringLiteral("%1.%2").arg(it.key()).arg(n);
            QTest::newRow(qPrintable(key)) << key << family.value("minLength").toInt()
                                           << family.value("maxLength").toInt() << names.at(n).toString();
        }
    }
}

void TestContentTexts::familyTexts()
{
    QFETCH(QString, key);
    QFETCH(int, minLength);
    QFETCH(int, maxLength);
    QFETCH(QString, cardName);
    QVERIFY2(hasContentText(key), "missing");
    const QString text = contentText(key);
    QVERIFY2(text.size() >= minLength && text.size() <= maxLength,
        qPrintable(
            QStringLiteral("length %1, wanted %2 to %3").arg(text.size()).arg(minLength).arg(maxLength)));
    QVERIFY2(!text.contains(u'\n') && !text.contains(u'\r'), "one paragraph, no line break");
    if (!cardName.isEmpty())
        QVERIFY2(text.contains(cardName), qPrintable(QStringLiteral("does not name %1").arg(cardName)));
}

// The card families go by the number printed on the card, so 8 is Strength and 11 Justice, the other
// way round from the deck's table; every other number is the card's place in the table.
void TestContentTexts::familyCardsAreNumberedAsPrinted()
{
    const QJsonObject families = m_record.value("families").toObject();
    int cardFamilies = 0;
    for (auto it = families.begin(); it != families.end(); ++it) {
        const QJsonArray names = it.value().toObject().value("cardNames").toArray();
        if (names.isEmpty())
            continue;
        ++cardFamilies;
        QCOMPARE(names.size(), 22);
        for (int printed = 0; printed < names.size(); ++printed) {
            const int tableIndex = printed == 8 ? 11 : printed == 11 ? 8 : printed;
            QCOMPARE(tarotCardIndex(names.at(printed).toString()), tableIndex);
        }
    }
    QVERIFY(cardFamilies > 0);
}

// Within a family no two texts open with the same three words, and no sentence appears in two texts
// of the families: a birth card and the same card as a year's theme must each say their own thing.
void TestContentTexts::familyTextsSayEachThingOnce()
{
    const QRegularExpression sentenceEnd(QStringLiteral("(?<=[.!?])\\s+"));
    QHash<QString, QString> openings;
    QHash<QString, QString> sentences;
    const QMap<QString, QString> texts = familyTextsByKey();
    for (auto it = texts.begin(); it != texts.end(); ++it) {
        const QString family = it.key().section(u'.', 0, 0);
        const QString opening = family + u':' + it.value().section(u' ', 0, 2);
        QVERIFY2(!openings.contains(opening),
            qPrintable(
                QStringLiteral("%1 begins like %2: %3").arg(it.key(), openings.value(opening), opening)));
        openings.insert(opening, it.key());
        for (const QString& sentence : it.value().split(sentenceEnd, Qt::SkipEmptyParts)) {
            QVERIFY2(!sentences.contains(sentence),
                qPrintable(
                    QStringLiteral("%1 repeats %2: %3").arg(it.key(), sentences.value(sentence), sentence)));
            sentences.insert(sentence, it.key());
        }
    }
}

// Velmora writes American English. The record lists words spelled so only in British English (whole
// words, so that "greyhound" or a card named Judgement never count).
void TestContentTexts::americanSpelling()
{
    QStringList words;
    for (const QJsonValue& word : m_record.value("britishSpellings").toArray())
        words << word.toString();
    QVERIFY(!words.isEmpty());
    const QRegularExpression british(
        QStringLiteral("\\b(%1)\\b").arg(words.join(u'|')), QRegularExpression::CaseInsensitiveOption);
    QVERIFY(british.isValid());
    // Whole words in any case: a capital at the start of a sentence counts, a longer word does not.
    QVERIFY(british.match(QStringLiteral("Grey skies.")).hasMatch());
    QVERIFY(!british.match(QStringLiteral("A greyhound runs.")).hasMatch());
    for (const QString& key : contentKeys()) {
        const QRegularExpressionMatch match = british.match(contentText(key));
        QVERIFY2(!match.hasMatch(), qPrintable(QStringLiteral("%1: %2").arg(key, match.captured())));
    }
}

void TestContentTexts::everyTextIsPlainAndKnown()
{
    const QRegularExpression known(
        QStringLiteral("^(number\\.([1-9]|11|22)\\.(lifePath|destiny)|planet\\.(Sun|Moon|Jupiter|Mercury|"
                       "Venus|Neptune|Saturn|Pluto)"
                       "|deck\\.([0-9]|[1-6][0-9]|7[0-7])|cardset\\.[1-9]\\.[0-3]|spread\\.([0-9]|1[0-8])\\.("
                       "description|position\\.[0-9]+))$"));
    for (const QString& key : contentKeys()) {
        QVERIFY2(known.match(key).hasMatch() || m_familyKeys.contains(key),
            qPrintable(QStringLiteral("unknown key %1").arg(key)));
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
