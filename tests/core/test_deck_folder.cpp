/*
 * Tests how a deck folder on disk, treated as outside input, is turned into a file, picture and
 * alt text for each card, and how every kind of damage or escape from the folder is reported as a
 * fault. init gives each test a fresh temporary directory holding a "deck" folder and a sibling
 * "outside" folder with pictures that a damaged deck might try to reach. Each test writes a deck
 * with DeckMaker, may damage it, loads it with DeckFolder::load (sometimes with a wanted height
 * and a ConfinedFolder::Resolution), then checks cardFile, cardPicture, cardAltText and faults.
 * The tests that touch confinement run once for each resolution through addForEachResolution.
 */
#include "TestMain.h"
#include "deck/DeckFolder.h"
#include "deck/MajorArcanaFiles.h"
#include "support/DeckFolders.h"
#include "support/NamedPipe.h"
#include "support/OpenWatch.h"
#include "tables/TarotDeck.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>

using namespace velmora;
using namespace deckfolders;

// Without this declaration QTest could not store a Resolution in a data column or QFETCH it back.
Q_DECLARE_METATYPE(ConfinedFolder::Resolution)

namespace {

using Names = QList<std::pair<QString, QString>>;
using CardFiles = QList<std::pair<int, QString>>;

// The stems of every major arcana file in the order majorArcanaNames(false) lists them, built once
// by a lambda run at start-up; the majorArcanaFiles rows use it as the folder's contents.
const QStringList allMajorStems = [] {
    QStringList stems;
    for (const auto& [stem, name] : majorArcanaNames(false))
        stems.append(stem);
    return stems;
}();

// The colour in the middle of a picture.
QColor middleOf(const QImage& image)
{
    // The pictures are compared with colourOf(file), so a wrong colour here means a different file
    // was shown for the card.
    return QColor(image.pixel(image.width() / 2, image.height() / 2));
}

int cardsWithFiles(const DeckFolder& deck)
{
    // Counts the cards 0 to tarotDeckSize - 1 that have a nonempty file; wholeDeck expects every
    // one of them.
    int count = 0;
    for (int card = 0; card < tarotDeckSize; ++card)
        count += deck.cardFile(card).isEmpty() ? 0 : 1;
    return count;
}

QString faultsOf(const DeckFolder& deck)
{
    // One "file: problem" line per fault, or an empty string when there are none; used in failure
    // messages and compared exactly in whichFileOfAFolder.
    QStringList lines;
    for (const DeckFault& fault : deck.faults())
        lines.append(fault.file + QStringLiteral(": ") + fault.problem);
    return lines.join(u'\n');
}

void addForEachResolution(const char* row, const std::function<void(QTestData&)>& columns)
{
    // Every row is added twice, once for each resolution, so a _data function that uses this must
    // declare the Resolution column first and have the callback stream the remaining columns in
    // their declared order.
    for (const auto& [name, resolution] : {std::pair{"kernel", ConfinedFolder::Resolution::Kernel},
             std::pair{"name by name", ConfinedFolder::Resolution::Components}}) {
        // The row name comes out as, for example, "a missing card file, kernel".
        QTestData& data = QTest::addRow("%s, %s", row, name) << resolution;
        columns(data);
    }
}

} // namespace

// A deck folder read as outside input: which file shows which card, and every way a deck can be
// damaged or reach outside its folder, each leaving its cards with their placeholders, reported.
class TestDeckFolder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QTest calls init before each test function, so no test sees files left by another.
    void init();
    void majorArcanaFiles_data();
    void majorArcanaFiles();
    void wholeDeck_data();
    void wholeDeck();
    void faultsLeaveTheirCardsWithoutPictures_data();
    void faultsLeaveTheirCardsWithoutPictures();
    void nothingOutsideIsOpened_data();
    void nothingOutsideIsOpened();
    void linksInsideTheFolder_data();
    void linksInsideTheFolder();
    void picturesKeepTheirProportions_data();
    void picturesKeepTheirProportions();
    void picturesAreDecodedWhenShown();
    void whichFileOfAFolder();

private:
    // Held by pointer so init can replace it; replacing it destroys the previous QTemporaryDir,
    // which removes that test's files.
    std::unique_ptr<QTemporaryDir> m_scratch;
    QString m_deck;
    // Holds picture.png and cups/ace.png, the targets of the links and name table entries that try
    // to leave the deck.
    QString m_outside;
};

void TestDeckFolder::init()
{
    m_scratch = std::make_unique<QTemporaryDir>();
    QVERIFY(m_scratch->isValid());
    m_deck = m_scratch->filePath(QStringLiteral("deck"));
    m_outside = m_scratch->filePath(QStringLiteral("outside"));
    // mkpath makes both outside and outside/cups, which must exist before the pictures are written
    // into them.
    QVERIFY(QDir().mkpath(m_outside + QStringLiteral("/cups")));
    const DeckMaker outside(m_outside);
    QVERIFY(outside.writePicture(QStringLiteral("picture.png")));
    QVERIFY(outside.writePicture(QStringLiteral("cups/ace.png")));
}

void TestDeckFolder::majorArcanaFiles_data()
{
    QTest::addColumn<QStringList>("stemsInFolder");
    QTest::addColumn<Names>("names");
    // Only the cards listed in a row are checked; the others may hold anything.
    QTest::addColumn<CardFiles>("cardFiles"); // card and the stem that shows it; "" for none
    QTest::addColumn<QStringList>("faults");

    // A folder with every major stem except "08".
    QStringList withoutEight = allMajorStems;
    withoutEight.removeOne(QStringLiteral("08"));
    // clang-format off
    QTest::newRow("Rider-Waite-Smith order, named")
        << allMajorStems << majorArcanaNames(false)
        << CardFiles{{0, "00"}, {8, "11"}, {11, "08"}, {20, "20"}, {21, "21"}} << QStringList{};
    // The older names give Justice to file 08 and Strength to 11, which are also the program's
    // card numbers, so each card keeps its own number.
    QTest::newRow("older order, named: Justice is 08, Strength 11")
        << allMajorStems << majorArcanaNames(true)
        << CardFiles{{8, "08"}, {11, "11"}} << QStringList{};
    // With no name table the Rider-Waite-Smith numbering is assumed: file 08 is Strength and so
    // shows card 11, and file 11 is Justice and shows card 8.
    QTest::newRow("no names: the Rider-Waite-Smith numbering")
        << allMajorStems << Names{}
        << CardFiles{{0, "00"}, {8, "11"}, {11, "08"}} << QStringList{};
    // Every name here matches a card whatever its case, with or without a leading "The", and
    // "Judgment" is accepted as a spelling of card 20.
    QTest::newRow("names in any case, The left out, Judgment")
        << allMajorStems << Names{{"11", "STRENGTH"}, {"08", "justice"}, {"20", "Judgment"}, {"00", "fool"}}
        << CardFiles{{0, "00"}, {8, "08"}, {11, "11"}, {20, "20"}} << QStringList{};
    // Names that match no card are ignored without a fault, so files 00 and 08 still show cards by
    // the Rider-Waite-Smith numbering.
    QTest::newRow("a name that is none of ours says nothing")
        << allMajorStems << Names{{"00", "The Wanderer"}, {"08", "Lust"}}
        << CardFiles{{0, "00"}, {11, "08"}} << QStringList{};
    // The entry "fool_card" finds the file Fool_Card despite the case difference, so card 0 comes
    // from it rather than from "00", while card 1 still comes from "01".
    QTest::newRow("a name of the deck's own stem, found without regard to case")
        << allMajorStems + QStringList{"Fool_Card"} << Names{{"fool_card", "The Fool"}}
        << CardFiles{{0, "Fool_Card"}, {1, "01"}} << QStringList{};
    // Once the name table names 08, neither Justice nor Strength falls back to a numbered file;
    // the first fault is in the folder for stem 08 and the second has an empty stem.
    QTest::newRow("a named file is missing: no file is taken by number instead")
        << withoutEight << Names{{"08", "Justice"}}
        << CardFiles{{8, ""}, {11, ""}}
        << QStringList{"folder 08: Missing: the name table gives this file to Justice", "folder : No picture shows Strength"};
    // After the sort, "08" comes before "11", so "08" is the first entry and keeps Justice, and
    // Strength is left without a file.
    QTest::newRow("two entries name one card: the first keeps it")
        << allMajorStems << Names{{"08", "Justice"}, {"11", "Justice"}}
        << CardFiles{{8, "08"}, {11, ""}}
        << QStringList{"names 11: The entries \"08\" and \"11\" both name Justice; the second is passed over",
                       "folder : No picture shows Strength"};
    // Sorted by code unit, "Fool_Card" comes before "fool_card" because 'F' is below 'f', so the
    // entry naming The Fool keeps the file.
    QTest::newRow("one file named twice in two cases: the first entry keeps it")
        << allMajorStems + QStringList{"Fool_Card"} << Names{{"Fool_Card", "The Fool"}, {"fool_card", "Justice"}}
        << CardFiles{{0, "Fool_Card"}, {11, "08"}}
        << QStringList{"names fool_card: The entries \"Fool_Card\" and \"fool_card\" name the same file; the second is passed over"};
    // Each entry that is empty, has a separator or climbs out is reported, in sorted stem order,
    // and its card keeps its numbered file.
    QTest::newRow("stems that are no file names")
        << allMajorStems << Names{{"../../outside/picture", "The Fool"}, {"a/b", "Death"}, {"..", "The Sun"}, {"", "The Moon"}}
        << CardFiles{{0, "00"}, {13, "13"}, {19, "19"}, {18, "18"}}
        << QStringList{"names : The entry \"\" names no file inside the deck's folder",
                       "names ..: The entry \"..\" names no file inside the deck's folder",
                       "names ../../outside/picture: The entry \"../../outside/picture\" names no file inside the deck's folder",
                       "names a/b: The entry \"a/b\" names no file inside the deck's folder"};
    // Extra stems such as "22" show no card and cause no fault.
    QTest::newRow("the deck's own cards are not the program's")
        << allMajorStems + QStringList{"happy_squirrel", "22"} << Names{}
        << CardFiles{{0, "00"}, {21, "21"}} << QStringList{};
    // clang-format on
}

void TestDeckFolder::majorArcanaFiles()
{
    QFETCH(QStringList, stemsInFolder);
    QFETCH(Names, names);
    QFETCH(CardFiles, cardFiles);
    QFETCH(QStringList, faults);
    // The table's own order is by stem, as a TOML table is read.
    std::sort(names.begin(), names.end());
    const MajorArcanaFiles files = matchMajorArcanaFiles(stemsInFolder, names);
    // Both the stem lists and the expected faults are compared in order, so the order of faults is
    // part of what is tested.
    for (const auto& [card, stem] : cardFiles)
        QCOMPARE(files.stems.at(card), stem);
    QStringList found;
    for (const MajorArcanaFault& fault : files.faults)
        found.append(QStringLiteral("%1 %2: %3")
                         .arg(fault.where == MajorArcanaFault::Where::NameTable ? "names" : "folder",
                             fault.stem, fault.problem));
    QCOMPARE(found, faults);
    // No file shows two cards.
    QStringList used;
    // Whatever the input, a stem may appear for at most one card.
    for (const QString& stem : files.stems) {
        if (!stem.isEmpty()) {
            QVERIFY2(!used.contains(stem), qPrintable(stem));
            used.append(stem);
        }
    }
}

void TestDeckFolder::wholeDeck_data()
{
    QTest::addColumn<bool>("olderOrder");
    QTest::addColumn<int>("strengthStem");
    // The file stem that shows Strength: 08 in the Rider-Waite-Smith order and 11 in the older
    // one.
    QTest::newRow("Rider-Waite-Smith order") << false << 8;
    QTest::newRow("older order") << true << 11;
}

void TestDeckFolder::wholeDeck()
{
    QFETCH(bool, olderOrder);
    QFETCH(int, strengthStem);
    const DeckMaker maker(m_deck);
    // A whole deck with a name table in the given order; it must load with no faults and a file
    // for each of the tarotDeckSize cards.
    QVERIFY(maker.writeDeck(majorArcanaNames(olderOrder)));
    const auto deck = DeckFolder::load(m_deck);
    QVERIFY2(deck->faults().isEmpty(), qPrintable(faultsOf(*deck)));
    QCOMPARE(deck->name(), QStringLiteral("Test Deck"));
    QCOMPARE(cardsWithFiles(*deck), int(tarotDeckSize));

    // Pads to two digits, so 8 becomes "08", the stem as it is written in the folder.
    const QString strength = QStringLiteral("%1").arg(strengthStem, 2, 10, QChar(u'0'));
    // Justice takes whichever of 08 and 11 Strength does not.
    const QString justice = strengthStem == 8 ? QStringLiteral("11") : QStringLiteral("08");
    QCOMPARE(deck->cardFile(11), maker.majorFile(strength));
    QCOMPARE(deck->cardFile(8), maker.majorFile(justice));
    QCOMPARE(deck->cardAltText(11), altTextOf(QStringLiteral("major_arcana"), strength));
    QCOMPARE(middleOf(deck->cardPicture(11, QSize(72, 120))), colourOf(maker.majorFile(strength)));
    // The minor cards by suit and rank.
    QCOMPARE(deck->cardFile(62), maker.minorFile(QStringLiteral("swords"), QStringLiteral("queen")));
    QCOMPARE(deck->cardAltText(62), altTextOf(QStringLiteral("swords"), QStringLiteral("queen")));
    QCOMPARE(middleOf(deck->cardPicture(77, QSize(72, 120))),
        colourOf(maker.minorFile(QStringLiteral("pentacles"), QStringLiteral("king"))));
}

void TestDeckFolder::faultsLeaveTheirCardsWithoutPictures_data()
{
    QTest::addColumn<ConfinedFolder::Resolution>("resolution");
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QList<int>>("lost"); // the cards left without a picture
    QTest::addColumn<QString>("faultFile");
    QTest::addColumn<QString>("problem"); // a pattern of the fault's problem

    // Cards 0 to 21: the major arcana, all lost when the name table cannot be used.
    QList<int> majors;
    for (int card = 0; card < 22; ++card)
        majors.append(card);
    // Cards 36 to 49: the suit of cups, all lost when the cups folder is a link that leads
    // outside.
    QList<int> cups;
    for (int card = 36; card < 50; ++card)
        cups.append(card);
    // clang-format off
    const QList<std::tuple<const char*, const char*, QList<int>, const char*, const char*>> rows = {
        {"a missing card file", "missing", {42}, "h100/minor_arcana/cups/seven", "^Missing: no picture shows Seven of Cups$"},
        {"a file that is no picture", "garbage", {5}, "h100/major_arcana/05.png", "^Not a picture that can be read"},
        {"a JPEG that is no JPEG", "garbage jpeg", {22}, "h100/minor_arcana/wands/ace.jpg", "^Not a picture that can be read"},
        {"a PNG that claims 60,000 x 60,000 pixels", "huge png", {5}, "h100/major_arcana/05.png", "^The picture claims 60000 × 60000 pixels"},
        {"a JPEG that claims 60,000 x 60,000 pixels", "huge jpeg", {22}, "h100/minor_arcana/wands/ace.jpg", "^The picture claims 60000 × 60000 pixels"},
        {"a link to a file outside", "link out", {5}, "h100/major_arcana/05.png", "^A symbolic link on the way"},
        {"a relative link that climbs out", "relative link out", {5}, "h100/major_arcana/05.png", "^A symbolic link on the way"},
        {"a suit's folder linked outside", "folder link out", cups, "h100/minor_arcana/cups", "^A symbolic link on the way"},
        {"a pipe in place of a picture", "pipe", {5}, "h100/major_arcana/05.png", "^The path names no regular file$"},
        {"a name table entry that climbs out", "dots in names", {}, "names/en.toml", "^The entry \"../../outside/picture\" names no file inside"},
        {"a name table linked outside", "names link out", majors, "names/en.toml", "^A symbolic link on the way.*Major Arcana cannot be told apart"},
        {"a name table that is no TOML", "names not toml", majors, "names/en.toml", "^Not TOML at line 2: .*Major Arcana cannot be told apart"},
        {"a deck.toml that is no TOML", "deck not toml", {}, "deck.toml", "^Not TOML at line 1"},
        {"a deck without pictures in the heights", "no heights", {}, "", "^No folder of card pictures"},
    };
    // clang-format on
    // Each row as a whole: clang 14 cannot capture the names of a structured binding.
    for (const auto& row : rows) {
        // The lambda streams the four columns after the resolution that addForEachResolution has
        // already added.
        addForEachResolution(std::get<0>(row), [&row](QTestData& data) {
            data << QString::fromUtf8(std::get<1>(row)) << std::get<2>(row)
                 << QString::fromUtf8(std::get<3>(row)) << QString::fromUtf8(std::get<4>(row));
        });
    }
}

void TestDeckFolder::faultsLeaveTheirCardsWithoutPictures()
{
    QFETCH(ConfinedFolder::Resolution, resolution);
    QFETCH(QString, damage);
    QFETCH(QList<int>, lost);
    QFETCH(QString, faultFile);
    QFETCH(QString, problem);
    const DeckMaker maker(m_deck);
    QVERIFY(maker.writeDeck());
    const QString five = maker.majorFile(QStringLiteral("05"));
    const QString wandsAce
        = maker.minorFile(QStringLiteral("wands"), QStringLiteral("ace"), QStringLiteral("jpg"));
    // Kept until the end of the test so that the pipe sits in place of card 5's file while the
    // deck is loaded.
    std::optional<NamedPipe> pipe;
    if (damage == QLatin1String("missing")) {
        QVERIFY(maker.remove(maker.minorFile(QStringLiteral("cups"), QStringLiteral("seven"))));
    } else if (damage == QLatin1String("garbage")) {
        QVERIFY(maker.writeBytes(five, "GIF89a, or so it says"));
    } else if (damage == QLatin1String("garbage jpeg")) {
        // The PNG is removed so that the damaged JPEG is the only file for the wands ace.
        QVERIFY(maker.remove(maker.minorFile(QStringLiteral("wands"), QStringLiteral("ace"))));
        QVERIFY(maker.writeBytes(wandsAce, QByteArray(4000, '\xd8')));
    } else if (damage == QLatin1String("huge png")) {
        QVERIFY(maker.writeBytes(five, pngClaiming(QSize(60000, 60000))));
    } else if (damage == QLatin1String("huge jpeg")) {
        QVERIFY(maker.remove(maker.minorFile(QStringLiteral("wands"), QStringLiteral("ace"))));
        QVERIFY(maker.writeBytes(wandsAce, jpegClaiming(QSize(60000, 60000))));
    } else if (damage == QLatin1String("link out")) {
        QVERIFY(maker.link(five, m_outside + QStringLiteral("/picture.png")));
    } else if (damage == QLatin1String("relative link out")) {
        // From deck/h100/major_arcana the three ".." steps reach the scratch directory, so the
        // link lands on outside/picture.png.
        QVERIFY(maker.link(five, QStringLiteral("../../../outside/picture.png")));
        // The link works, so the fault has to come from confinement and not from a dangling
        // target.
        QVERIFY(QFileInfo(maker.path(five)).exists()); // the link does lead to a picture
    } else if (damage == QLatin1String("folder link out")) {
        QVERIFY(maker.remove(QStringLiteral("h100/minor_arcana/cups")));
        // Replacing the whole cups folder with a link tests confinement of a folder along the
        // path, not just of a single file.
        QVERIFY(maker.link(QStringLiteral("h100/minor_arcana/cups"), m_outside + QStringLiteral("/cups")));
    } else if (damage == QLatin1String("pipe")) {
        QVERIFY(maker.remove(five));
        pipe.emplace(maker.path(five));
        QVERIFY(pipe->isValid());
    } else if (damage == QLatin1String("dots in names")) {
        // The Fool is still shown from "00", so this row expects no lost card and only the fault
        // for the entry.
        Names names = majorArcanaNames(false);
        names.append({QStringLiteral("../../outside/picture"), QStringLiteral("The Fool")});
        QVERIFY(maker.writeDeck(names));
    } else if (damage == QLatin1String("names link out")) {
        // The path climbs out of the deck, so this name table is written into the outside folder.
        QVERIFY(maker.writeBytes(QStringLiteral("../outside/en.toml"), "[major_arcana]\n08 = \"Justice\"\n"));
        QVERIFY(maker.link(QStringLiteral("names/en.toml"), m_outside + QStringLiteral("/en.toml")));
    } else if (damage == QLatin1String("names not toml")) {
        QVERIFY(maker.writeBytes(QStringLiteral("names/en.toml"), "[major_arcana]\n00 = \"The Fool\n"));
    } else if (damage == QLatin1String("deck not toml")) {
        // The header lacks its "]"; the deck then falls back to its folder's name, as the check at
        // the end confirms.
        QVERIFY(maker.writeBytes(QStringLiteral("deck.toml"), "[deck\nname = \"Test Deck\"\n"));
    } else if (damage == QLatin1String("no heights")) {
        // Once h100 is renamed there is no height folder left, so every card loses its picture
        // whatever the row says.
        QVERIFY(QDir(maker.path(QStringLiteral("h100")))
                    .rename(maker.path(QStringLiteral("h100")), maker.path(QStringLiteral("pictures"))));
        lost.clear();
        for (int card = 0; card < tarotDeckSize; ++card)
            lost.append(card);
    }

    // 500 is the wanted picture height in pixels.
    const auto deck = DeckFolder::load(m_deck, 500, resolution);
    const QList<DeckFault> faults = deck->faults();
    // Each kind of damage must produce exactly one fault.
    QVERIFY2(faults.size() == 1, qPrintable(faultsOf(*deck)));
    QCOMPARE(faults.first().file, faultFile);
    // DotMatchesEverything lets a ".*" in a pattern span the lines of a problem that runs over
    // several lines.
    QVERIFY2(QRegularExpression(problem, QRegularExpression::DotMatchesEverythingOption)
                 .match(faults.first().problem)
                 .hasMatch(),
        qPrintable(faults.first().problem));
    for (int card = 0; card < tarotDeckSize; ++card) {
        const bool shown = !lost.contains(card);
        // A card must have both a file and a picture, or neither.
        QVERIFY2(deck->cardFile(card).isEmpty() != shown, qPrintable(tarotCardName(card).toString()));
        QVERIFY2(deck->cardPicture(card, QSize(72, 120)).isNull() != shown,
            qPrintable(tarotCardName(card).toString()));
        // A card without a picture has no description of one.
        if (!shown)
            QVERIFY(deck->cardAltText(card).isEmpty());
    }
    // Nothing more went wrong while the pictures were decoded.
    QCOMPARE(deck->faults().size(), 1);
    if (damage == QLatin1String("deck not toml"))
        QCOMPARE(deck->name(), QStringLiteral("deck"));
}

void TestDeckFolder::nothingOutsideIsOpened_data()
{
    QTest::addColumn<ConfinedFolder::Resolution>("resolution");
    // One row for each resolution with no further columns, so the callback adds nothing.
    addForEachResolution("every way out at once", [](QTestData&) {});
}

void TestDeckFolder::nothingOutsideIsOpened()
{
    QFETCH(ConfinedFolder::Resolution, resolution);
    const DeckMaker maker(m_deck);
    Names names = majorArcanaNames(false);
    // The relative entry climbs out and the next one gives an absolute path; both should be
    // refused.
    names.append({QStringLiteral("../../outside/picture"), QStringLiteral("The Fool")});
    names.append({m_outside + QStringLiteral("/picture"), QStringLiteral("The Magician")});
    QVERIFY(maker.writeDeck(names));
    QVERIFY(maker.link(maker.majorFile(QStringLiteral("05")), m_outside + QStringLiteral("/picture.png")));
    QVERIFY(
        maker.link(maker.majorFile(QStringLiteral("06")), QStringLiteral("../../../outside/picture.png")));
    QVERIFY(maker.remove(QStringLiteral("h100/minor_arcana/cups")));
    QVERIFY(maker.link(QStringLiteral("h100/minor_arcana/cups"), m_outside + QStringLiteral("/cups")));

    // Watches both outside folders so that an open reached through a file link or through the cups
    // folder link would show up.
    OpenWatch watch({m_outside, m_outside + QStringLiteral("/cups")});
    QVERIFY(watch.isValid());
    // Every card is drawn at two sizes so that decoding, and not just loading, has to stay inside
    // the folder.
    const auto deck = DeckFolder::load(m_deck, 500, resolution);
    for (int card = 0; card < tarotDeckSize; ++card) {
        (void)deck->cardPicture(card, QSize(72, 120));
        (void)deck->cardPicture(card, QSize(284, 500));
    }
    QCOMPARE(watch.seen(), QStringList{});
    // Five faults: the two name table entries, the links from cards 5 and 6, and the cups folder
    // link.
    QCOMPARE(deck->faults().size(), 5); // two entries, two links to files, one to a folder
    // The watch does see what is opened there.
    QFile outside(m_outside + QStringLiteral("/picture.png"));
    QVERIFY(outside.open(QIODevice::ReadOnly));
    QCOMPARE(watch.seen(), QStringList{"picture.png"});
}

void TestDeckFolder::linksInsideTheFolder_data()
{
    QTest::addColumn<ConfinedFolder::Resolution>("resolution");
    addForEachResolution("a link to a picture beside it", [](QTestData&) {});
}

void TestDeckFolder::linksInsideTheFolder()
{
    QFETCH(ConfinedFolder::Resolution, resolution);
    // The kernel resolves every link beneath the folder; walked name by name, none is followed.
    const bool followed = resolution == ConfinedFolder::Resolution::Kernel;
    const DeckMaker maker(m_deck);
    QVERIFY(maker.writeDeck());
    const QString two = maker.minorFile(QStringLiteral("wands"), QStringLiteral("two"));
    // Card 23, the wands two, becomes a link to the ace beside it, never leaving the folder.
    QVERIFY(maker.link(two, QStringLiteral("ace.png")));
    const auto deck = DeckFolder::load(m_deck, 500, resolution);
    // Under Kernel resolution the link is followed and card 23 shows the ace; walking name by
    // name, the card has no file and there is one fault.
    QCOMPARE(deck->cardFile(23).isEmpty(), !followed);
    QCOMPARE(deck->faults().size(), followed ? 0 : 1);
    if (followed)
        QCOMPARE(middleOf(deck->cardPicture(23, QSize(72, 120))),
            colourOf(maker.minorFile(QStringLiteral("wands"), QStringLiteral("ace"))));
    else
        QCOMPARE(deck->faults().first().problem,
            QStringLiteral("A symbolic link on the way is not followed on this system"));
}

void TestDeckFolder::picturesKeepTheirProportions_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QSize>("shown");
    // clang-format off
    QTest::newRow("a tall card into a spread cell") << QSize(57, 100) << QSize(72, 120) << 1 << QSize(68, 120);
    // Fitted to 68 × 120 first and then doubled, giving 136 × 240.
    QTest::newRow("the same at twice the scale") << QSize(57, 100) << QSize(72, 120) << 2 << QSize(136, 240);
    // Fitted first and scaled after: a 284 x 500 box alone would give 284 x 498, a pixel short of
    // the place the picture takes on a screen of normal density.
    QTest::newRow("a number page's card at twice the scale") << QSize(57, 100) << QSize(142, 250) << 2 << QSize(284, 500);
    // 1400 × 250 / 2400 = 145.8 is wider than 142, so the width limits it and 142 × 2400 / 1400 =
    // 243.4 gives the height 243.
    QTest::newRow("a large scan, scaled down") << QSize(1400, 2400) << QSize(142, 250) << 1 << QSize(142, 243);
    // 200 × 120 / 100 = 240 is too wide, so the width limits it at 72 and the height is 72 × 100 /
    // 200 = 36.
    QTest::newRow("a wide card") << QSize(200, 100) << QSize(72, 120) << 1 << QSize(72, 36);
    QTest::newRow("exactly twice the cell") << QSize(144, 240) << QSize(72, 120) << 1 << QSize(72, 120);
    // clang-format on
}

void TestDeckFolder::picturesKeepTheirProportions()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, box);
    QFETCH(int, scale);
    QFETCH(QSize, shown);
    const DeckMaker maker(m_deck);
    QVERIFY(maker.writeDeck());
    // The same picture is checked as a PNG for The Fool and as a JPEG for the ace of cups, card
    // 36.
    const QString jpeg
        = maker.minorFile(QStringLiteral("cups"), QStringLiteral("ace"), QStringLiteral("jpg"));
    // Without the PNG the JPEG is the only file the ace of cups has.
    QVERIFY(maker.remove(maker.minorFile(QStringLiteral("cups"), QStringLiteral("ace"))));
    QVERIFY(maker.writePicture(maker.majorFile(QStringLiteral("00")), picture));
    QVERIFY(maker.writePicture(jpeg, picture));
    const auto deck = DeckFolder::load(m_deck);
    for (const auto& [card, file] :
        {std::pair{0, maker.majorFile(QStringLiteral("00"))}, std::pair{36, jpeg}}) {
        const QImage image = deck->cardPicture(card, box, scale);
        QCOMPARE(image.size(), shown);
        const QColor colour = middleOf(image);
        // The tolerance of under 6 per channel allows for JPEG's lossy compression and for the
        // blending done in scaling.
        QVERIFY2(qAbs(colour.red() - colourOf(file).red()) < 6
                && qAbs(colour.green() - colourOf(file).green()) < 6
                && qAbs(colour.blue() - colourOf(file).blue()) < 6,
            qPrintable(colour.name() + QStringLiteral(" for ") + colourOf(file).name()));
    }
}

void TestDeckFolder::picturesAreDecodedWhenShown()
{
    const DeckMaker maker(m_deck);
    QVERIFY(maker.writeDeck());
    const QString jpeg
        = maker.minorFile(QStringLiteral("wands"), QStringLiteral("ace"), QStringLiteral("jpg"));
    QVERIFY(maker.remove(maker.minorFile(QStringLiteral("wands"), QStringLiteral("ace"))));
    // The header of this file reads well enough for loading to accept it; only decoding fails.
    QVERIFY(maker.writeBytes(jpeg, jpegThatCannotBeDecoded()));
    // Its header reads well, so loading takes the file: nothing has been decoded yet.
    const auto deck = DeckFolder::load(m_deck);
    QCOMPARE(deck->cardFile(22), jpeg);
    QVERIFY2(deck->faults().isEmpty(), qPrintable(faultsOf(*deck)));
    // Shown, it fails, and says so once.
    QVERIFY(deck->cardPicture(22, QSize(72, 120)).isNull());
    // A second size tries again and fails again, yet the fault is not added twice.
    QVERIFY(deck->cardPicture(22, QSize(144, 240)).isNull());
    QCOMPARE(deck->faults().size(), 1);
    QCOMPARE(deck->faults().first().file, jpeg);
    QVERIFY2(deck->faults().first().problem.startsWith(QLatin1String("The picture cannot be decoded")),
        qPrintable(deck->faults().first().problem));
    // The failure is confined to its own card; the wands two still shows.
    QVERIFY(!deck->cardPicture(23, QSize(72, 120)).isNull());
}

void TestDeckFolder::whichFileOfAFolder()
{
    // Three heights: the lowest at least as tall as wanted is taken, and a card missing there is
    // taken from the next nearest. Of two formats of one card, PNG; a format no deck uses, never.
    const DeckMaker h750(m_deck, QStringLiteral("h750"));
    // With 500 wanted, h750 is the lowest height at least that tall, so it supplies the cards
    // unless one is missing there.
    const DeckMaker h1200(m_deck, QStringLiteral("h1200"));
    const DeckMaker h300(m_deck, QStringLiteral("h300"));
    QVERIFY(h750.writeDeck());
    QVERIFY(h1200.writeDeck());
    QVERIFY(h300.writeDeck());
    // Card 13 is missing from h750, and the test expects it from h1200 rather than from h300.
    QVERIFY(h750.remove(h750.majorFile(QStringLiteral("13"))));
    // The cups two now has both a PNG and a JPEG in h750, and the PNG has to win.
    QVERIFY(h750.writePicture(
        h750.minorFile(QStringLiteral("cups"), QStringLiteral("two"), QStringLiteral("jpg"))));
    QVERIFY(h750.remove(h750.minorFile(QStringLiteral("cups"), QStringLiteral("three"))));
    // Written only with the upper-case extension ".JPEG", which must still be found.
    QVERIFY(h750.writePicture(
        h750.minorFile(QStringLiteral("cups"), QStringLiteral("three"), QStringLiteral("JPEG"))));
    // Temperance is left with nothing but a GIF in h750 and no file in any height, so it gets no
    // file and the fault is given against the h750 stem.
    QVERIFY(h750.writeBytes(h750.majorFile(QStringLiteral("14"), QStringLiteral("gif")), "GIF89a"));
    QVERIFY(h750.remove(h750.majorFile(QStringLiteral("14"))));
    QVERIFY(h1200.remove(h1200.majorFile(QStringLiteral("14"))));
    QVERIFY(h300.remove(h300.majorFile(QStringLiteral("14"))));

    const auto deck = DeckFolder::load(m_deck, 500);
    QCOMPARE(deck->cardFile(0), h750.majorFile(QStringLiteral("00")));
    QCOMPARE(deck->cardFile(13), h1200.majorFile(QStringLiteral("13")));
    QCOMPARE(deck->cardFile(37), h750.minorFile(QStringLiteral("cups"), QStringLiteral("two")));
    QCOMPARE(deck->cardFile(38),
        h750.minorFile(QStringLiteral("cups"), QStringLiteral("three"), QStringLiteral("JPEG")));
    QCOMPARE(deck->cardFile(14), QString());
    QCOMPARE(faultsOf(*deck),
        QStringLiteral("h750/major_arcana/14: Missing: the name table gives this file to Temperance"));
    // Wanted taller than any: the tallest.
    QCOMPARE(DeckFolder::load(m_deck, 2000)->cardFile(0), h1200.majorFile(QStringLiteral("00")));
}

VELMORA_CORE_TEST_MAIN(TestDeckFolder)
#include "test_deck_folder.moc"
