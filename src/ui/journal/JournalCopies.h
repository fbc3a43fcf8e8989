#pragma once

#include <functional>

class QWidget;

namespace velmora {

class JournalStore;

// What the user goes through to export the journal, back it up and restore it from the journal
// window: the file asked for, the question before a restore, and what they are told afterwards.
// Each works on the journal as it is open (or not made yet).

// Export…: every reading into a .csv or .json file the user names.
void exportJournalAsked(QWidget* parent, JournalStore& journal);
// Back Up…: a copy of the journal into a file the user names.
void backUpJournalAsked(QWidget* parent, JournalStore& journal);
// Restore…: a backup the user chooses, checked and, once they say yes, put in the journal's place
// with the journal as it was kept aside. beforeChange runs just before the journal is closed for
// it (a window lets go of what it reads from the journal); true once it has run, whether the
// restore then succeeded or not: what the journal holds is to be read again.
bool restoreJournalAsked(QWidget* parent, JournalStore& journal, const std::function<void()>& beforeChange);

} // namespace velmora
