#include "files/Scrambler.h"

#include <QLoggingCategory>
#include <QStringDecoder>
#include <QStringEncoder>
#include <optional>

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
    std::optional<QStringEncoder> encoder(std::in_place, Encoding);
    warnIfInvalid(*encoder);
    QByteArray bytes;
    bytes.reserve(text.size());
    qsizetype index = 0;
    while (index < text.size()) {
        // One character at a time, so that one without a code leaves out that character alone
        // instead of the substitute byte the converter would put in its place.
        const bool pair = text.at(index).isHighSurrogate() && index + 1 < text.size()
            && text.at(index + 1).isLowSurrogate();
        const QStringView character = text.mid(index, pair ? 2 : 1);
        index += character.size();

        // ICU turns a lone surrogate into the substitute byte 0x1A without reporting an error,
        // so such a unit never reaches the encoder.
        bool mapped = pair || !character.front().isSurrogate();
        QByteArray code;
        if (mapped) {
            code = encoder->encode(character);
            mapped = !encoder->hasError() && code.size() == 1;
        }
        if (!mapped) {
            // With the ICU converters of Qt 6.4 the error stays set through resetState(), and an
            // encoder move-assigned into place reports no further errors at all, so a fresh one
            // is built in place.
            encoder.emplace(Encoding);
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
    QStringDecoder decoder(Encoding);
    warnIfInvalid(decoder);
    return decoder.decode(bytes);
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
