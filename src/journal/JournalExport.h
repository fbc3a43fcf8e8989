#pragma once

#include "journal/CopyFault.h"
#include "platform/Result.h"

#include <QString>
#include <optional>

namespace velmora {

class JournalStore;

// The formats the journal is exported in, told by the file's ending.
enum class ExportFormat {
    Csv, // RFC 4180, UTF-8, a header row, CR LF between rows
    Json, // an array of objects, one reading each
};

// The format a file's name asks for: .csv or .json, in any case; nothing for any other ending.
std::optional<ExportFormat> exportFormatOf(const QString& fileName);

// The header row of the CSV export, without its line break.
QString csvHeader();

// Writes every reading of the journal into fileName, oldest first, in the format its ending asks
// for (any other ending is refused, naming the two that work): the time it was kept (ISO 8601 in
// UTC, as the journal holds it), the name, the birth date (ISO, 1977-05-03), both numbers, the
// nine cards by name in the order of their positions (none for a card the journal holds outside
// the deck), whether Velmora drew them or the reader entered them by hand, and the note with
// every character it has. Rows are read and written one by one; the file is written whole or not
// at all, private to the user (0600) as the journal is. A journal not made yet exports as one
// without readings. Gives the number of readings written; on failure, whose fault it was.
Result<int> exportJournal(JournalStore& store, const QString& fileName, CopyFault* fault = nullptr);

} // namespace velmora
