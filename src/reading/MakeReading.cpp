/*
 * Turns each source of a reading into a ReadingResult, or into a ReadingProblem naming the failing
 * field and why. The sources are typed details, a reading file, or a kept reading with its cards.
 * A file becomes fitted details through detailsFromFile, then gets the same check and draw as
 * typed details. Kept readings and hand-entered cards skip the details check and only have their
 * cards placed. A redraw keeps the current reading and replaces only the spread.
 */
#include "reading/MakeReading.h"

#include "numerology/Months.h"
#include "reading/DetailsCheck.h"
#include "reading/DetailsLists.h"

namespace velmora {

namespace {

CurrentReading currentReadingOf(const ReadingDetails& details)
{
    // The numbers are worked out afresh from the four detail texts, whatever produced them.
    return makeReading(details.name, details.day, details.month, details.year);
}

// The Numerology Spread laid from cards chosen before, or the problem that stops it.
Result<DrawnSpread, ReadingProblem> placedSpread(const QList<qint16>& cards, SpreadOrigin origin)
{
    // Any failure of placeSpreadCards is reported as a wrong card count, with its reason kept as
    // the problem's detail.
    Result<DrawnSpread> spread = placeSpreadCards(cards, numerologySpreadSlot, origin);
    if (!spread)
        return ReadingProblem{
            ReadingProblem::Field::Spread, ReadingProblem::Why::WrongCardCount, spread.reason()};
    return std::move(spread).value();
}

} // namespace

Result<void, ReadingProblem> checkTypedDetails(const ReadingDetails& typed)
{
    using Field = ReadingProblem::Field;
    using Why = ReadingProblem::Why;
    // The day and year are read as integers from their texts and the month by its name. The switch
    // then turns each DetailsProblem into the field and reason the form reports.
    switch (checkDetails(typed.name, typed.day.toInt(), monthOfYear(typed.month), typed.year.toInt())) {
    case DetailsProblem::None:
        return {};
    case DetailsProblem::MissingName:
        return ReadingProblem{Field::Name, Why::Missing, {}};
    case DetailsProblem::ImpossibleFebruaryDay:
        return ReadingProblem{Field::BirthDate, Why::ImpossibleFebruaryDay, {}};
    case DetailsProblem::ThirtyFirstOfShortMonth:
        return ReadingProblem{Field::BirthDate, Why::ThirtyFirstOfShortMonth, {}};
    }
    return {};
}

ReadingResult readingFromDetails(const ReadingDetails& typed, RandomGenerator& random)
{
    if (const Result<void, ReadingProblem> checked = checkTypedDetails(typed); !checked)
        return checked.failure();
    return ReadingState{currentReadingOf(typed), drawSpreadCards(random, numerologySpreadSlot)};
}

Result<ReadingDetails, ReadingProblem> detailsFromFile(const QString& path, const ReadingDetails& lists)
{
    using Field = ReadingProblem::Field;
    using Why = ReadingProblem::Why;
    // The extension is checked before anything is read, so a wrongly named file is never opened.
    if (!hasReadingFileExtension(path)) {
        return ReadingProblem{Field::ReadingFile, Why::NotAReadingFileName,
            QStringLiteral("A reading file's name ends in .%1").arg(QLatin1String(ReadingFileExtension))};
    }
    const Result<ReadingDetails> read = readReadingFile(path);
    if (!read)
        return ReadingProblem{Field::ReadingFile, Why::Unreadable, read.reason()};
    return detailsAsListsTakeThem(*read, lists);
}

ReadingResult readingFromFile(const QString& path, RandomGenerator& random)
{
    // Passing newFormDetails as the lists means a date text that is no entry falls back to the new
    // form's value. For example, a year line of "1850" becomes "1970" and is then checked as such.
    const Result<ReadingDetails, ReadingProblem> details = detailsFromFile(path, newFormDetails());
    if (!details)
        return details.failure();
    return readingFromDetails(*details, random);
}

ReadingResult readingFromKept(const ReadingDetails& details, const QList<qint16>& cards, SpreadOrigin origin)
{
    Result<DrawnSpread, ReadingProblem> spread = placedSpread(cards, origin);
    if (!spread)
        return spread.failure();
    return ReadingState{currentReadingOf(details), std::move(spread).value()};
}

ReadingResult readingWithEnteredCards(const ReadingState& reading, const QList<qint16>& cards)
{
    Result<DrawnSpread, ReadingProblem> spread = placedSpread(cards, SpreadOrigin::enteredByHand);
    if (!spread)
        return spread.failure();
    return ReadingState{reading.current, std::move(spread).value()};
}

ReadingState readingDrawnAgain(const ReadingState& reading, RandomGenerator& random)
{
    return ReadingState{reading.current, drawSpreadCards(random, numerologySpreadSlot)};
}

} // namespace velmora
