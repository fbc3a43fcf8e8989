#pragma once

#include <QString>

class QPageSize;

namespace velmora {

class Clock;
class RandomGenerator;

// velmora --export-pdf OUT.pdf READING.vlm: opens the reading file with the checks the personal
// details form makes, draws a spread as a reading does and writes the reading's PDF, without a
// window. Returns the exit status, 0 on success; on failure errorLine says which file and why.
int exportReadingPdf(const QString& pdfPath, const QString& readingPath, const Clock& clock,
    RandomGenerator& random, const QPageSize& pageSize, QString* errorLine);

} // namespace velmora
