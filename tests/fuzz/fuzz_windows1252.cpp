// The Windows-1252 edge of the reading file and the settings: the conversion in both directions
// and the scrambler, checked against a table of the code page written out here, independent of
// the converter the program uses.
//
// The first input byte chooses how the rest becomes text: odd, as UTF-16 code units (lone
// surrogates included); even, as UTF-8. The rest is also used as bytes as it is.

#include "FuzzSupport.h"
#include "files/ReadingFile.h"
#include "files/Scrambler.h"

#include <QCoreApplication>
#include <QHash>
#include <array>

using namespace velmora;

namespace {

// Windows-1252: the bytes 0x80 to 0x9F differ from Latin-1; the five the code page leaves
// undefined give the C1 control characters of the same value. Every other byte is its own code.
constexpr std::array<char16_t, 32> upperControlRange{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 0x98
};

char16_t characterOf(uchar byte)
{
    return byte >= 0x80 && byte <= 0x9F ? upperControlRange[byte - 0x80] : char16_t(byte);
}

const QHash<char32_t, uchar>& byteOfCharacter()
{
    static const QHash<char32_t, uchar> table = [] {
        QHash<char32_t, uchar> built;
        for (int byte = 0; byte <= 255; ++byte)
            built.insert(characterOf(uchar(byte)), uchar(byte));
        return built;
    }();
    return table;
}

QString hex(QByteArrayView bytes)
{
    return QString::fromLatin1(bytes.toByteArray().toHex(' '));
}

QString units(const QString& text)
{
    QStringList codes;
    for (const QChar unit : text)
        codes << QString::number(unit.unicode(), 16);
    return codes.join(QLatin1Char(' '));
}

// What the table says toWindows1252() gives for a text, walking it a character at a time: a
// surrogate pair is one character, a surrogate without its partner is one as well.
struct Expected
{
    QByteArray bytes;
    QStringList leftOut;
    QStringList unstorable; // for a reading file: each once, in order of first occurrence
};

Expected expectedFor(const QString& text)
{
    Expected expected;
    const auto noteUnstorable = [&expected](const QString& character) {
        if (!expected.unstorable.contains(character))
            expected.unstorable << character;
    };
    for (qsizetype index = 0; index < text.size();) {
        const char16_t unit = text.at(index).unicode();
        const bool pair = QChar::isHighSurrogate(unit) && index + 1 < text.size()
            && QChar::isLowSurrogate(text.at(index + 1).unicode());
        const QString character = text.mid(index, pair ? 2 : 1);
        index += character.size();
        const char32_t code = pair ? QChar::surrogateToUcs4(character.at(0), character.at(1)) : unit;
        const auto found = byteOfCharacter().constFind(code);
        if (pair || QChar::isSurrogate(code) || found == byteOfCharacter().constEnd()) {
            expected.leftOut << character;
            noteUnstorable(character);
            continue;
        }
        const uchar byte = found.value();
        expected.bytes.append(char(byte));
        // Scrambled, 0xFF passes 255, the tab becomes LF and the form feed CR.
        if (byte == 0xFF || byte == 0x09 || byte == 0x0C)
            noteUnstorable(character);
    }
    return expected;
}

QByteArray shifted(QByteArrayView bytes, int shift)
{
    QByteArray result;
    for (const char byte : bytes) {
        const int code = uchar(byte) + shift;
        if (code >= 0 && code <= 255)
            result.append(char(code));
    }
    return result;
}

void checkBytes(const QByteArray& bytes)
{
    // Every byte value is one character, and the character gives the same byte back.
    const QString text = fromWindows1252(bytes);
    FUZZ_CHECK(text.size() == bytes.size(), hex(bytes) + QStringLiteral(" -> ") + units(text));
    for (qsizetype i = 0; i < bytes.size(); ++i)
        FUZZ_CHECK(text.at(i).unicode() == characterOf(uchar(bytes.at(i))),
            QStringLiteral("byte %1 read as %2")
                .arg(uchar(bytes.at(i)), 2, 16)
                .arg(text.at(i).unicode(), 4, 16));
    QStringList leftOut;
    FUZZ_CHECK(toWindows1252(text, &leftOut) == bytes, hex(bytes));
    FUZZ_CHECK(leftOut.isEmpty(), units(leftOut.join(QString())));

    // The scrambler moves every byte by the shift and drops those that would leave 0 to 255.
    const QByteArray scrambled = scrambleBytes(bytes);
    FUZZ_CHECK(
        scrambled == shifted(bytes, ScrambleShift), hex(bytes) + QStringLiteral(" -> ") + hex(scrambled));
    FUZZ_CHECK(unscrambleBytes(bytes) == shifted(bytes, -ScrambleShift), hex(bytes));
    FUZZ_CHECK(unscrambleBytes(scrambled) == QByteArray(bytes).replace(char(0xFF), QByteArray()), hex(bytes));

    // The text forms agree with the byte forms.
    FUZZ_CHECK(scrambleText(text) == fromWindows1252(scrambled), hex(bytes));
    FUZZ_CHECK(unscrambleText(text) == fromWindows1252(unscrambleBytes(bytes)), hex(bytes));
}

void checkText(const QString& text)
{
    const Expected expected = expectedFor(text);
    QStringList leftOut;
    const QByteArray bytes = toWindows1252(text, &leftOut);
    FUZZ_CHECK(bytes == expected.bytes,
        units(text) + QStringLiteral(" -> ") + hex(bytes) + QStringLiteral(", table: ")
            + hex(expected.bytes));
    FUZZ_CHECK(leftOut == expected.leftOut,
        units(text) + QStringLiteral(" left out: ") + units(leftOut.join(QLatin1Char('|'))));
    FUZZ_CHECK(toWindows1252(text) == bytes, units(text));

    // Scrambling and unscrambling gives back every character that has a code, except "ÿ".
    const QString kept = fromWindows1252(QByteArray(expected.bytes).replace(char(0xFF), QByteArray()));
    const QString roundTrip = unscrambleText(scrambleText(text));
    FUZZ_CHECK(roundTrip == kept, units(text) + QStringLiteral(" -> ") + units(roundTrip));

    // Exactly the characters that a reading file cannot give back are named, each once.
    const QStringList unstorable = unstorableCharacters(text);
    FUZZ_CHECK(unstorable == expected.unstorable,
        units(text) + QStringLiteral(" unstorable: ") + units(unstorable.join(QLatin1Char('|'))));
    if (unstorable.isEmpty()) {
        // Then the line of the file holds the text exactly, without a line break inside.
        const QByteArray line = scrambleBytes(bytes);
        FUZZ_CHECK(!line.contains('\r') && !line.contains('\n'), units(text));
        FUZZ_CHECK(fromWindows1252(unscrambleBytes(line)) == text, units(text));
    }
    // The description of the characters names every one of them.
    const QString described = describeCharacters(unstorable);
    FUZZ_CHECK(unstorable.isEmpty() == described.isEmpty(), described);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static QCoreApplication app(fuzz::qtArgc, fuzz::qtArgv);
    // The settings key as it has always been stored; a change would lose every user's date.
    FUZZ_CHECK(scrambleText(QStringLiteral("Duration")) == QLatin1String("Evsbujpo"),
        scrambleText(QStringLiteral("Duration")));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::InputReader input(data, size);
    const bool asUtf16 = input.byte() & 1;
    const QByteArray rest = input.rest();

    checkBytes(rest);
    QString text;
    if (asUtf16) {
        for (qsizetype i = 0; i + 1 < rest.size(); i += 2)
            text.append(QChar(char16_t(uchar(rest.at(i)) | (uchar(rest.at(i + 1)) << 8))));
    } else {
        text = QString::fromUtf8(rest);
    }
    checkText(text);
    return 0;
}
