#pragma once

#include "files/ReadingFile.h"
#include "platform/Result.h"
#include "reading/ReadingProblem.h"
#include "reading/ReadingState.h"

#include <QList>
#include <QString>
#include <QtGlobal>

namespace velmora {

class RandomGenerator;

// The one way into a reading. Typed details, a reading file and a kept reading each give the
// whole reading, or the problem that stops it; the windows and the command line show what they
// are given and make nothing of their own.
using ReadingResult = Result<ReadingState, ReadingProblem>;

// Checks details as the form holds them (the name as typed, the day, month and year as entries
// of their lists), in the form's order: the name first (exactly empty is refused, blanks are a
// name), then the date.
Result<void, ReadingProblem> checkTypedDetails(const ReadingDetails& typed);

// Show Tarot Numerology Reading: the typed details checked, trimmed of blanks, both numbers worked
// out, and a new Numerology Spread drawn. Refused details draw nothing.
ReadingResult readingFromDetails(const ReadingDetails& typed, RandomGenerator& random);

// The details of a reading file as the form's lists take them in, the lists standing at `lists`
// (see detailsAsListsTakeThem). Refuses a name that does not end in "vlm" and a file that cannot
// be read; what the file holds is not judged here but by the reading's check.
Result<ReadingDetails, ReadingProblem> detailsFromFile(const QString& path, const ReadingDetails& lists);

// A reading file opened as on a new form (1 January 1970 where a date line is no entry), then
// made as readingFromDetails makes typed details.
ReadingResult readingFromFile(const QString& path, RandomGenerator& random);

// A kept reading with the spread it was kept with, the cards coming as they came then. Its numbers
// are worked out again from its details, which were checked when it was kept and are taken as they
// are (a name of blanks only was kept empty). Fails only when the cards are not one for each
// position of the spread.
ReadingResult readingFromKept(const ReadingDetails& details, const QList<qint16>& cards, SpreadOrigin origin);

// The same reading with the cards the reader drew from a deck of their own, position 1 first: its
// spread and the combination rules follow them, marked as entered by hand, and nothing else of
// the reading changes. Fails, changing nothing, unless there is one card for each position.
ReadingResult readingWithEnteredCards(const ReadingState& reading, const QList<qint16>& cards);

// Draw again: the same reading with a new spread drawn by Velmora, whichever way its cards came.
ReadingState readingDrawnAgain(const ReadingState& reading, RandomGenerator& random);

} // namespace velmora
