#pragma once

#include <QString>

namespace velmora {

// What keeps a reading from being made: the detail at fault and why. Every way a reading is made
// (typed details, a reading file, a kept reading) gives one of these on failure; the details form
// and the command line only turn it into words, the same words in both places.
struct ReadingProblem
{
    enum class Field {
        Name,
        BirthDate,
        ReadingFile,
        Spread,
    };
    enum class Why {
        Missing, // the name box is exactly empty (blanks count as a name)
        ImpossibleFebruaryDay, // 29 February outside a leap year, or 30 or 31 February
        ThirtyFirstOfShortMonth, // 31 April, June, September or November
        NotAReadingFileName, // the file's name does not end in "vlm"
        Unreadable, // the file is no regular file, or cannot be opened or read
        WrongCardCount, // the cards are not one for each position of the spread
    };

    Field field;
    Why why;
    // What the system or the check said, for the second line of the words: why a file could not
    // be read ("No such file or directory"), how many cards a spread held. Empty for the details.
    QString detail;

    friend bool operator==(const ReadingProblem&, const ReadingProblem&) = default;
};

// The words of a problem: the message the details form shows ("Please Enter Your Name", "Please
// Check The File.") and the command line prints after the file's name.
QString problemMessage(const ReadingProblem& problem);

} // namespace velmora
