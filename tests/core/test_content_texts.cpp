#include "TestMain.h"
#include "numerology/BirthCards.h"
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
#include <algorithm>

using namespace velmora;

namespace {

// The numbers of a family: first to last, or a list where they are not one range (1 to 9, 11, 22).
QList<int> familyNumbers(const QJsonObject& family)
{
    QList<int> numbers;
    if (family.contains("numbers")) {
        for (const QJsonValue& n : family.value("numbers").toArray())
            numbers << n.toInt();
    } else {
        for (int n = family.value("first").toInt(); n <= family.value("last").toInt(); ++n)
            numbers << n;
    }
    return numbers;
}

// The words of a text as the repeat checks compare them: lower case, without punctuation.
QStringList wordsOf(const QString& text)
{
    static const QRegularExpression word(QStringLiteral("[a-z0-9']+"));
    QStringList words;
    for (auto it = word.globalMatch(text.toLower()); it.hasNext();)
        words << it.next().captured();
    return words;
}

// The first three words, which a reader takes in as a text's opening.
QString openingOf(const QString& text)
{
    return wordsOf(text).mid(0, 3).join(u' ');
}

QStringList sentencesOf(const QString& text)
{
    static const QRegularExpression sentenceEnd(QStringLiteral("(?<=[.!?])\\s+"));
    return text.split(sentenceEnd, Qt::SkipEmptyParts);
}

// Every run of `length` words inside one clause of a text. A card's name counts as one word, so
// that a birth card's text and a year's may both name their card.
QSet<QString> wordRuns(QString text, qsizetype length, const QStringList& cardNames)
{
    for (const QString& name : cardNames)
        text.replace(name, QStringLiteral("CARD"));
    static const QRegularExpression clauseEnd(QStringLiteral("[,;:.!?()]"));
    QSet<QString> runs;
    for (const QString& clause : text.split(clauseEnd)) {
        const QStringList words = wordsOf(clause);
        for (qsizetype i = 0; i + length <= words.size(); ++i)
            runs.insert(words.mid(i, length).join(u' '));
    }
    return runs;
}

// Two keys in one order, so that a pair is found whichever way round it was made.
QPair<QString, QString> unordered(const QString& a, const QString& b)
{
    return a < b ? qMakePair(a, b) : qMakePair(b, a);
}

} // namespace

// The long texts are written for this program; what is fixed about them (how each begins, how
// long it is, the shape of the spread catalogue) is recorded in tests/data/text_openings.json,
// with the rules for the families written freely (birth cards, year cards, personal years, the
// numbers of the chart), the repeats texts shown together must avoid and the British spellings no
// text may use. These tests hold the built-in texts to that record.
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
    void petOpenings();
    void sharedRunsFoundOnFixtures_data();
    void sharedRunsFoundOnFixtures();
    void shownTogether_data();
    void shownTogether();
    void textsShownTogetherShareNoRun();
    void americanSpelling();
    void everyTextIsPlainAndKnown();
    void missingKeyIsLoud();

private:
    // Every key of the freely written families (birthcard.0, ..., challenge.8) with its text.
    QMap<QString, QString> familyTextsByKey() const;
    // The Life Path and Destiny texts, which the chart page and the report show beside the families.
    QMap<QString, QString> besideTextsByKey() const;
    // The runs of the record's length in a text, less those of its common phrases.
    QSet<QString> sharedRunCandidates(const QString& text) const;
    // Every pair of texts a reader sees together, each pair once.
    QSet<QPair<QString, QString>> pairsShownTogether() const;

    QJsonObject m_record;
    QJsonObject m_repeats;
    QSet<QString> m_familyKeys;
    QStringList m_cardNames; // of the card families, longest first
    QSet<QPair<QString, QString>> m_shownTogether;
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
        for (int n : familyNumbers(family))
            m_familyKeys.insert(QStringLiteral("%1.%2").arg(it.key()).arg(n));
        for (const QJsonValue& name : family.value("cardNames").toArray())
            if (!m_cardNames.contains(name.toString()))
                m_cardNames << name.toString();
    }
    // The longest names first, so that a name inside a longer one never takes its place.
    std::sort(m_cardNames.begin(), m_cardNames.end(),
        [](const QString& a, const QString& b) { return a.size() > b.size(); });
    m_repeats = m_record.value("repeats").toObject();
    QVERIFY(m_repeats.value("sharedRunWords").toInt() > 1);
    QVERIFY(m_repeats.value("sentenceOpeningTexts").toInt() > 0);
    m_shownTogether = pairsShownTogether();
}

QMap<QString, QString> TestContentTexts::familyTextsByKey() const
{
    QMap<QString, QString> texts;
    for (const QString& key : m_familyKeys)
        texts.insert(key, contentText(key));
    return texts;
}

QMap<QString, QString> TestContentTexts::besideTextsByKey() const
{
    static const QRegularExpression beside(QStringLiteral("^number\\.\\d+\\.(lifePath|destiny)$"));
    QMap<QString, QString> texts;
    for (const QString& key : contentKeys())
        if (beside.match(key).hasMatch())
            texts.insert(key, contentText(key));
    return texts;
}

QSet<QString> TestContentTexts::sharedRunCandidates(const QString& text) const
{
    const int length = m_repeats.value("sharedRunWords").toInt();
    QSet<QString> runs = wordRuns(text, length, m_cardNames);
    for (const QJsonValue& phrase : m_repeats.value("commonPhrases").toArray())
        runs.subtract(wordRuns(phrase.toString(), length, m_cardNames));
    return runs;
}

// Shown together are: the Birth Cards of a date (14 and 5; 19, 10 and 1; 22, The Fool, and 4),
// found by the program's own rule for every date it takes; a Birth Card and the Year Card of the
// same number; and a text of the chart with every text of another family and the Life Path and
// Destiny texts, and with the other texts of its own family where a reading shows several (the
// four Pinnacles) rather than one (the Heart's Desire).
QSet<QPair<QString, QString>> TestContentTexts::pairsShownTogether() const
{
    // The families go by the printed number, with 22, The Fool, under 0.
    const auto cardKey = [](const char* family, qint16 printed) {
        return QStringLiteral("%1.%2").arg(QLatin1String(family)).arg(printed % highestCardNumber);
    };
    QSet<QPair<QString, QString>> pairs;
    for (QDate date(1900, 1, 1); date.year() <= 2050; date = date.addDays(1)) {
        const QList<qint16> cards = birthCards(date);
        for (qsizetype i = 0; i < cards.size(); ++i)
            for (qsizetype j = i + 1; j < cards.size(); ++j)
                pairs.insert(unordered(cardKey("birthcard", cards.at(i)), cardKey("birthcard", cards.at(j))));
    }
    for (qint16 printed = 1; printed <= highestCardNumber; ++printed)
        pairs.insert(unordered(cardKey("birthcard", printed), cardKey("yearcard", printed)));

    const QStringList everyKey = familyTextsByKey().keys() + besideTextsByKey().keys();
    const QJsonObject families = m_record.value("families").toObject();
    for (auto it = families.begin(); it != families.end(); ++it) {
        const QString perReading = it.value().toObject().value("perReading").toString();
        if (perReading.isEmpty())
            continue;
        const QString prefix = it.key() + u'.';
        for (int n : familyNumbers(it.value().toObject())) {
            const QString key = prefix + QString::number(n);
            for (const QString& other : everyKey)
                if (other != key && (!other.startsWith(prefix) || perReading == QLatin1String("several")))
                    pairs.insert(unordered(key, other));
        }
    }
    return pairs;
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
        for (int n : familyNumbers(family)) {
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

// A reader sees texts of every family together, beside the Life Path and Destiny texts: no two of
// them open with the same three words, and no sentence is said twice (a birth card and the same
// card as a year's theme are the likeliest pair). The Life Path and Destiny texts are fixed and
// never shown two of a kind at once, so they are held to this only against the families.
void TestContentTexts::familyTextsSayEachThingOnce()
{
    QHash<QString, QString> openings;
    QHash<QString, QString> sentences;
    const QMap<QString, QString> beside = besideTextsByKey();
    QVERIFY(!beside.isEmpty());
    for (auto it = beside.begin(); it != beside.end(); ++it) {
        openings.insert(openingOf(it.value()), it.key());
        for (const QString& sentence : sentencesOf(it.value()))
            sentences.insert(sentence, it.key());
    }
    const QMap<QString, QString> texts = familyTextsByKey();
    for (auto it = texts.begin(); it != texts.end(); ++it) {
        const QString opening = openingOf(it.value());
        QVERIFY2(!openings.contains(opening),
            qPrintable(
                QStringLiteral("%1 begins like %2: %3").arg(it.key(), openings.value(opening), opening)));
        openings.insert(opening, it.key());
        for (const QString& sentence : sentencesOf(it.value())) {
            QVERIFY2(!sentences.contains(sentence),
                qPrintable(
                    QStringLiteral("%1 repeats %2: %3").arg(it.key(), sentences.value(sentence), sentence)));
            sentences.insert(sentence, it.key());
        }
    }
}

// The same three words may open sentences in a few texts of a family and no more: a pet opening
// reads as a formula ("The lesson is..." once opened the advice of most birth cards).
void TestContentTexts::petOpenings()
{
    const int most = m_repeats.value("sentenceOpeningTexts").toInt();
    const QMap<QString, QString> texts = familyTextsByKey();
    QHash<QString, QStringList> users; // "family: opening" to the keys whose sentences it opens
    for (auto it = texts.begin(); it != texts.end(); ++it) {
        QSet<QString> starts;
        for (const QString& sentence : sentencesOf(it.value()))
            starts.insert(openingOf(sentence));
        for (const QString& start : starts)
            users[it.key().section(u'.', 0, 0) + QStringLiteral(": ") + start] << it.key();
    }
    QStringList problems;
    for (auto it = users.begin(); it != users.end(); ++it)
        if (it.value().size() > most)
            problems << it.key() + QStringLiteral(" in ") + it.value().join(QStringLiteral(", "));
    problems.sort();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

// The run check on small texts: the repeats it was made for are found, and what is no repeat (a
// card named by both texts, words on either side of a comma, a common phrase) is not.
void TestContentTexts::sharedRunsFoundOnFixtures_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QStringList>("shared");
    // clang-format off
    QTest::newRow("a word put between") << "Avoid extremes, give change time to settle, and trust." << "So give each change time to settle before the next." << QStringList{"change time to settle"};
    QTest::newRow("one phrase in two texts") << "You have a gift for balance." << "You have a gift for learning." << QStringList{"have a gift for", "you have a gift"};
    QTest::newRow("case and punctuation") << "A Dog and a Wolf bay at it." << "There a dog and a wolf call out." << QStringList{"a dog and a", "dog and a wolf"};
    QTest::newRow("the same card named") << "Solitude feeds you, for The Hermit is your birth card." << "Plan for some solitude if The Hermit is your Year Card." << QStringList{};
    QTest::newRow("across a comma") << "Near her sat a dog, and a wolf." << "A dog and a wolf bay." << QStringList{};
    QTest::newRow("a common phrase") << "A rose in one hand and a bundle." << "A sword in one hand and a scale." << QStringList{};
    // clang-format on
}

void TestContentTexts::sharedRunsFoundOnFixtures()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QStringList, shared);
    QStringList found = (sharedRunCandidates(first) & sharedRunCandidates(second)).values();
    found.sort();
    QCOMPARE(found, shared);
}

void TestContentTexts::shownTogether_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("together");
    // clang-format off
    QTest::newRow("birth cards 14 and 5") << "birthcard.14" << "birthcard.5" << true;
    QTest::newRow("birth cards 22 and 4") << "birthcard.0" << "birthcard.4" << true;
    QTest::newRow("birth cards 19 and 1") << "birthcard.19" << "birthcard.1" << true;
    QTest::newRow("birth cards 10 and 1") << "birthcard.10" << "birthcard.1" << true;
    QTest::newRow("birth cards 11 and 2") << "birthcard.11" << "birthcard.2" << true;
    QTest::newRow("two single digits") << "birthcard.5" << "birthcard.4" << false;
    QTest::newRow("birth and year card of 8") << "birthcard.8" << "yearcard.8" << true;
    QTest::newRow("birth and year card of 22") << "birthcard.0" << "yearcard.0" << true;
    QTest::newRow("two roles of the chart") << "heartsdesire.1" << "personality.1" << true;
    QTest::newRow("the chart and a birth card") << "pinnacle.4" << "birthcard.13" << true;
    QTest::newRow("the chart and the Life Path") << "challenge.0" << "number.5.lifePath" << true;
    QTest::newRow("two of the four Pinnacles") << "pinnacle.4" << "pinnacle.6" << true;
    QTest::newRow("one Heart's Desire a reading") << "heartsdesire.1" << "heartsdesire.2" << false;
    QTest::newRow("one Life Path a reading") << "number.1.lifePath" << "number.2.lifePath" << false;
    // clang-format on
}

void TestContentTexts::shownTogether()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, together);
    QCOMPARE(m_shownTogether.contains(unordered(first, second)), together);
}

// Texts shown together share no run of the record's length beyond its common phrases. Four words
// find the repeats that made this check (a sentence's shared tail such as "change time to settle")
// while the common phrases of the record let ordinary English pass.
void TestContentTexts::textsShownTogetherShareNoRun()
{
    QMap<QString, QString> texts = familyTextsByKey();
    texts.insert(besideTextsByKey());
    QHash<QString, QSet<QString>> runs;
    for (auto it = texts.begin(); it != texts.end(); ++it)
        runs.insert(it.key(), sharedRunCandidates(it.value()));
    QStringList problems;
    for (const auto& [first, second] : std::as_const(m_shownTogether)) {
        QStringList shared = (runs.value(first) & runs.value(second)).values();
        if (shared.isEmpty())
            continue;
        shared.sort();
        problems << QStringLiteral("%1 and %2: %3").arg(first, second, shared.join(QStringLiteral(", ")));
    }
    problems.sort();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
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
