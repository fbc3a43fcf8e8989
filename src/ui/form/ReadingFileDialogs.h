#pragma once

class QString;
class QWidget;

namespace velmora {

class MainForm;
struct CurrentReading;

// Opening and saving reading files as the user asks for it: the file dialogs, and the messages
// when a file cannot be read or written.

// Save in the report window: asks for a file name and writes the reading's personal details.
// Cancel does nothing; a name a reading file cannot hold exactly, or a file that cannot be written,
// is reported in a message and leaves any existing file as it was.
void chooseAndSaveReading(QWidget* parent, const CurrentReading& reading);

// "Open Previously Saved Reading": asks for a reading file and opens it as openReadingFile()
// does. False on cancel.
bool chooseAndOpenReading(MainForm& form);

// Opens a named reading file (from the dialog, or named on the command line) and puts its details
// into the form. True when the reading should start; false after "Please Check The File." for a
// name not ending in "vlm" or a file that cannot be read (the form is then unchanged).
bool openReadingFile(MainForm& form, const QString& fileName);

} // namespace velmora
