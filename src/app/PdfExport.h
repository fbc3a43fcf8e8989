#pragma once

#include "platform/Result.h"

#include <QList>
#include <QString>
#include <QtGlobal>

class QPageSize;

namespace velmora {

class Clock;
class RandomGenerator;

// velmora --export-pdf OUT.pdf READING.vlm: the reading of the file, made as the personal details
// form would make it (with a new spread, or the nine enteredCards the reader drew by hand when
// there are any), written as the reading's PDF, without a window. A failure's reason is one line
// naming the file at fault, in the words the form would show.
Result<void> exportReadingPdf(const QString& pdfPath, const QString& readingPath, const Clock& clock,
    RandomGenerator& random, const QPageSize& pageSize, const QList<qint16>& enteredCards = {});

} // namespace velmora
