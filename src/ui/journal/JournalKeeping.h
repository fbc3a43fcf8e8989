#pragma once

#include "journal/JournalStore.h"

#include <functional>

class QWidget;

namespace velmora {

struct ReadingState;

// What the user goes through to keep a reading in the journal and to open the journal: the
// questions asked and what they are told. Free functions, as the application flow calls them from
// either window.

// File, Keep in Journal on the result window: keeps the reading on screen (its details, both
// numbers, the nine cards of its spread and how they came) with a note the user is asked for. Before asking,
// says so when the journal cannot take it (read-only, refused, or the reading holds a card unknown
// to the deck), and asks whether to keep it again when the journal holds it already. The journal
// file is made only once the user has said OK. A keep that fails says why and leaves the note in
// its dialog; the reading stays on screen as it was. onChanged runs after a reading was kept, or
// once the journal was opened again.
void keepInJournal(QWidget* parent, JournalStore& journal, const ReadingState& state,
    const std::function<void()>& onChanged);

// Opens the journal for the journal window, without making a file when there is none. Tells the
// user about a damaged file set aside, a journal that can only be read, or why the journal cannot
// be opened (then false). Only what the window needs is read now: the rest of the file is
// checked in the background, and damage found there is reported through JournalStore::replaced.
bool openJournalForBrowsing(QWidget* parent, JournalStore& journal);

// Tells the user of damage the journal found after it was opened (a damaged file set aside, or
// one that could not be), unless someone has told them already; true when there was any.
bool tellOfDamageFound(QWidget* parent, JournalStore& journal);

} // namespace velmora
