/*
 * Tests the reading file: a byte scrambler that shifts each byte by ScrambleShift and drops any
 * byte that would leave 0 to 255, and its text form over Windows-1252. It also covers the check
 * for name characters a file cannot give back, the exact bytes written, the round trip of save and
 * read, and line splitting with a byte cap per line. Further cases cover the .vlm test, failures
 * to read or save, and a 50 MiB random file. Two small QIODevice subclasses stand in for files:
 * one counts the bytes taken through it, and one fails every read. Every file goes into the single
 * QTemporaryDir member, which is removed when the test object is destroyed.
 */
#include "TestMain.h"
#include "files/ReadingFile.h"
#include "files/Scrambler.h"
#include "support/TestFiles.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <optional>

using namespace velmora;
using namespace Qt::StringLiterals;

// Lets ReadingDetails be a QTest data column, stored by addColumn and read back with QFETCH.
Q_DECLARE_METATYPE(velmora::ReadingDetails)

namespace {

// A read-only view of another device that counts the bytes taken from it, to tell how much of a
// file a reader really read. Opened unbuffered, so that QIODevice reads no further ahead.
class CountingDevice : public QIODevice
{
public:
    // Only keeps a reference, so the inner device must be open and must outlive this one. The
    // caller opens this device itself, unbuffered, as hugeFile does.
    explicit CountingDevice(QIODevice& inner)
        : m_inner(inner)
    {
    }
    // The total of every successful read from the inner device since construction.
    qint64 bytesRead() const { return m_bytesRead; }
    // Sequential, so QIODevice offers no size or seeking, as with a pipe.
    bool isSequential() const override { return true; }

protected:
    // Passes each read straight to the inner device. Only positive counts are added, so end of
    // file (0) and errors (-1) leave the total unchanged and still reach the caller.
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 count = m_inner.read(data, maxSize);
        if (count > 0)
            m_bytesRead += count;
        return count;
    }
    // Writing is refused, keeping the device read-only.
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QIODevice& m_inner;
    qint64 m_bytesRead = 0;
};

// A device whose every read fails, as a disk error or a vanished network share makes a file.
class FailingDevice : public QIODevice
{
public:
    bool isSequential() const override { return true; }

protected:
    // The error text is set before failing. The failing case in unreadableFiles expects the reader
    // to report exactly this text.
    qint64 readData(char*, qint64) override
    {
        setErrorString(QStringLiteral("Input/output error"));
        return -1;
    }
    // No write is ever accepted.
    qint64 writeData(const char*, qint64) override { return -1; }
};

// A text of the given UTF-16 code units, for texts that literals cannot spell plainly.
QString units(std::initializer_list<char16_t> codes)
{
    // Appends each code as one QChar with no validation, so lone surrogates, zero and control
    // codes go in unchanged.
    QString text;
    for (const char16_t code : codes)
        text.append(QChar(code));
    return text;
}

// For codes 128 to 255 the char conversion keeps the bit pattern, so the array holds exactly that
// byte.
QByteArray byte(int code)
{
    return QByteArray(1, char(code));
}

// Name, day, month and year, in ReadingDetails field order. bytesOnDisk_data shows the exact bytes
// a file with these details holds.
const ReadingDetails annLee{
    QStringLiteral("Ann Lee"), QStringLiteral("5"), QStringLiteral("March"), QStringLiteral("1980")};

} // namespace

class TestReadingFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void scrambleBytesOverEveryCode();
    void scrambleTextOverEveryCode();
    void scrambledTexts_data();
    void scrambledTexts();
    void unscrambledTexts_data();
    void unscrambledTexts();
    void unstorableCharacters_data();
    void unstorableCharacters();
    void unstorableMeansNotGivenBack();
    void bytesOnDisk_data();
    void bytesOnDisk();
    void saveThenRead_data();
    void saveThenRead();
    void readLines_data();
    void readLines();
    void extension_data();
    void extension();
    void unreadableFiles_data();
    void unreadableFiles();
    void saveRefusesUnstorableDetails();
    void saveIntoMissingFolder();
    void saveIntoReadOnlyFolder();
    void hugeFile_data();
    void hugeFile();

private:
    // Shared by all slots. Several slots reuse one file name, so each write replaces what an
    // earlier one left.
    QTemporaryDir m_dir;
};

// For each of the 256 bytes: scrambling shifts it up or drops it when the result would pass 255;
// unscrambling shifts down or drops it below 0; and a kept scrambled byte must unscramble to the
// original.
void TestReadingFile::scrambleBytesOverEveryCode()
{
    for (int code = 0; code <= 255; ++code) {
        const QByteArray scrambled = scrambleBytes(byte(code));
        QCOMPARE(scrambled, code + ScrambleShift <= 255 ? byte(code + ScrambleShift) : QByteArray());
        QCOMPARE(unscrambleBytes(byte(code)),
            code - ScrambleShift >= 0 ? byte(code - ScrambleShift) : QByteArray());
        if (!scrambled.isEmpty())
            QCOMPARE(unscrambleBytes(scrambled), byte(code));
    }
}

void TestReadingFile::scrambleTextOverEveryCode()
{
    QString all;
    QString allKept;
    for (int code = 0; code <= 255; ++code) {
        // Every byte value, the five Windows-1252 leaves undefined included, is one character of
        // its own that turns back into the same byte; otherwise scrambled text could not hold it.
        const QString character = fromWindows1252(byte(code));
        QCOMPARE(character.size(), 1);
        QCOMPARE(toWindows1252(character), byte(code));

        const QString scrambled = scrambleText(character);
        // A character whose byte would pass 255 scrambles to an empty text.
        if (code + ScrambleShift > 255) {
            QVERIFY2(scrambled.isEmpty(), qPrintable(QString::number(code)));
        } else {
            QCOMPARE(toWindows1252(scrambled), byte(code + ScrambleShift));
            QCOMPARE(unscrambleText(scrambled), character);
            // Collects only the characters that survive scrambling, in code order, as the expected
            // result for the whole text.
            allKept += character;
        }
        all += character;
    }
    // In one piece, too: a character without a code must not disturb the ones after it.
    QCOMPARE(unscrambleText(scrambleText(all)), allKept);
    // U+0100 is outside Windows-1252. Between two copies of every character it must vanish without
    // shifting the characters on either side.
    QCOMPARE(unscrambleText(scrambleText(all + QChar(0x0100) + all)), allKept + allKept);
}

void TestReadingFile::scrambledTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("scrambled");

    // clang-format off
    QTest::newRow("the settings key") << "Duration" << "Evsbujpo";
    QTest::newRow("an ISO 8601 date-time") << "2024-05-01T09:30:00" << "3135.16.12U1:;41;11";
    QTest::newRow("a Latin-1 letter") << u"Zoë"_s << u"[pì"_s;
    // These letters scramble into the undefined codes, which the scrambled text holds as single
    // units of those values.
    QTest::newRow("letters scrambled into the undefined codes") << u"€ŒŽœ"_s << units({0x81, 0x8D, 0x8F, 0x9D});
    QTest::newRow("ÿ is pushed past 255 and left out") << u"aÿb"_s << "bc";
    QTest::newRow("a letter outside Windows-1252 is left out") << u"AĀB"_s << "BC";
    // Both surrogate code units of the emoji are dropped together.
    QTest::newRow("an emoji is left out whole") << u"A🌙B"_s << "BC";
    QTest::newRow("a lone surrogate is left out") << units({u'A', 0xD800, u'B'}) << "BC";
    QTest::newRow("empty") << "" << "";
    // clang-format on
}

void TestReadingFile::scrambledTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, scrambled);
    QCOMPARE(scrambleText(text), scrambled);
}

void TestReadingFile::unscrambledTexts_data()
{
    QTest::addColumn<QString>("scrambled");
    QTest::addColumn<QString>("text");

    // clang-format off
    QTest::newRow("the settings key") << "Evsbujpo" << "Duration";
    QTest::newRow("an ISO 8601 date-time") << "3135.16.12U1:;41;11" << "2024-05-01T09:30:00";
    QTest::newRow("undefined codes give letters back") << units({0x81, 0x8D, 0x8F, 0x9D}) << u"€ŒŽœ"_s;
    // A 0 cannot shift down, so it is dropped and the letters on either side are unscrambled as
    // usual.
    QTest::newRow("code 0 falls below 0 and is left out") << units({u'B', 0, u'C'}) << "AB";
    QTest::newRow("a character outside Windows-1252 is left out") << u"BĀC"_s << "AB";
    // clang-format on
}

void TestReadingFile::unscrambledTexts()
{
    QFETCH(QString, scrambled);
    QFETCH(QString, text);
    QCOMPARE(unscrambleText(scrambled), text);
}

// Each character comes as a string of its own, so an emoji is one entry of two code units.
void TestReadingFile::unstorableCharacters_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("unstorable");

    // clang-format off
    QTest::newRow("plain name") << "Ann Lee" << QStringList();
    QTest::newRow("Windows-1252 letters") << u"Zoë Ñúñez-Œuvre €"_s << QStringList();
    QTest::newRow("a line break in the name stays a line break") << "Ann\nLee" << QStringList();
    QTest::newRow("ÿ") << u"Zaÿa"_s << QStringList{u"ÿ"_s};
    QTest::newRow("a tab would scramble into a LF") << "Ann\tLee" << QStringList{"\t"};
    QTest::newRow("a form feed would scramble into a CR") << "Ann\fLee" << QStringList{"\f"};
    QTest::newRow("letters outside Windows-1252") << u"Łucja Ōta"_s << QStringList{u"Ł"_s, u"Ō"_s};
    QTest::newRow("an emoji is one character") << u"Ann 🌙"_s << QStringList{u"🌙"_s};
    QTest::newRow("a lone surrogate") << units({u'A', 0xDC00}) << QStringList{units({0xDC00})};
    QTest::newRow("each listed once, in order of first occurrence") << u"ÿ\tĀÿ\tĀ"_s << QStringList{u"ÿ"_s, "\t", u"Ā"_s};
    // clang-format on
}

void TestReadingFile::unstorableCharacters()
{
    QFETCH(QString, name);
    QFETCH(QStringList, unstorable);
    QCOMPARE(velmora::unstorableCharacters(name), unstorable);
}

// Each candidate is wrapped between A and B, written to bytes in memory and read back through a
// QBuffer. The check must name the character exactly when the name comes back changed.
void TestReadingFile::unstorableMeansNotGivenBack()
{
    // Over every Windows-1252 character and a few beyond it: the check names a character exactly
    // when a file holding it gives the name back changed.
    QStringList characters;
    for (int code = 0; code <= 255; ++code)
        characters.append(fromWindows1252(byte(code)));
    characters << u"Ā"_s << u"🌙"_s << QString(QChar(0xD800));

    for (const QString& character : characters) {
        const ReadingDetails details{
            QStringLiteral("A") + character + QStringLiteral("B"), "5", "March", "1980"};
        QByteArray bytes = readingFileBytes(details);
        QBuffer buffer(&bytes);
        const Result<ReadingDetails> read = readReadingFile(buffer);
        QVERIFY(read.ok());
        const bool givenBack = *read == details;
        const bool named = !velmora::unstorableCharacters(details.name).isEmpty();
        // On failure the message gives the character's code point in hex.
        QVERIFY2(
            givenBack != named, qPrintable(QStringLiteral("U+%1").arg(character.toUcs4().value(0), 4, 16)));
    }
}

// Each row gives the exact file bytes, with every line, the last included, ending in CR LF.
void TestReadingFile::bytesOnDisk_data()
{
    QTest::addColumn<ReadingDetails>("details");
    QTest::addColumn<QByteArray>("bytes");

    // clang-format off
    QTest::newRow("Ann Lee, 5 March 1980") << annLee << QByteArray("Boo!Mff\r\n6\r\nNbsdi\r\n2:91\r\n");
    // The program stores the name trimmed, so a name of blanks arrives empty: an empty first line.
    QTest::newRow("empty name") << ReadingDetails{"", "31", "December", "2050"} << QByteArray("\r\n42\r\nEfdfncfs\r\n3161\r\n");
    QTest::newRow("undefined codes are written as they are") << ReadingDetails{ u"Zoë €"_s, "1", "January", "1900"} << QByteArray("[p\xEC!\x81\r\n2\r\nKbovbsz\r\n2:11\r\n");
    // clang-format on
}

// Writes through the path and compares the raw bytes on disk.
void TestReadingFile::bytesOnDisk()
{
    QFETCH(ReadingDetails, details);
    QFETCH(QByteArray, bytes);
    const QString path = m_dir.filePath(QStringLiteral("known.vlm"));
    const Result<void> saved = writeReadingFile(path, details);
    QVERIFY2(saved.ok(), qPrintable(saved.reason()));
    QCOMPARE(fileBytes(path), bytes);
}

// Each row must come back from the file field for field as saved.
void TestReadingFile::saveThenRead_data()
{
    QTest::addColumn<ReadingDetails>("details");

    // clang-format off
    QTest::newRow("plain") << annLee;
    QTest::newRow("empty name") << ReadingDetails{"", "29", "February", "2000"};
    QTest::newRow("accented letters") << ReadingDetails{u"Zoë Ñúñez-Ångström"_s, "1", "January", "1900"};
    QTest::newRow("letters scrambled into the undefined codes") << ReadingDetails{u"€uro Œuvre Žiga œil"_s, "9", "September", "1903"};
    // Once scrambled, these control characters are no longer line breaks in the file, so the name
    // stays on one line.
    QTest::newRow("control characters that do not break the line") << ReadingDetails{QStringLiteral("A\x01\nB\rC"), "2", "May", "2050"};
    // Keeps only the characters the check accepts, in code order.
    QString everyCode;
    for (int code = 0; code <= 255; ++code) {
        const QString character = fromWindows1252(byte(code));
        if (velmora::unstorableCharacters(character).isEmpty())
            everyCode += character;
    }
    QTest::newRow("every storable character") << ReadingDetails{everyCode, "3", "June", "1999"};
    // Each é is one byte in Windows-1252, so this name fills a line exactly to the cap.
    // saveRefusesUnstorableDetails shows that one more character is refused.
    QTest::newRow("the longest line") << ReadingDetails{QString(MaxReadingLineBytes, u'é'), "4", "July", "1950"};
    // clang-format on
}

void TestReadingFile::saveThenRead()
{
    QFETCH(ReadingDetails, details);
    const QString path = m_dir.filePath(QStringLiteral("round.vlm"));
    const Result<void> saved = writeReadingFile(path, details);
    QVERIFY2(saved.ok(), qPrintable(saved.reason()));
    const Result<ReadingDetails> read = readReadingFile(path);
    QVERIFY2(read.ok(), qPrintable(read.reason()));
    QCOMPARE(*read, details);
}

// Raw files that the reader must accept. Missing lines come back as empty fields, and CR, LF and
// CR LF each end a line.
void TestReadingFile::readLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<ReadingDetails>("details");

    // clang-format off
    QTest::newRow("only the name line") << QByteArray("Boo!Mff\r\n") << ReadingDetails{"Ann Lee", "", "", ""};
    QTest::newRow("the name without its line break") << QByteArray("Boo!Mff") << ReadingDetails{"Ann Lee", "", "", ""};
    // An empty file reads successfully, as default details, rather than failing.
    QTest::newRow("empty file") << QByteArray() << ReadingDetails{};
    QTest::newRow("LF line breaks") << QByteArray("Boo!Mff\n6\nNbsdi\n2:91\n") << annLee;
    QTest::newRow("CR line breaks") << QByteArray("Boo!Mff\r6\rNbsdi\r2:91\r") << annLee;
    QTest::newRow("mixed line breaks, none at the end") << QByteArray("Boo!Mff\r6\nNbsdi\r\n2:91") << annLee;
    // The two CRs leave an empty day line, so the 6 lands in the month and reads back as 5.
    QTest::newRow("CR CR is two line breaks") << QByteArray("Boo!Mff\r\r6\r\n") << ReadingDetails{"Ann Lee", "", "5", ""};
    QTest::newRow("LF CR is two line breaks") << QByteArray("Boo!Mff\n\r6") << ReadingDetails{"Ann Lee", "", "5", ""};
    QTest::newRow("lines after the fourth are ignored") << QByteArray("Boo!Mff\r\n6\r\nNbsdi\r\n2:91\r\nFyusb\r\n") << annLee;
    // Four bytes with a zero inside: the zero is dropped and the other three give Ann.
    QTest::newRow("a zero byte is left out") << QByteArray("B\0oo", 4) << ReadingDetails{"Ann", "", "", ""};
    // A line exactly at the cap is kept whole, and its CR LF still ends it, so the next line is
    // the day.
    QTest::newRow("a line of exactly the longest length keeps its line break") << QByteArray(MaxReadingLineBytes, 'B') + "\r\n6\r\n" << ReadingDetails{QString(MaxReadingLineBytes, u'A'), "5", "", ""};
    // An overlong line keeps its first MaxReadingLineBytes bytes; the rest of it, up to its line
    // break, is dropped, so that the lines after it keep their places.
    const QByteArray overlong(MaxReadingLineBytes + 3, 'B');
    // The result every overlong-name row below expects: the name cut to the cap and the other
    // three fields intact.
    const ReadingDetails cutName{QString(MaxReadingLineBytes, u'A'), "5", "March", "1980"};
    QTest::newRow("the rest of an overlong line is dropped up to its CR LF") << overlong + "\r\n6\r\nNbsdi\r\n2:91\r\n" << cutName;
    QTest::newRow("the rest of an overlong line is dropped up to its LF") << overlong + "\n6\nNbsdi\n2:91\n" << cutName;
    QTest::newRow("the rest of an overlong line is dropped up to its CR") << overlong + "\r6\rNbsdi\r2:91" << cutName;
    // A single byte over the cap is enough to cut the line.
    QTest::newRow("one byte over the limit") << QByteArray(MaxReadingLineBytes + 1, 'B') + "\r\n6\r\nNbsdi\r\n2:91\r\n" << cutName;
    QTest::newRow("an overlong line far longer than the limit") << QByteArray(5 * MaxReadingLineBytes + 17, 'B') + "\r\n6\r\nNbsdi\r\n2:91\r\n" << cutName;
    // The cut applies to any line, here the day, and the month and year still follow in their
    // places.
    QTest::newRow("an overlong date line leaves the year in its place") << QByteArray("Boo!Mff\r\n") + overlong + "\r\nNbsdi\r\n2:91\r\n" << ReadingDetails{"Ann Lee", QString(MaxReadingLineBytes, u'A'), "March", "1980"};
    QTest::newRow("an overlong last line without a line break") << QByteArray("Boo!Mff\r\n") + overlong << ReadingDetails{"Ann Lee", QString(MaxReadingLineBytes, u'A'), "", ""};
    // clang-format on
}

// Writes the bytes as they are to one file name and reads that file through its path.
void TestReadingFile::readLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(ReadingDetails, details);
    const QString path = m_dir.filePath(QStringLiteral("lines.vlm"));
    QVERIFY(writeBytes(path, bytes));
    const Result<ReadingDetails> read = readReadingFile(path);
    QVERIFY2(read.ok(), qPrintable(read.reason()));
    QCOMPARE(*read, details);
}

// Accepted exactly when the last three characters are lower case vlm, whether or not a dot comes
// before them.
void TestReadingFile::extension_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("accepted");

    // clang-format off
    QTest::newRow("vlm") << "/home/ann/reading.vlm" << true;
    QTest::newRow("VLM") << "/home/ann/reading.VLM" << false;
    QTest::newRow("Vlm") << "reading.Vlm" << false;
    QTest::newRow("txt") << "reading.txt" << false;
    QTest::newRow("no extension") << "reading" << false;
    QTest::newRow("vlm in the folder name only") << "/home/a.vlm/reading.txt" << false;
    QTest::newRow("a blank after the extension") << "reading.vlm " << false;
    QTest::newRow("the last three characters, dot or not") << "readingvlm" << true;
    QTest::newRow("shorter than three characters") << "lm" << false;
    QTest::newRow("empty") << "" << false;
    // clang-format on
}

void TestReadingFile::extension()
{
    QFETCH(QString, path);
    QFETCH(bool, accepted);
    QCOMPARE(hasReadingFileExtension(path), accepted);
}

void TestReadingFile::unreadableFiles_data()
{
    QTest::addColumn<QString>("kind");

    // clang-format off
    QTest::newRow("missing file") << "missing";
    QTest::newRow("a folder") << "folder";
    QTest::newRow("a file without read permission") << "unreadable";
    QTest::newRow("a read that fails") << "failing";
    // Reading one of these would wait for a writer for good, or never end.
    QTest::newRow("a named pipe") << "pipe";
    QTest::newRow("a device") << "device";
    // clang-format on
}

// Each branch builds the failing read its own way and stores it in the optional. Every kind must
// end with a failed result and a non-empty reason.
void TestReadingFile::unreadableFiles()
{
    QFETCH(QString, kind);
    std::optional<Result<ReadingDetails>> read;
    if (kind == QLatin1String("missing")) {
        read.emplace(readReadingFile(m_dir.filePath(QStringLiteral("nothing-here.vlm"))));
    } else if (kind == QLatin1String("folder") || kind == QLatin1String("pipe")) {
        const QString path = m_dir.filePath(kind + QStringLiteral(".vlm"));
        MadePath made;
        QVERIFY(made.make(kind, path));
        read.emplace(readReadingFile(path));
    } else if (kind == QLatin1String("unreadable")) {
        const QString path = m_dir.filePath(QStringLiteral("locked.vlm"));
        QVERIFY(writeBytes(path, "Boo!Mff\r\n6\r\nNbsdi\r\n2:91\r\n"));
        // Leaves only the owner's write permission, so opening for reading should fail. The probe
        // skips the case for a user whom the bits do not stop.
        QVERIFY(QFile::setPermissions(path, QFile::WriteOwner));
        if (QFile probe(path); probe.open(QIODevice::ReadOnly))
            QSKIP("permission bits do not stop this user from reading (running as root)");
        read.emplace(readReadingFile(path));
    } else if (kind == QLatin1String("device")) {
        const QString path = m_dir.filePath(QStringLiteral("device.vlm"));
        // A .vlm path that is a symbolic link to /dev/zero.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        read.emplace(readReadingFile(path));
    } else {
        FailingDevice device;
        // Opened read-only so that the reader's reads reach readData and fail there.
        QVERIFY(device.open(QIODevice::ReadOnly));
        read.emplace(readReadingFile(device));
        QCOMPARE(read->reason(), QStringLiteral("Input/output error"));
    }
    QVERIFY(!read->ok());
    QVERIFY(!read->reason().isEmpty());
}

// A refused save must leave the earlier file's bytes as they were, and must leave no other file
// beside it.
void TestReadingFile::saveRefusesUnstorableDetails()
{
    const QString path = m_dir.filePath(QStringLiteral("kept.vlm"));
    QVERIFY(writeReadingFile(path, annLee).ok());
    const QByteArray before = fileBytes(path);

    // Three unstorable characters: ÿ, a tab and Ā.
    const Result<void> saved = writeReadingFile(path, {u"Zaÿa\tĀ"_s, "5", "March", "1980"});
    QVERIFY(!saved.ok());
    // The reason names each character, the invisible tab by its code.
    QVERIFY2(saved.reason().contains(u"ÿ U+0009 Ā"_s), qPrintable(saved.reason()));
    QCOMPARE(fileBytes(path), before);

    // One character over the line cap is refused too, even though every character is storable.
    const Result<void> tooLong
        = writeReadingFile(path, {QString(MaxReadingLineBytes + 1, u'a'), "5", "March", "1980"});
    QVERIFY(!tooLong.ok());
    QVERIFY(!tooLong.reason().isEmpty());
    QCOMPARE(fileBytes(path), before);
    // Hidden files are listed too, so any side file starting with kept that a save left behind
    // would show here.
    QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("kept*")}, QDir::Files | QDir::Hidden),
        QStringList{QStringLiteral("kept.vlm")});
}

// The save must fail, and must not create the folder it was given.
void TestReadingFile::saveIntoMissingFolder()
{
    const QString folder = m_dir.filePath(QStringLiteral("not-there"));
    const Result<void> saved = writeReadingFile(folder + QStringLiteral("/reading.vlm"), annLee);
    QVERIFY(!saved.ok());
    QVERIFY(!saved.reason().isEmpty());
    QVERIFY(!QFileInfo::exists(folder));
}

// A save into a folder the owner can read but not write must fail, keep the old file's bytes, and
// leave no other file in the folder.
void TestReadingFile::saveIntoReadOnlyFolder()
{
    const QString folder = m_dir.filePath(QStringLiteral("read-only"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/reading.vlm");
    QVERIFY(writeReadingFile(path, annLee).ok());
    const QByteArray before = fileBytes(path);

    const QFile::Permissions writable = QFile::permissions(folder);
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    // Puts the old permissions back on every way out, QSKIP and failures included, so the
    // temporary folder can still be removed.
    const auto restore = qScopeGuard([&] { QFile::setPermissions(folder, writable); });
    // The probe skips the case for a user whom the bits do not stop. The probe file is removed
    // first so it does not spoil the folder listing.
    if (QFile probe(folder + QStringLiteral("/probe")); probe.open(QIODevice::WriteOnly)) {
        probe.remove();
        QSKIP("permission bits do not stop this user from writing (running as root)");
    }

    const Result<void> saved = writeReadingFile(path, {"Bob Ray", "1", "January", "1900"});
    QVERIFY(!saved.ok());
    QVERIFY(!saved.reason().isEmpty());
    QCOMPARE(fileBytes(path), before);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("reading.vlm")});
}

void TestReadingFile::hugeFile_data()
{
    QTest::addColumn<bool>("lineBreaks");

    // clang-format off
    QTest::newRow("random bytes") << true;
    QTest::newRow("random bytes without line breaks") << false;
    // clang-format on
}

// 50 MiB of random bytes with a fixed seed, so the same file is made on every run.
void TestReadingFile::hugeFile()
{
    QFETCH(bool, lineBreaks);
    constexpr qsizetype size = 50 * 1024 * 1024;
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator random(20240501);
    // Fills size divided by four 32-bit values, which covers the whole array.
    random.fillRange(reinterpret_cast<quint32*>(bytes.data()), size / sizeof(quint32));
    // Without CR and LF, the whole file is a single line.
    if (!lineBreaks) {
        for (char& byte : bytes) {
            if (byte == '\r' || byte == '\n')
                byte = 'x';
        }
    }
    const QString path = m_dir.filePath(QStringLiteral("huge.bin"));
    QVERIFY(writeBytes(path, bytes));

    // The four lines the file should give, found independently of the reader.
    QList<QByteArray> lines;
    if (lineBreaks) {
        // The first 256 KiB decoded as Latin-1, so each byte is one character. The first four
        // lines are split out and must each be shorter than the cap, so none of them is cut.
        const QString head = QString::fromLatin1(bytes.first(256 * 1024));
        for (const QString& line : head.split(QRegularExpression(QStringLiteral("\r\n|\r|\n"))).first(4)) {
            QVERIFY(line.size() < MaxReadingLineBytes);
            lines.append(line.toLatin1());
        }
    } else {
        // One line: its first MaxReadingLineBytes bytes are the name, the rest is read past.
        lines = {bytes.first(MaxReadingLineBytes), {}, {}, {}};
    }
    // Built with the same two steps the test applies to every file line: unscramble the bytes,
    // then decode them from Windows-1252.
    const ReadingDetails expected{fromWindows1252(unscrambleBytes(lines[0])),
        fromWindows1252(unscrambleBytes(lines[1])), fromWindows1252(unscrambleBytes(lines[2])),
        fromWindows1252(unscrambleBytes(lines[3]))};
    // Frees the 50 MiB before the file is read.
    bytes.clear();

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file is read through the counting wrapper, opened unbuffered so that no bytes are read
    // ahead.
    CountingDevice counting(file);
    QVERIFY(counting.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    const Result<ReadingDetails> read = readReadingFile(counting);
    QVERIFY2(read.ok(), qPrintable(read.reason()));
    QCOMPARE(*read, expected);
    if (lineBreaks) {
        // Four short lines are read, and nothing after them.
        QVERIFY2(counting.bytesRead() <= 4 * (MaxReadingLineBytes + 2),
            qPrintable(QString::number(counting.bytesRead())));
    } else {
        // The one line runs to the end of the file.
        QCOMPARE(counting.bytesRead(), size);
    }

    // The same through the path.
    const Result<ReadingDetails> byPath = readReadingFile(path);
    // Reading by path must give the same details as reading through the device.
    QVERIFY2(byPath.ok(), qPrintable(byPath.reason()));
    QCOMPARE(*byPath, expected);
}

// The Q_OBJECT class is declared in this source file, so its moc output is included after the test
// main.
VELMORA_CORE_TEST_MAIN(TestReadingFile)
#include "test_reading_file.moc"
