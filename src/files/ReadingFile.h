#pragma once

#include "platform/Result.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

class QIODevice;

namespace velmora {

// What a reading file keeps: the personal details from which the same reading is made again.
// The texts are stored as they are given: the name already trimmed, the date parts as the lists
// of the details form hold them ("5", "March", "1980").
struct ReadingDetails
{
    QString name;
    QString day;
    QString month;
    QString year;

    friend bool operator==(const ReadingDetails&, const ReadingDetails&) = default;
};

// A reading file is four scrambled lines of Windows-1252 text (name, day, month, year), each
// ended by CR LF, with nothing before the first and nothing after the fourth.
inline constexpr char ReadingFileExtension[] = "vlm";

// The longest line, in bytes without its line break, that reading keeps: as many characters as
// the name box holds (32,767, one byte each in the file). Of a longer line the rest is dropped up
// to its line break, so that the lines after it keep their places.
inline constexpr qsizetype MaxReadingLineBytes = 32767;

// True only when the path's last three characters are "vlm" in this case: "a.VLM" is refused.
bool hasReadingFileExtension(const QString& path);

// The characters of a text that a reading file cannot give back exactly, each listed once in the
// order they first occur: those without a Windows-1252 code, those the scramble shift pushes
// past 255 ("ÿ"), and the control characters whose scrambled code is a line break (the tab and
// the form feed), which would split the line. Empty when the whole text can be stored.
QStringList unstorableCharacters(QStringView text);

// Characters for a message, separated by blanks; one that cannot be seen (a control character,
// a blank) is shown by its code, such as "U+0009".
QString describeCharacters(const QStringList& characters);

// The exact bytes of the reading file for these details. A character unstorableCharacters()
// names is left out or breaks the line; writeReadingFile() refuses such details.
QByteArray readingFileBytes(const ReadingDetails& details);

// Writes the reading file in one piece: the file is whole afterwards, or an existing file at the
// path is left as it was. Fails, writing nothing, when a detail holds a character that cannot be
// stored or a line longer than MaxReadingLineBytes. The reason is for the message naming the file.
Result<void> writeReadingFile(const QString& path, const ReadingDetails& details);

// Reads the details from a reading file, unscrambled; a line missing from the file reads as empty.
// At most four lines are read, each up to its line break (CR LF, or a lone LF or CR); a line keeps
// at most MaxReadingLineBytes bytes, the rest of it is read past. Nothing after the fourth line is
// touched. Fails when the path names anything but a regular file (a named pipe is refused without
// waiting on it), when the file cannot be opened or when a read fails; a file of any other content
// gives whatever details its lines unscramble to, for the caller to judge.
Result<ReadingDetails> readReadingFile(const QString& path);
// The same from a device; one that is not open yet is opened for reading.
Result<ReadingDetails> readReadingFile(QIODevice& device);

} // namespace velmora
