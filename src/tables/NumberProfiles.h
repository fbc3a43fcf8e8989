#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <array>
#include <span>

namespace velmora {

// The fixed profile of each number a reading can have (1 to 9, 11, 22): its planet, lucky day,
// best days of the month, best colours and lucky stones, and the long texts about the number as a
// Life Path and as a Destiny number and about its planet. The short fields are shown letter for
// letter as written here.
struct NumberProfile
{
    qint16 number;
    QStringView numberLabel;
    QStringView planet;
    QStringView luckyDay;
    QStringView bestDay;
    QStringView bestColors;
    QStringView luckyStones;

    QString lifePathText() const;
    QString destinyText() const;
    QString planetText() const;
};

// The profile of a number, or nullptr for a number outside 1 to 9, 11, 22 (the Destiny number 0).
const NumberProfile* findNumberProfile(qint16 number);
std::span<const NumberProfile> numberProfiles();

// The paragraph about a planet; numbers with the same planet share it.
QString planetText(QStringView planet);

// What the Life Path and the Destiny number stand for, as the result window and the report
// explain them.
QString lifePathExplanation();
QString destinyExplanation();

// The captions of a profile's values, as the result window and the report write them.
namespace profileCaption {
inline const QString lifePathNumber = QStringLiteral("Life Path Number: ");
inline const QString destinyNumber = QStringLiteral("Destiny Number: ");
inline const QString planet = QStringLiteral("Associated Planet: ");
// Lucky day, best day, best colours, lucky stones: the four values listed under the planet.
inline const std::array<QString, 4> luckyValues{QStringLiteral("Lucky Day: "), QStringLiteral("Best Day: "),
    QStringLiteral("Best Colors: "), QStringLiteral("Lucky Stones: ")};
} // namespace profileCaption

} // namespace velmora
