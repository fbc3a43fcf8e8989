#pragma once

#include "journal/JournalStore.h"

#include <functional>

class QWidget;

namespace velmora {

struct ReadingState;

// File, Keep in Journal on the result window: keeps the reading on screen (its details, both
// numbers and the nine cards of its spread) with a note the user is asked for. When the journal
// holds this reading already, asks first whether to keep it again. The journal file is made only
// once the user has said OK. A journal that cannot be written is reported with the reason; the
// reading stays on screen as it was. onKept runs after a reading was kept.
void keepInJournal(
    QWidget* parent, JournalStore& journal, const ReadingState& state, const std::function<void()>& onKept);

// Opens the journal for the journal window, without making a file when there is none. Tells the
// user about a damaged file set aside, or why the journal cannot be opened (then false).
bool openJournalForBrowsing(QWidget* parent, JournalStore& journal);

} // namespace velmora
