#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace velmora {

// How far the scrambler moves every single-byte code. It is part of the reading file format (and
// of the scrambled settings entries), so changing it makes every saved file unreadable. It is
// kept at 1 so that only the codes that 1 pushes past 255 are lost: of the Windows-1252 letters,
// that is "ÿ" alone.
inline constexpr int ScrambleShift = 1;

// Scrambles a text as the reading file and the settings store it: every character's
// Windows-1252 code is raised by ScrambleShift; a character that has no such code, or whose
// raised code would pass 255, is left out.
QString scrambleText(const QString& text);

// The reverse of scrambleText(): every code is lowered by ScrambleShift; a character whose
// lowered code would fall below 0, or that has no Windows-1252 code, is left out.
QString unscrambleText(const QString& text);

// The same on single-byte codes. The reading file is scrambled and unscrambled at this level, so
// its bytes never pass through text in their scrambled form.
QByteArray scrambleBytes(QByteArrayView bytes);
QByteArray unscrambleBytes(QByteArrayView bytes);

// The text's Windows-1252 bytes, one per character. A character Windows-1252 has no code for (a
// lone UTF-16 surrogate included) is left out and, when leftOut is given, appended to it (each
// time it occurs, a character outside the Basic Multilingual Plane as one entry).
QByteArray toWindows1252(QStringView text, QStringList* leftOut = nullptr);

// The text of Windows-1252 bytes. Every byte value gives one character: the five values that
// Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) give the C1 control characters
// U+0081 and so on, which toWindows1252() turns back into the same bytes.
QString fromWindows1252(QByteArrayView bytes);

} // namespace velmora
