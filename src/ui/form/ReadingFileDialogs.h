#pragma once

class QWidget;

namespace velmora {

struct CurrentReading;

// Save in the report window: asks for a file name, offering "<name>.vlm", and writes the
// reading's personal details.
// Cancel does nothing; a name a reading file cannot hold exactly, or a file that cannot be written,
// is reported in a message and leaves any existing file as it was. (A reading file is opened
// through the core's readingFromFile or detailsFromFile; the form shows what they give.)
void chooseAndSaveReading(QWidget* parent, const CurrentReading& reading);

} // namespace velmora
