#pragma once

#include "report/ReadingPdf.h"

namespace velmora {

struct ReadingState;

// Gathers what the PDF of the reading on screen holds: the details, the composed report, the
// pictures of both card sets and of the nine drawn cards with their captions, the Birth Cards and
// the Year Cards as of the day it is made, the cards of the numerology chart's numbers, and the
// working of the numbers and cards as the result window shows it.
ReadingPdfContent readingPdfContent(const ReadingState& state, const QTextDocument* report, QDate madeOn);

} // namespace velmora
