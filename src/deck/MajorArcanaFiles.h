#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <utility>

namespace velmora {

// Which picture file of a deck's major_arcana folder shows which of the program's 22 Major Arcana.
// The deck's own name table decides: older orders file Justice as 08 and Strength as 11, and their
// tables say so. A name is matched without regard to case, with "The" optional and "Judgment" for
// "Judgement". Only a file whose name says nothing (no entry, or a name that is none of the 22)
// is taken by its number in the Rider-Waite-Smith order, where 08 is Strength and 11 Justice.

// A fault found on the way, in the words the deck's report shows: the file of the deck it concerns
// (relative to the major_arcana folder, or the name table) and what is wrong.
struct MajorArcanaFault
{
    enum class Where { NameTable, PictureFolder };
    Where where;
    QString stem; // the entry's stem (NameTable) or the picture's (PictureFolder), empty for none
    QString problem;
};

struct MajorArcanaFiles
{
    // The file stem that shows each card, by cardIndex 0 to 21; empty where no file does.
    std::array<QString, 22> stems;
    QList<MajorArcanaFault> faults;
};

// stemsInFolder: the stems of the picture files in the folder (as the folder spells them);
// names: the name table's [major_arcana] entries, stem and name. Stems are compared without
// regard to case. A stem that is no plain file name ("../x", "a/b") is a fault of the table and
// refers to no file. Where two entries name one card, the first in stem order keeps it. A card
// named by an entry whose file is missing stays without a picture rather than take a file by its
// number.
MajorArcanaFiles matchMajorArcanaFiles(
    const QStringList& stemsInFolder, const QList<std::pair<QString, QString>>& names);

// Whether a stem from a name table can be a file's name in its folder: not empty, no "/" or "\\",
// not "." or "..", no control characters.
bool isPlainFileStem(const QString& stem);

} // namespace velmora
