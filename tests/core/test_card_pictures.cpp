#include "TestMain.h"
#include "support/DoubleSizeRun.h"
#include "tables/CardPictures.h"
#include "tables/TarotDeck.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QPixmapCache>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

using namespace velmora;

namespace {

// The ratio this run expects its pictures at. The test runs itself a second time with
// QT_SCALE_FACTOR=2 and this variable set to 2, as on a screen of high pixel density.
const char* const ratioVariable = "VELMORA_TEST_PICTURE_RATIO";

constexpr QSize spreadSize(72, 120);
constexpr QSize numberCardSize(142, 250);

// One card of the deck folder, read from names/en.toml: its scan and alt text.
struct SourceCard
{
    QString scanPath;
    QString altText;
};

// Just enough of TOML for names/en.toml: [section] lines and key = "text" lines.
QHash<QString, SourceCard> readDeckNames(const QString& deckFolder)
{
    QFile file(deckFolder + QStringLiteral("/names/en.toml"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    static const QRegularExpression sectionLine(QStringLiteral("^\\[([a-z_.]+)\\]$"));
    static const QRegularExpression valueLine(QStringLiteral("^([A-Za-z0-9_]+)\\s*=\\s*\"(.*)\"$"));
    QHash<QString, QHash<QString, QString>> sections;
    QString section;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (const auto match = sectionLine.match(line); match.hasMatch())
            section = match.captured(1);
        else if (const auto value = valueLine.match(line); value.hasMatch())
            sections[section].insert(
                value.captured(1), value.captured(2).replace(QStringLiteral("\\\""), QStringLiteral("\"")));
    }
    QHash<QString, SourceCard> cards; // by lower-case name
    for (auto it = sections.cbegin(); it != sections.cend(); ++it) {
        if (it.key() != QLatin1String("major_arcana") && !it.key().startsWith(QLatin1String("minor_arcana.")))
            continue;
        const QString group = QString(it.key()).replace(u'.', u'/');
        const auto& altTexts = sections.value(QStringLiteral("alt_text.") + it.key());
        for (auto card = it.value().cbegin(); card != it.value().cend(); ++card) {
            cards.insert(card.value().toLower(),
                {deckFolder + QStringLiteral("/h750/%1/%2.jpg").arg(group, card.key()),
                    altTexts.value(card.key())});
        }
    }
    return cards;
}

// The mean difference of two pictures of the same size, over all pixels and colour channels,
// from 0 (the same) to 255.
double pixelDifference(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    Q_ASSERT(x.size() == y.size());
    qint64 sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            sum += qAbs(qRed(p[col]) - qRed(q[col])) + qAbs(qGreen(p[col]) - qGreen(q[col]))
                + qAbs(qBlue(p[col]) - qBlue(q[col]));
    }
    return double(sum) / (3.0 * x.width() * x.height());
}

// The card name a spread picture's key carries: "08 Justice" is Justice.
QString cardNameOfKey(const QString& key)
{
    QString name = key.mid(3);
    name.remove(QRegularExpression(QStringLiteral(" or (Juggler|Popess)$")));
    return name;
}

} // namespace

class TestCardPictures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void deckPictureKeys_data();
    void deckPictureKeys();
    void everyCardHasItsOwnPicture();
    void deckPictureShowsItsCard_data();
    void deckPictureShowsItsCard();
    void numberCardPictures_data();
    void numberCardPictures();
    void altTextsComeFromTheDeck();
    void unknownPicturesAreEmpty();
    void picturesAreDecodedOnce();
    void denseScreenTakesTheDoubleSize();

private:
    // How far a picture lies from the scan of each card of the deck, scaled to its size.
    QList<QPair<double, QString>> distancesToEveryScan(const QPixmap& picture);
    void verifyShows(const QPixmap& picture, const QString& cardName);

    int m_ratio = 1;
    QHash<QString, SourceCard> m_deck;
    QHash<QPair<QString, QSize>, QImage> m_scaledScans; // by lower-case card name and size
};

void TestCardPictures::initTestCase()
{
    m_ratio = qEnvironmentVariableIsSet(ratioVariable) ? qEnvironmentVariableIntValue(ratioVariable) : 1;
    // The run at double size must really see a dense screen, or it would test the normal size twice.
    QCOMPARE(qGuiApp->devicePixelRatio() > 1.0 ? 2 : 1, m_ratio);
    m_deck = readDeckNames(QStringLiteral(VELMORA_TEST_DECK_DIR));
    if (!m_deck.isEmpty())
        QCOMPARE(m_deck.size(), tarotDeckSize);
}

void TestCardPictures::deckPictureKeys_data()
{
    QTest::addColumn<int>("cardIndex");
    QTest::addColumn<QString>("key");
    // clang-format off
    QTest::newRow("first card") << 0 << "00 The Fool";
    QTest::newRow("older name 1") << 1 << "01 The Magician or Juggler";
    QTest::newRow("older name 2") << 2 << "02 The High Priestess or Popess";
    QTest::newRow("Justice is 8") << 8 << "08 Justice";
    QTest::newRow("Strength is 11") << 11 << "11 Strength";
    QTest::newRow("last major") << 21 << "21 The World";
    QTest::newRow("first minor") << 22 << "00 Ace of Wands";
    QTest::newRow("Cups follow Wands") << 36 << "00 Ace of Cups";
    QTest::newRow("Page of Cups") << 46 << "10 Page of Cups";
    QTest::newRow("Seven of Swords") << 56 << "06 Seven of Swords";
    QTest::newRow("last card") << 77 << "13 King of Pentacles";
    // clang-format on
}

void TestCardPictures::deckPictureKeys()
{
    QFETCH(int, cardIndex);
    QFETCH(QString, key);
    QCOMPARE(deckPictureKey(cardIndex), key);
}

void TestCardPictures::everyCardHasItsOwnPicture()
{
    QSet<QString> keys;
    QSet<QByteArray> pictures;
    for (int i = 0; i < tarotDeckSize; ++i) {
        const QPixmap pixmap = deckPicture(i);
        QVERIFY2(!pixmap.isNull(), qPrintable(deckPictureKey(i)));
        QCOMPARE(pixmap.size(), spreadSize * m_ratio);
        QCOMPARE(pixmap.devicePixelRatio(), qreal(m_ratio));
        QCOMPARE(pixmap.deviceIndependentSize(), QSizeF(spreadSize));
        keys.insert(deckPictureKey(i));
        const QImage image = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
        pictures.insert(QCryptographicHash::hash(
            QByteArrayView(image.constBits(), image.sizeInBytes()), QCryptographicHash::Sha1));
    }
    QCOMPARE(keys.size(), tarotDeckSize);
    QCOMPARE(pictures.size(), tarotDeckSize);
}

QList<QPair<double, QString>> TestCardPictures::distancesToEveryScan(const QPixmap& picture)
{
    QList<QPair<double, QString>> distances;
    const QImage image = picture.toImage();
    for (auto it = m_deck.cbegin(); it != m_deck.cend(); ++it) {
        QImage& scaled = m_scaledScans[qMakePair(it.key(), picture.size())];
        if (scaled.isNull()) {
            scaled = QImage(it.value().scanPath)
                         .scaled(picture.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            if (scaled.isNull())
                return {};
        }
        distances.append({pixelDifference(image, scaled), it.key()});
    }
    std::sort(distances.begin(), distances.end());
    return distances;
}

// The picture is the scan of that card: close to it, and clearly further from every other scan.
void TestCardPictures::verifyShows(const QPixmap& picture, const QString& cardName)
{
    if (m_deck.isEmpty())
        QSKIP("no deck folder at " VELMORA_TEST_DECK_DIR "; the build drew plain faces");
    QVERIFY(!picture.isNull());
    const auto distances = distancesToEveryScan(picture);
    QCOMPARE(distances.size(), tarotDeckSize);
    const auto right = std::find_if(
        distances.cbegin(), distances.cend(), [&](const auto& d) { return d.second == cardName.toLower(); });
    QVERIFY2(right != distances.cend(), qPrintable(cardName + " is not in the deck"));
    const auto& nearest = distances.at(0);
    const auto& nextNearest = distances.at(1);
    const QString report = QStringLiteral("%1: nearest %2 (%3), then %4 (%5)")
                               .arg(cardName, nearest.second)
                               .arg(nearest.first, 0, 'f', 1)
                               .arg(nextNearest.second)
                               .arg(nextNearest.first, 0, 'f', 1);
    QVERIFY2(nearest.second == cardName.toLower(), qPrintable(report));
    // JPEG leaves a few levels of difference on these small pictures; another card's scan leaves
    // forty and more.
    QVERIFY2(nearest.first < 12.0, qPrintable(report));
    QVERIFY2(nextNearest.first > 3.0 * nearest.first, qPrintable(report));
}

void TestCardPictures::deckPictureShowsItsCard_data()
{
    QTest::addColumn<int>("cardIndex");
    QTest::addColumn<QString>("cardName");
    // Justice and Strength swap places against the deck folder's numbering (there Strength is 08
    // and Justice 11), so they are named here, not taken from their keys.
    // clang-format off
    QTest::newRow("8 Justice") << 8 << "Justice";
    QTest::newRow("11 Strength") << 11 << "Strength";
    for (int i = 0; i < tarotDeckSize; ++i) {
        if (i != 8 && i != 11)
            QTest::addRow("%d %s", i, qPrintable(deckPictureKey(i))) << i << cardNameOfKey(deckPictureKey(i));
        // clang-format on
    }
}

void TestCardPictures::deckPictureShowsItsCard()
{
    QFETCH(int, cardIndex);
    QFETCH(QString, cardName);
    verifyShows(deckPicture(cardIndex), cardName);
}

void TestCardPictures::numberCardPictures_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("cardName");
    const QList<QPair<const char*, const char*>> keys = {{"magician", "The Magician"}, {"the sun", "The Sun"},
        {"wheel of fortune", "Wheel of Fortune"}, {"ace of cups", "Ace of Cups"}, {"judgement", "Judgement"},
        {"the high priestess", "The High Priestess"}, {"page of cups", "Page of Cups"},
        {"the empress", "The Empress"}, {"the hanged man", "The Hanged Man"}, {"the world", "The World"},
        {"the queen of cups", "Queen of Cups"}, {"death", "Death"}, {"the emperor", "The Emperor"},
        {"king of cups", "King of Cups"}, {"temperance", "Temperance"}, {"five of cups", "Five of Cups"},
        {"the devil", "The Devil"}, {"the lovers", "The Lovers"}, {"six of pentacles", "Six of Pentacles"},
        {"the chariot", "The Chariot"}, {"the tower", "The Tower"},
        {"the seven of swords", "Seven of Swords"}, {"strength", "Strength"}, {"the star", "The Star"},
        {"eight of wands", "Eight of Wands"}, {"the hermit", "The Hermit"}, {"the moon", "The Moon"},
        {"nine of cups", "Nine of Cups"}, {"justice", "Justice"}, {"the fool", "The Fool"}};
    // clang-format off
    for (const auto& [key, name] : keys)
        QTest::newRow(key) << QString::fromLatin1(key) << QString::fromLatin1(name);
    // clang-format on
}

void TestCardPictures::numberCardPictures()
{
    QFETCH(QString, key);
    QFETCH(QString, cardName);
    const QPixmap pixmap = numberCardPicture(key);
    QVERIFY(!pixmap.isNull());
    QCOMPARE(pixmap.size(), numberCardSize * m_ratio);
    QCOMPARE(pixmap.devicePixelRatio(), qreal(m_ratio));
    QVERIFY(!numberCardAltText(key).isEmpty());
    // The key finds its picture whatever its case, and with or without a leading "the".
    const QString bare = key.startsWith(QLatin1String("the ")) ? key.mid(4) : key;
    for (const QString& variant : QStringList{key.toUpper(), bare, QStringLiteral("The ") + bare}) {
        QVERIFY2(numberCardPicture(variant).cacheKey() == pixmap.cacheKey(), qPrintable(variant));
        QCOMPARE(numberCardAltText(variant), numberCardAltText(key));
    }
    verifyShows(pixmap, cardName);
}

void TestCardPictures::altTextsComeFromTheDeck()
{
    for (int i = 0; i < tarotDeckSize; ++i)
        QVERIFY2(!deckPictureAltText(i).isEmpty(), qPrintable(deckPictureKey(i)));
    if (m_deck.isEmpty()) {
        // Plain faces describe themselves by their card's name.
        QVERIFY2(deckPictureAltText(8).contains(QLatin1String("Justice")), qPrintable(deckPictureAltText(8)));
        QVERIFY2(
            deckPictureAltText(11).contains(QLatin1String("Strength")), qPrintable(deckPictureAltText(11)));
        return;
    }
    QCOMPARE(deckPictureAltText(8), m_deck.value("justice").altText);
    QCOMPARE(deckPictureAltText(11), m_deck.value("strength").altText);
    QCOMPARE(deckPictureAltText(46), m_deck.value("page of cups").altText);
    QCOMPARE(numberCardAltText("justice"), m_deck.value("justice").altText);
    QCOMPARE(numberCardAltText("the seven of swords"), m_deck.value("seven of swords").altText);
}

void TestCardPictures::unknownPicturesAreEmpty()
{
    for (int index : {-1, int(tarotDeckSize), 1000}) {
        QVERIFY(deckPicture(index).isNull());
        QVERIFY(deckPictureKey(index).isEmpty());
        QVERIFY(deckPictureAltText(index).isEmpty());
    }
    for (const QString& key : {QString(), QStringLiteral("the"), QStringLiteral("queen of stars"),
             QStringLiteral("00 The Fool"), QStringLiteral("two of cups")}) {
        QVERIFY2(numberCardPicture(key).isNull(), qPrintable(key));
        QVERIFY2(numberCardAltText(key).isEmpty(), qPrintable(key));
    }
}

void TestCardPictures::picturesAreDecodedOnce()
{
    // A pixmap decoded anew would get a new cache key; the same decoded picture keeps its own, even
    // when Qt's shared pixmap cache (which QPixmap::load() also keeps files in) has been emptied.
    const qint64 first = deckPicture(30).cacheKey();
    const qint64 numberCard = numberCardPicture("the tower").cacheKey();
    QPixmapCache::clear();
    QCOMPARE(deckPicture(30).cacheKey(), first);
    QCOMPARE(numberCardPicture("the tower").cacheKey(), numberCard);
    QVERIFY(deckPicture(31).cacheKey() != first);
}

void TestCardPictures::denseScreenTakesTheDoubleSize()
{
    if (m_ratio != 1)
        QSKIP("this is the run at double size");
    bool passed = false;
    const QByteArray output = runAtDoubleSize(ratioVariable,
        {QStringLiteral("everyCardHasItsOwnPicture"), QStringLiteral("deckPictureShowsItsCard"),
            QStringLiteral("numberCardPictures"), QStringLiteral("picturesAreDecodedOnce")},
        &passed);
    QVERIFY2(passed, output.constData());
    QVERIFY2(output.contains("PASS   : TestCardPictures::everyCardHasItsOwnPicture()"), output.constData());
}

VELMORA_CORE_TEST_MAIN(TestCardPictures)
#include "test_card_pictures.moc"
