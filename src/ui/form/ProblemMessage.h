#pragma once

class QWidget;

namespace velmora {

struct ReadingProblem;

// Tells the user what keeps a reading from being made, in a message box over `parent`: the
// problem's words with the detail under them, and the icon the form gives it (critical for the
// name and the file, information for the date).
void showReadingProblem(QWidget* parent, const ReadingProblem& problem);

} // namespace velmora
