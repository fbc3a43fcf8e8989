#include "TestMain.h"
#include "reading/CurrentReading.h"
#include "reading/ReadingState.h"
#include "report/PdfContent.h"
#include "report/ReadingPdf.h"
#include "report/Report.h"
#include "report/ReportSources.h"
#include "richtext/TextDocument.h"
#include "spread/SpreadDraw.h"
#include "support/DarkDesktop.h"
#include "support/FakeServices.h"
#include "support/TestFiles.h"
#include "tables/CardPictures.h"
#include "tables/TarotDeck.h"

#include <QBuffer>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QXmlStreamReader>
#include <algorithm>

using namespace velmora;

// Captions and what they are renamed to.
using Renames = QList<QPair<QString, QString>>;

namespace {

// A reading as Show makes it, with a fixed draw.
ReadingState readingFor(const QString& name, const QString& day, const QString& month, const QString& year)
{
    ReadingState state;
    state.current = makeReading(name, day, month, year);
    ScriptedGenerator random({0.03f, 0.17f, 0.29f, 0.41f, 0.52f, 0.63f, 0.74f, 0.85f, 0.96f});
    state.spread = drawSpreadCards(random, numerologySpreadSlot);
    return state;
}

// What a page of the PDF shows, read back by poppler's pdftohtml: each line of text and each
// picture with its place, in reading order (page by page, top to bottom, left to right).
struct PdfItem
{
    int page = 0;
    double top = 0;
    double left = 0;
    QString text; // a line of text, or empty for a picture
    QImage picture;

    bool operator<(const PdfItem& other) const
    {
        return std::tie(page, top, left) < std::tie(other.page, other.top, other.left);
    }
};

QList<PdfItem> readPdfLayout(const QString& pdfPath, const QString& folder)
{
    const QString base = folder + QStringLiteral("/layout");
    QProcess tool;
    tool.start(QStringLiteral("pdftohtml"), {"-xml", "-q", "-nodrm", pdfPath, base});
    if (!tool.waitForFinished(60000) || tool.exitCode() != 0)
        return {};
    QFile xml(base + QStringLiteral(".xml"));
    if (!xml.open(QIODevice::ReadOnly))
        return {};
    QList<PdfItem> items;
    QXmlStreamReader reader(&xml);
    int page = 0;
    while (reader.readNextStartElement() || !reader.atEnd()) {
        if (!reader.isStartElement())
            continue;
        const QXmlStreamAttributes a = reader.attributes();
        if (reader.name() == u"page") {
            page = a.value(QLatin1String("number")).toInt();
            continue;
        }
        if (reader.name() != u"text" && reader.name() != u"image")
            continue;
        PdfItem item{page, a.value(QLatin1String("top")).toDouble(),
            a.value(QLatin1String("left")).toDouble(), {}, {}};
        if (reader.name() == u"image") {
            const QString source = a.value(QLatin1String("src")).toString();
            item.picture = QImage(QFileInfo(source).isAbsolute() ? source : folder + u'/' + source);
            reader.skipCurrentElement();
        } else {
            item.text = reader.readElementText(QXmlStreamReader::IncludeChildElements);
        }
        items.append(item);
    }
    std::stable_sort(items.begin(), items.end());
    return items;
}

// How far apart two pictures look, both brought down to a few pixels: small for the same card's
// picture at another size or after the PDF's compression, large for any other card.
double pictureDistance(const QImage& a, const QImage& b)
{
    const QSize small(12, 20);
    const QImage x = a.convertToFormat(QImage::Format_RGB32)
                         .scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage y = b.convertToFormat(QImage::Format_RGB32)
                         .scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    double sum = 0;
    for (int row = 0; row < small.height(); ++row) {
        for (int column = 0; column < small.width(); ++column) {
            const QRgb p = x.pixel(column, row);
            const QRgb q = y.pixel(column, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q))
                + std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (small.width() * small.height() * 3);
}

} // namespace

// The reading's PDF from the core: the paper, the offered file name, what it gathers from a
// reading, and a file written whole or not at all. What the pages show is checked from the outside
// by tests/system/export_pdf.sh.
class TestReadingPdf : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void paper_data();
    void paper();
    void fileName_data();
    void fileName();
    void contentOfAReading();
    void writesAPdf();
    void paperWhateverTheDesktop();
    void picturesStandAtTheMarks_data();
    void picturesStandAtTheMarks();
    void failedSaveKeepsTheEarlierFile();
    void picturesStandInTheirOwnSection_data();
    void picturesStandInTheirOwnSection();
    void letterlessNameSaysSo();

private:
    ReadingState m_state;
    QTextDocument m_report;
    QTemporaryDir m_folder;
};

void TestReadingPdf::initTestCase()
{
    // Ann Lee, 5 March 1980: Life Path 8 (three cards), Destiny 6 (three cards); one Birth Card,
    // Strength (3 + 5 + 1980 = 1988 gives 26, then 8).
    m_state.current = makeReading(
        QStringLiteral("Ann Lee"), QStringLiteral("5"), QStringLiteral("March"), QStringLiteral("1980"));
    ScriptedGenerator random({0.03f, 0.17f, 0.29f, 0.41f, 0.52f, 0.63f, 0.74f, 0.85f, 0.96f});
    m_state.spread = drawSpreadCards(random, numerologySpreadSlot);
    appendRuns(&m_report, composeReport(reportSources(m_state), QDate(2026, 12, 13)));
}

void TestReadingPdf::paper_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QPageSize::PageSizeId>("paper");
    // clang-format off
    QTest::newRow("United States") << "en_US" << QPageSize::Letter;
    QTest::newRow("Canada, English") << "en_CA" << QPageSize::Letter;
    QTest::newRow("Canada, French") << "fr_CA" << QPageSize::Letter;
    QTest::newRow("United Kingdom") << "en_GB" << QPageSize::A4;
    QTest::newRow("Mexico") << "es_MX" << QPageSize::A4;
    QTest::newRow("the C locale") << "C" << QPageSize::A4;
    // clang-format on
}

void TestReadingPdf::paper()
{
    QFETCH(QString, locale);
    QFETCH(QPageSize::PageSizeId, paper);
    QCOMPARE(localePageSize(QLocale(locale)).id(), paper);
}

void TestReadingPdf::fileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fileName");
    const QDate day(2026, 12, 13);
    // clang-format off
    QTest::newRow("a plain name") << "Ann Lee" << "Velmora reading for Ann Lee, 2026-12-13.pdf";
    QTest::newRow("a slash would make a folder") << "Ann/Lee" << "Velmora reading for Ann_Lee, 2026-12-13.pdf";
    QTest::newRow("what other desktops refuse") << "A:B*C?\"D\"<E>|F\\G" << "Velmora reading for A_B_C__D__E__F_G, 2026-12-13.pdf";
    QTest::newRow("control characters and runs of blanks") << "Ann\tLee  \nBo" << "Velmora reading for Ann Lee Bo, 2026-12-13.pdf";
    QTest::newRow("letters beyond ASCII stay") << "Zoë Åkesson" << "Velmora reading for Zoë Åkesson, 2026-12-13.pdf";
    QTest::newRow("no name") << "" << "Velmora reading for , 2026-12-13.pdf";
    // clang-format on
}

void TestReadingPdf::fileName()
{
    QFETCH(QString, name);
    QFETCH(QString, fileName);
    QCOMPARE(suggestedPdfFileName(name, QDate(2026, 12, 13)), fileName);
}

void TestReadingPdf::contentOfAReading()
{
    const ReadingPdfContent content = readingPdfContent(m_state, &m_report, QDate(2026, 12, 13));
    QCOMPARE(content.name, QStringLiteral("Ann Lee"));
    QCOMPARE(content.birthDate, QStringLiteral("5 March 1980"));
    QCOMPARE(content.report, &m_report);
    // The card sets in their order, each card with the picture for print.
    QCOMPARE(content.lifePathCards.size(), 3);
    QCOMPARE(content.lifePathCards.first().name, QStringLiteral("Strength - Major Arcana"));
    QCOMPARE(content.destinyCards.size(), 3);
    for (const PdfCard& card : content.lifePathCards + content.destinyCards)
        QCOMPARE(card.picture.size(), QSize(284, 500));
    // The spread in position order, each card named as the deck names it, under the numerology
    // grid's number of its frame in the result window (3 6 9 / 2 5 8 / 1 4 7 by rows).
    QCOMPARE(content.spread.size(), 9);
    QStringList gridNumbers;
    for (const PdfCard& card : content.spread)
        gridNumbers.append(card.gridNumber);
    QCOMPARE(gridNumbers, (QStringList{"3", "6", "9", "2", "5", "8", "1", "4", "7"}));
    for (int k = 0; k < 9; ++k) {
        QCOMPARE(content.spread.at(k).caption, QStringLiteral("Position %1").arg(k + 1));
        QCOMPARE(
            content.spread.at(k).name, m_state.spread.tables.tarotDeck.at(m_state.spread.cards.at(k)).name);
        QCOMPARE(content.spread.at(k).picture.size(), QSize(144, 240));
    }
    // The Birth Card and the Year Cards as of the day the PDF is made, each picture that of the
    // card with the printed number (Strength is 8 on the card, 11 in the deck's order).
    QCOMPARE(content.birthCards.size(), 1);
    QCOMPARE(content.birthCards.first().name, QStringLiteral("Strength"));
    QCOMPARE(content.birthCards.first().picture, deckPrintPicture(tarotCardIndex(u"Strength")));
    // 3 + 5 + 2026 = 2034 gives 9; 2035 gives 10.
    QCOMPARE(content.yearCards.size(), 2);
    QCOMPARE(content.yearCards.at(0).caption, QStringLiteral("From 5 March 2026 to 4 March 2027"));
    QCOMPARE(content.yearCards.at(0).name, QStringLiteral("The Hermit"));
    QCOMPARE(content.yearCards.at(1).caption, QStringLiteral("From 5 March 2027"));
    QCOMPARE(content.yearCards.at(1).name, QStringLiteral("Wheel of Fortune"));
    QCOMPARE(content.yearCards.at(1).picture, deckPrintPicture(tarotCardIndex(u"Wheel of Fortune")));
    // The day before the birthday in 2026 the card of 2025 is in force: 2033 gives 8, Strength.
    const ReadingPdfContent inMarch = readingPdfContent(m_state, &m_report, QDate(2026, 3, 4));
    QCOMPARE(inMarch.yearCards.at(0).caption, QStringLiteral("From 5 March 2025 to 4 March 2026"));
    QCOMPARE(inMarch.yearCards.at(0).name, QStringLiteral("Strength"));

    // The cards of the chart's numbers, each under its number's line: the vowels of Ann Lee make
    // 11, Justice (8 in the deck's order); the consonants 13, then 4; the 5th 5; 8 + 6 = 14, then 5.
    QList<ChartMark> marks;
    QStringList chartNames;
    for (const PdfChartCard& card : content.chartCards) {
        marks << card.mark;
        chartNames << card.card.name;
    }
    QCOMPARE(marks,
        (QList<ChartMark>{
            ChartMark::heartsDesire, ChartMark::personality, ChartMark::birthday, ChartMark::maturity}));
    QCOMPARE(chartNames, (QStringList{"Justice", "The Emperor", "The Hierophant", "The Hierophant"}));
    QCOMPARE(content.chartCards.first().card.picture, deckPrintPicture(tarotCardIndex(u"Justice")));

    // The working of both numbers, of the cards and of the chart, as the result window writes it.
    QCOMPARE(content.workings.size(), 10);
    QCOMPARE(content.workings.at(0).title, QStringLiteral("How the Life Path Number is worked out"));
    QVERIFY(plainText(content.workings.at(0).steps).contains(QStringLiteral("Your Life Path Number is 8.")));
    QCOMPARE(content.workings.at(1).title, QStringLiteral("How the Destiny Number is worked out"));
    QVERIFY(plainText(content.workings.at(1).steps).contains(QStringLiteral("Your Destiny Number is 6.")));
    QCOMPARE(content.workings.at(2).title, QStringLiteral("How the Birth and Year Cards are found"));
    const QString cards = plainText(content.workings.at(2).steps);
    QVERIFY(cards.contains(QStringLiteral("Your Birth Card: Strength.")));
    QVERIFY(cards.contains(QStringLiteral("Your Year Card is 9, The Hermit.")));
    QVERIFY(cards.contains(QStringLiteral("Your next Year Card is 10, Wheel of Fortune.")));
    QCOMPARE(content.workings.at(3).title, QStringLiteral("How the Personal Year Number is worked out"));
    QVERIFY(plainText(content.workings.at(3).steps)
                .contains(QStringLiteral("Your Personal Year Number for 2026 is 9.")));
    QStringList chartTitles;
    for (qsizetype i = 4; i < content.workings.size(); ++i)
        chartTitles << content.workings.at(i).title;
    QCOMPARE(chartTitles,
        (QStringList{"How the Heart's Desire Number is worked out",
            "How the Personality Number is worked out", "How the Birthday Number is worked out",
            "How the Maturity Number is worked out", "How the Karmic Debt and Lessons are found",
            "How the Pinnacles and Challenges are worked out"}));
    QVERIFY(plainText(content.workings.at(8).steps)
                .contains(QStringLiteral("Your Karmic Debt: 13 (Personality).")));

    // A name without letters has no Destiny cards to show.
    ReadingState letterless = m_state;
    letterless.current.destinyNumber = 0;
    QVERIFY(readingPdfContent(letterless, &m_report, {}).destinyCards.isEmpty());
}

void TestReadingPdf::writesAPdf()
{
    QBuffer buffer;
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    const Result<void> written = writeReadingPdf(
        &buffer, readingPdfContent(m_state, &m_report, QDate(2026, 12, 13)), QPageSize(QPageSize::A4));
    QVERIFY2(written.ok(), qPrintable(written.reason()));
    QVERIFY(buffer.data().startsWith("%PDF-"));
    QVERIFY(buffer.data().trimmed().endsWith("%%EOF"));
}

// Text that names no colour of its own (a card's name under its picture, the spread's grid
// numbers) and the rule under the title are in the colours of paper on a dark desktop too, not in
// the desktop's light text colour on the white page.
void TestReadingPdf::paperWhateverTheDesktop()
{
    const auto pdf = [this] {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        const ReadingPdfContent content = readingPdfContent(m_state, &m_report, QDate(2026, 12, 13));
        if (!writeReadingPdf(&buffer, content, QPageSize(QPageSize::A4)))
            return QByteArray();
        // The one line that tells two writings apart: when each was made.
        static const QRegularExpression madeAt(QStringLiteral("/CreationDate \\([^)]*\\)"));
        return QString::fromLatin1(buffer.data()).remove(madeAt).toLatin1();
    };
    const QByteArray light = pdf();
    const QPalette desktop = QGuiApplication::palette();
    QGuiApplication::setPalette(darkDesktop());
    const QByteArray dark = pdf();
    QGuiApplication::setPalette(desktop);
    QVERIFY(!light.isEmpty());
    QVERIFY(light == dark);
}

// The PDF finds the places of its pictures by the marks the report composer leaves on its
// paragraphs, not by the captions: renamed captions still get every picture, lost marks none.
void TestReadingPdf::picturesStandAtTheMarks_data()
{
    QTest::addColumn<Renames>("renames");
    QTest::addColumn<bool>("keepMarks");
    QTest::addColumn<int>("pictures");
    const Renames renamed{{"Cards Use: ", "The cards of this number: "},
        {"Numerology Spread", "The nine cards"}, {"Position 1: ", "First place: "},
        {"Birth Cards and the Year Ahead", "Your cards"}, {"Birth Cards: ", "Cards of the birth date: "},
        {"Year Card: ", "The card of the year: "}, {"The Numerology Chart", "Your chart"},
        {"Heart's Desire Number: ", "What the heart wants: "}, {"Maturity Number: ", "Later in life: "}};
    // Three and three cards of the sets, nine of the spread, one Birth Card, two Year Cards and the
    // four of the chart.
    // clang-format off
    QTest::newRow("as composed")      << Renames{} << true  << 3 + 3 + 9 + 1 + 2 + 4;
    QTest::newRow("captions renamed") << renamed   << true  << 3 + 3 + 9 + 1 + 2 + 4;
    QTest::newRow("marks lost")       << Renames{} << false << 0;
    // clang-format on
}

void TestReadingPdf::picturesStandAtTheMarks()
{
    QFETCH(Renames, renames);
    QFETCH(bool, keepMarks);
    QFETCH(int, pictures);
    TextRuns runs = composeReport(reportSources(m_state), QDate(2026, 12, 13));
    for (TextRun& run : runs) {
        for (const auto& [caption, renamed] : renames)
            run.text.replace(caption, renamed);
        if (!keepMarks)
            run.blockMark = 0;
    }
    QTextDocument report;
    appendRuns(&report, runs);
    for (const auto& [caption, renamed] : renames)
        QVERIFY(!report.toPlainText().contains(caption));

    QBuffer buffer;
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    const Result<void> written = writeReadingPdf(
        &buffer, readingPdfContent(m_state, &report, QDate(2026, 12, 13)), QPageSize(QPageSize::A4));
    QVERIFY2(written.ok(), qPrintable(written.reason()));
    // Each card picture is one image object of the PDF.
    QCOMPARE(int(buffer.data().count("/Subtype /Image")), pictures);
}

void TestReadingPdf::failedSaveKeepsTheEarlierFile()
{
    const ReadingPdfContent content = readingPdfContent(m_state, &m_report, QDate(2026, 12, 13));
    const QString missing = m_folder.filePath(QStringLiteral("no such folder/ann.pdf"));
    const Result<void> refused = saveReadingPdf(missing, content, QPageSize(QPageSize::A4));
    QVERIFY(!refused.ok());
    QCOMPARE(refused.reason(), QStringLiteral("No such file or directory"));
    QVERIFY(!QFile::exists(missing));

    // A target that is a folder cannot be replaced; it stays a folder.
    const QString folder = m_folder.filePath(QStringLiteral("folder.pdf"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(!saveReadingPdf(folder, content, QPageSize(QPageSize::A4)).ok());
    QVERIFY(QFileInfo(folder).isDir());

    // A written file replaces the earlier one whole.
    const QString path = m_folder.filePath(QStringLiteral("ann.pdf"));
    QVERIFY(writeBytes(path, "an earlier PDF"));
    QVERIFY(saveReadingPdf(path, content, QPageSize(QPageSize::Letter)).ok());
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QVERIFY(written.readAll().startsWith("%PDF-"));
}

// Each section's pictures stand between its heading and the next section's, read back from the
// PDF's layout: the Life Path's cards under the Life Path, the Destiny's under the Destiny, the
// spread's nine in the spread, the Birth and Year Cards in theirs. A picture is known by the card it
// looks most like among every picture the PDF holds.
void TestReadingPdf::picturesStandInTheirOwnSection_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("year");
    // clang-format off
    QTest::newRow("Life Path 9 (3 cards), Destiny 8 (3)") << "Maria Lopez" << "3" << "July" << "1988";
    QTest::newRow("Life Path 8 (3 cards), Destiny 6 (3)") << "Ann Lee" << "5" << "March" << "1980";
    QTest::newRow("Life Path 5, Destiny 8") << "John Smith" << "28" << "December" << "1999";
    QTest::newRow("Life Path 22, Destiny 11") << "Andrew" << "9" << "September" << "1903";
    QTest::newRow("the same number twice: 11 and 11") << "Ann" << "1" << "January" << "1908";
    QTest::newRow("no Destiny cards") << "12345" << "19" << "November" << "2009";
    // clang-format on
}

void TestReadingPdf::picturesStandInTheirOwnSection()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftohtml")).isEmpty())
        QSKIP("pdftohtml (poppler-utils) is not installed");
    QFETCH(QString, name);
    QFETCH(QString, day);
    QFETCH(QString, month);
    QFETCH(QString, year);
    const ReadingState state = readingFor(name, day, month, year);
    QTextDocument report;
    const QDate madeOn(2026, 12, 13);
    appendRuns(&report, composeReport(reportSources(state), madeOn));
    const ReadingPdfContent content = readingPdfContent(state, &report, madeOn);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString pdf = folder.filePath(QStringLiteral("reading.pdf"));
    const Result<void> written = saveReadingPdf(pdf, content, QPageSize(QPageSize::A4));
    QVERIFY2(written.ok(), qPrintable(written.reason()));
    const QList<PdfItem> items = readPdfLayout(pdf, folder.path());
    QVERIFY2(!items.isEmpty(), "pdftohtml read nothing");

    // The sections in the order the report has them, each with the pictures it must hold.
    const auto pictures = [](const QList<PdfCard>& cards) {
        QList<QImage> images;
        for (const PdfCard& card : cards)
            images.append(card.picture);
        return images;
    };
    QList<QImage> chartPictures;
    for (const PdfChartCard& card : content.chartCards)
        chartPictures.append(card.card.picture);
    const QList<std::pair<QString, QList<QImage>>> sections{
        {QStringLiteral("Date of Birth:"), {}},
        {QStringLiteral("Tarot & Life Path Number"), pictures(content.lifePathCards)},
        {QStringLiteral("Tarot & Destiny Number"), pictures(content.destinyCards)},
        {QStringLiteral("Numerology Spread"), pictures(content.spread)},
        {QStringLiteral("Birth Cards and the Year Ahead"), pictures(content.birthCards + content.yearCards)},
        {QStringLiteral("The Numerology Chart"), chartPictures},
    };
    QList<QImage> everyPicture;
    for (const auto& section : sections)
        everyPicture += section.second;
    QVERIFY(!content.lifePathCards.isEmpty());

    int at = -1;
    for (const auto& section : sections) {
        // Plain references: clang 14 cannot capture a structured binding in a lambda.
        const QString& heading = section.first;
        const QList<QImage>& wanted = section.second;
        const auto found = std::find_if(items.begin() + at + 1, items.end(),
            [&](const PdfItem& item) { return item.text.trimmed().startsWith(heading); });
        QVERIFY2(found != items.end(),
            qPrintable(QStringLiteral("no heading %1 after the one before").arg(heading)));
        at = int(found - items.begin());
        QList<QImage> shown;
        for (auto item = found + 1; item != items.end(); ++item) {
            const bool nextHeading = std::any_of(sections.begin(), sections.end(), [&](const auto& s) {
                return s.first != heading && item->text.trimmed().startsWith(s.first);
            });
            if (nextHeading)
                break;
            if (!item->picture.isNull())
                shown.append(item->picture);
        }
        QCOMPARE(shown.size(), wanted.size());
        for (int k = 0; k < shown.size(); ++k) {
            // The picture is most like the card it should be (another copy of the same card, in
            // another section or at another size, may be as near).
            double nearest = std::numeric_limits<double>::max();
            for (const QImage& candidate : everyPicture)
                nearest = std::min(nearest, pictureDistance(shown.at(k), candidate));
            const double distance = pictureDistance(shown.at(k), wanted.at(k));
            QVERIFY2(distance <= nearest + 0.5,
                qPrintable(QStringLiteral("%1, picture %2: %3 from the card it should be, %4 from another")
                               .arg(heading)
                               .arg(k + 1)
                               .arg(distance)
                               .arg(nearest)));
        }
    }
}

void TestReadingPdf::letterlessNameSaysSo()
{
    // The PDF of a name without letters says in its Destiny section that there is no number, and
    // its working names the characters that were not counted; no placeholder stands anywhere.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    const ReadingState state = readingFor(QStringLiteral("12 345"), "3", "July", "1988");
    QTextDocument report;
    const QDate madeOn(2026, 12, 13);
    appendRuns(&report, composeReport(reportSources(state), madeOn));
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString pdf = folder.filePath(QStringLiteral("reading.pdf"));
    const Result<void> written
        = saveReadingPdf(pdf, readingPdfContent(state, &report, madeOn), QPageSize(QPageSize::A4));
    QVERIFY2(written.ok(), qPrintable(written.reason()));
    QProcess convert;
    convert.start(pdftotext, {pdf, QStringLiteral("-")});
    QVERIFY(convert.waitForFinished(30000));
    const QStringList lines = QString::fromUtf8(convert.readAllStandardOutput()).split(u'\n');
    const auto at = [&lines](const QString& text) { return lines.indexOf(text); };
    const qsizetype destiny = at(QStringLiteral("Tarot & Destiny Number"));
    const qsizetype none
        = at(QStringLiteral("Destiny Number: none, as the name has no letters A to Z to count."));
    const qsizetype spread = at(QStringLiteral("Numerology Spread"));
    QVERIFY(destiny > 0);
    QVERIFY2(destiny < none && none < spread, qPrintable(lines.join(u'\n')));
    QVERIFY(!lines.mid(destiny, spread - destiny).contains(QStringLiteral("Cards Use:")));
    QVERIFY(lines.contains(QString::fromUtf8(
        "Not counted: \u201c1\u201d, \u201c2\u201d, blank, \u201c3\u201d, \u201c4\u201d, \u201c5\u201d")));
    QVERIFY(lines.contains(QStringLiteral("Your name has no Destiny Number.")));
    for (const QString& line : lines) {
        const QString value = line.section(QStringLiteral(": "), 1).trimmed();
        for (const QString& placeholder : {"No", "Planet", "Life Path Number", "Label1", "Card Desc"})
            QVERIFY2(value != placeholder && line.trimmed() != placeholder, qPrintable(line));
    }
}

VELMORA_CORE_TEST_MAIN(TestReadingPdf)
#include "test_reading_pdf.moc"
