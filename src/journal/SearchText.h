#pragma once

#include <QString>
#include <QStringList>

namespace velmora {

// The journal's search compares texts folded: in lower case, without accents (Zoë as zoe, Ñuñez
// as nunez), with a dash or hyphen as a space between words (Jean-Luc as jean luc), every kind of
// blank as a space, and the compatibility forms of letters as their plain letters (ﬁ as fi).
QString foldedForSearch(const QString& text);

// What the journal keeps for a reading's search: its name and its note folded, a line apart, so
// that a word is found in one or the other and never across the two.
QString searchTextOf(const QString& name, const QString& note);

// The words of a search as typed, split at blanks, dashes and hyphens, not folded; none for a
// text of blanks and dashes only.
QStringList searchWords(const QString& typed);

} // namespace velmora
