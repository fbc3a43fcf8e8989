#include "files/ReadingFile.h"

#include "files/Scrambler.h"
#include "platform/RegularFile.h"
#include "platform/WholeFile.h"

#include <QFile>
#include <QIODevice>
#include <algorithm>
#include <array>

namespace velmora {

namespace {

constexpr char LineBreak[] = "\r\n";

bool breaksLine(int scrambledCode)
{
    return scrambledCode == '\n' || scrambledCode == '\r';
}

QStringList detailTexts(const ReadingDetails& details)
{
    return {details.name, details.day, details.month, details.year};
}

// After a CR: a LF right behind it belongs to the same line break.
void skipLfAfterCr(QIODevice& device)
{
    char next = 0;
    if (device.peek(&next, 1) == 1 && next == '\n')
        device.skip(1);
}

enum class LineRead { Line, EndOfData, Failed };

// Past MaxReadingLineBytes: drops the rest of the line and its line break. Looks ahead in chunks
// and takes only what belongs to the line, so that the next line is still there to be read.
LineRead skipRestOfLine(QIODevice& device)
{
    char chunk[4096];
    for (;;) {
        const qint64 count = device.peek(chunk, sizeof chunk);
        if (count < 0)
            return LineRead::Failed;
        if (count == 0)
            return LineRead::Line;
        const char* const begin = chunk;
        const char* const end = chunk + count;
        const char* const lineBreak
            = std::find_if(begin, end, [](char byte) { return byte == '\n' || byte == '\r'; });
        const qint64 rest = lineBreak - begin;
        if (rest > 0 && device.skip(rest) != rest)
            return LineRead::Failed;
        if (lineBreak != end) {
            device.skip(1);
            if (*lineBreak == '\r')
                skipLfAfterCr(device);
            return LineRead::Line;
        }
    }
}

// Reads one line into line, without its break. A line longer than MaxReadingLineBytes keeps its
// first MaxReadingLineBytes bytes. Reads byte by byte so that not one byte past the line is taken
// from the device.
LineRead readLine(QIODevice& device, QByteArray& line)
{
    line.clear();
    for (;;) {
        char byte = 0;
        const qint64 count = device.read(&byte, 1);
        if (count < 0)
            return LineRead::Failed;
        if (count == 0)
            return line.isEmpty() ? LineRead::EndOfData : LineRead::Line;
        if (byte == '\n')
            return LineRead::Line;
        if (byte == '\r') {
            skipLfAfterCr(device);
            return LineRead::Line;
        }
        line.append(byte);
        if (line.size() == MaxReadingLineBytes)
            return skipRestOfLine(device);
    }
}

QString reasonOf(const QIODevice& device, const QString& fallback)
{
    const QString reason = device.errorString();
    // QIODevice reports "Unknown error" when the device set no reason of its own.
    return reason.isEmpty() || reason == QLatin1String("Unknown error") ? fallback : reason;
}

} // namespace

bool hasReadingFileExtension(const QString& path)
{
    return path.endsWith(QLatin1String(ReadingFileExtension), Qt::CaseSensitive);
}

QStringList unstorableCharacters(QStringView text)
{
    QStringList leftOut;
    const QByteArray bytes = toWindows1252(text, &leftOut);

    // Walks the text again beside its bytes: a character is either always without a code or
    // never, so it is the next entry of leftOut exactly when it has no byte.
    QStringList unstorable;
    qsizetype byteIndex = 0;
    qsizetype leftOutIndex = 0;
    qsizetype index = 0;
    while (index < text.size()) {
        const bool pair = text.at(index).isHighSurrogate() && index + 1 < text.size()
            && text.at(index + 1).isLowSurrogate();
        const QString character = text.mid(index, pair ? 2 : 1).toString();
        index += character.size();
        if (leftOutIndex < leftOut.size() && leftOut.at(leftOutIndex) == character) {
            ++leftOutIndex;
            unstorable.append(character);
            continue;
        }
        const int scrambled = uchar(bytes.at(byteIndex++)) + ScrambleShift;
        if (scrambled > 255 || breaksLine(scrambled))
            unstorable.append(character);
    }
    unstorable.removeDuplicates();
    return unstorable;
}

QString describeCharacters(const QStringList& characters)
{
    QStringList shown;
    for (const QString& character : characters) {
        // A lone surrogate is shown by its own code, not by the replacement character toUcs4() gives.
        const char32_t code
            = character.size() == 1 ? character.front().unicode() : character.toUcs4().value(0);
        const bool visible = !character.isEmpty() && QChar::isPrint(code) && !QChar::isSpace(code);
        shown.append(
            visible ? character : QStringLiteral("U+%1").arg(uint(code), 4, 16, QLatin1Char('0')).toUpper());
    }
    return shown.join(QLatin1Char(' '));
}

QByteArray readingFileBytes(const ReadingDetails& details)
{
    QByteArray bytes;
    for (const QString& text : detailTexts(details)) {
        bytes += scrambleBytes(toWindows1252(text));
        bytes += LineBreak;
    }
    return bytes;
}

Result<void> writeReadingFile(const QString& path, const ReadingDetails& details)
{
    // The checks come first so that details the file cannot give back never replace a good file.
    QStringList unstorable;
    for (const QString& text : detailTexts(details))
        unstorable += unstorableCharacters(text);
    unstorable.removeDuplicates();
    if (!unstorable.isEmpty())
        return Failure{QStringLiteral("These characters cannot be stored in a reading file: %1")
                           .arg(describeCharacters(unstorable))};
    for (const QString& text : detailTexts(details)) {
        if (toWindows1252(text).size() > MaxReadingLineBytes)
            return Failure{QStringLiteral("A detail is longer than the %1 characters a reading file keeps")
                               .arg(MaxReadingLineBytes)};
    }

    return writeWholeFile(path, readingFileBytes(details));
}

Result<ReadingDetails> readReadingFile(QIODevice& device)
{
    if (!device.isOpen() && !device.open(QIODevice::ReadOnly))
        return Failure{reasonOf(device, QStringLiteral("The file could not be opened"))};
    if (!device.isReadable())
        return Failure{QStringLiteral("The file is not open for reading")};

    std::array<QString, 4> texts;
    QByteArray line;
    for (QString& text : texts) {
        const LineRead read = readLine(device, line);
        if (read == LineRead::Failed)
            return Failure{reasonOf(device, QStringLiteral("The file could not be read"))};
        if (read == LineRead::EndOfData)
            break;
        text = fromWindows1252(unscrambleBytes(line));
    }
    return ReadingDetails{texts[0], texts[1], texts[2], texts[3]};
}

Result<ReadingDetails> readReadingFile(const QString& path)
{
    QFile file;
    if (const Result<void> opened = openRegularFile(file, path); !opened)
        return opened.failure();
    return readReadingFile(file);
}

} // namespace velmora
