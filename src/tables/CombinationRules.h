#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <span>

namespace velmora {

// A combination rule: when every one of its cards is in the draw, its sentence applies. The rules
// name playing cards (Hearts, Spades, Clubs, Diamonds), so with the tarot deck none applies; they
// are kept as the table they are, and they do apply to a deck that has such names.
struct SpecialInterpretation
{
    std::array<QStringView, 5> cards; // two to five names; the unused places are empty
    QStringView text;
};

constexpr int specialInterpretationCount = 25;

// One text per rule, slot r holding rule r's sentence when it applied to the last draw.
using SpecialInterpretationResults = std::array<QString, specialInterpretationCount>;

std::span<const SpecialInterpretation> specialInterpretations();

} // namespace velmora
