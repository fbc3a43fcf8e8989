/*
 * Maps a problem's reason to the one fixed sentence the user sees. The field and the detail play
 * no part in the words.
 */
#include "reading/ReadingProblem.h"

namespace velmora {

QString problemMessage(const ReadingProblem& problem)
{
    switch (problem.why) {
    case ReadingProblem::Why::Missing:
        return QStringLiteral("Please Enter Your Name");
    case ReadingProblem::Why::ImpossibleFebruaryDay:
        return QStringLiteral("Please Enter Correct Date Or Month!");
    case ReadingProblem::Why::ThirtyFirstOfShortMonth:
        return QStringLiteral("Please Enter Correct Date Or Month !");
    // Both file problems share one message, so only the detail tells a bad name from an unreadable
    // file.
    case ReadingProblem::Why::NotAReadingFileName:
    case ReadingProblem::Why::Unreadable:
        return QStringLiteral("Please Check The File.");
    case ReadingProblem::Why::WrongCardCount:
        return QStringLiteral("The spread of this reading is not whole.");
    }
    return {};
}

} // namespace velmora
