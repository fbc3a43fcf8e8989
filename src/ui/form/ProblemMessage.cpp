/*
 * Picks the box's icon by field: information for the birth date, critical for every other field.
 */
#include "ui/form/ProblemMessage.h"

#include "reading/ReadingProblem.h"
#include "ui/widgets/MessageBox.h"

namespace velmora {

void showReadingProblem(QWidget* parent, const ReadingProblem& problem)
{
    if (problem.field == ReadingProblem::Field::BirthDate)
        MessageBox::information(parent, problemMessage(problem), problem.detail);
    else
        MessageBox::critical(parent, problemMessage(problem), problem.detail);
}

} // namespace velmora
