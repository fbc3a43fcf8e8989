#include "files/Scrambler.h"

#include <QLoggingCategory>
#include <QStringDecoder>
#include <QStringEncoder>

namespace velmora {

namespace {

Q_LOGGING_CATEGORY(lcScrambler, "velmora.files")

// Qt hands this name to ICU; the converter is never built from a table of our own.
constexpr char Encoding[] = "windows-1252";

void warnIfInvalid(const QStringConverter& converter)
{
    if (!converter.isValid())
        qCCritical(lcScrambler) << "no converter for" << Encoding << "- this Qt is built without ICU";
}

QString decodeWindows1252(QByteArrayView bytes)
{
    QStringDecoder decoder(Encoding);
    warnIfInvalid(decoder);
    return decoder.decode(bytes);
}

// The character of each of the 256 byte values, by byte.
const QString& windows1252Characters()
{
    static const QString characters = [] {
        QByteArray every(256, Qt::Uninitialized);
        for (int code = 0; code < 256; ++code)
            every[code] = char(code);
        return decodeWindows1252(every);
    }();
    return characters;
}

} // namespace

QByteArray scrambleBytes(QByteArrayView bytes)
{
    QByteArray scrambled;
    scrambled.reserve(bytes.size());
    for (const char byte : bytes) {
        const int code = uchar(byte) + ScrambleShift;
        if (code <= 255)
            scrambled.append(char(code));
    }
    return scrambled;
}

QByteArray unscrambleBytes(QByteArrayView bytes)
{
    QByteArray plain;
    plain.reserve(bytes.size());
    for (const char byte : bytes) {
        const int code = uchar(byte) - ScrambleShift;
        if (code >= 0)
            plain.append(char(code));
    }
    return plain;
}

QByteArray toWindows1252(QStringView text, QStringList* leftOut)
{
    // One encoder for the whole text, asked one character at a time, so that a character without
    // a code leaves out that character alone instead of the substitute byte the converter puts in
    // its place. Whether a character has a code is not read from the encoder's error state: with
    // the ICU converters of Qt 6.4 that stays set after the first character without one, even
    // through resetState(). A character has a code when the byte it is given decodes back to it;
    // the substitute byte 0x1A decodes to U+001A and to nothing else.
    QStringEncoder encoder(Encoding);
    warnIfInvalid(encoder);
    const QString& characters = windows1252Characters();
    QByteArray bytes;
    bytes.reserve(text.size());
    qsizetype index = 0;
    while (index < text.size()) {
        const bool pair = text.at(index).isHighSurrogate() && index + 1 < text.size()
            && text.at(index + 1).isLowSurrogate();
        const QStringView character = text.mid(index, pair ? 2 : 1);
        index += character.size();

        // Nothing outside the Basic Multilingual Plane has a code, nor does a lone surrogate
        // (which ICU would turn into 0x1A without a word), so neither reaches the encoder.
        bool mapped = false;
        QByteArray code;
        if (!pair && !character.front().isSurrogate()) {
            code = encoder.encode(character);
            mapped = code.size() == 1 && uchar(code.front()) < characters.size()
                && characters.at(uchar(code.front())) == character.front();
        }
        if (!mapped) {
            if (leftOut)
                leftOut->append(character.toString());
            continue;
        }
        bytes.append(code);
    }
    return bytes;
}

QString fromWindows1252(QByteArrayView bytes)
{
    // ICU's table for this name gives every one of the 256 byte values a character of its own,
    // the undefined ones included, and maps each back to its byte: scrambled text, where an
    // undefined value such as 0x81 (from "€", 0x80) is common, survives the trip through text.
    return decodeWindows1252(bytes);
}

QString scrambleText(const QString& text)
{
    return fromWindows1252(scrambleBytes(toWindows1252(text)));
}

QString unscrambleText(const QString& text)
{
    return fromWindows1252(unscrambleBytes(toWindows1252(text)));
}

} // namespace velmora
