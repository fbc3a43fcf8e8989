/*
 * Holds the fixed profiles of the eleven reading numbers and builds the keys under which their
 * long texts are looked up in the content texts. The short fields live in the table itself, while
 * the Life Path, Destiny and planet paragraphs are fetched anew on each call. The two explanations
 * are fixed strings that do not come from the content texts.
 */
#include "tables/NumberProfiles.h"

#include "tables/ContentTexts.h"

#include <array>

namespace velmora {

namespace {

constexpr std::array<NumberProfile, 11> profiles{{
    {1, u"1", u"Sun", u"Sunday", u"1st, 10th, 19th, 28th", u"Yellow And Brown", u"Topaz And Amber"},
    {2, u"2", u"Moon", u"Monday", u"2nd, 11th, 20th, 29th", u"Cream, White And Green",
        u"Pearl, Jade, Moonstone"},
    {3, u"3", u"Jupiter", u"Thursday", u"3rd, 12th, 21st, 30th", u"Purple, Mauve And Violet", u"Amethyst"},
    {4, u"4", u"Sun", u"Sunday", u"4th, 13th, 22nd, 31st", u"Blue, Grey", u"Sapphire"},
    {5, u"5", u"Mercury", u"Wednesday", u"5th, 14th, 22nd", u"Light Colors", u"Diamond"},
    {6, u"6", u"Venus", u"Friday", u"3rd, 6th, 9th, 12th, 15th, 18th, 21st, 27th, 30th", u"Pink or Blue",
        u"Emerald And Turquoise"},
    {7, u"7", u"Neptune", u"Monday", u"7th, 16th, 25th", u"Green", u"Moss-agate"},
    {8, u"8", u"Saturn", u"Saturday", u"8th, 17th, 26th", u"Black, Blue, Purple",
        u"Amethyst, Dark Sapphire, Black Pearl"},
    {9, u"9", u"Sun", u"Tuesday", u"3rd, 6th, 9th, 12th, 15th, 18th, 21st, 24th, 27th, 30th", u"Red",
        u"Ruby, Garnet"},
    {11, u"11", u"Saturn", u"Saturday", u"11th, 29th", u"Indigo Blue", u"Amethyst"},
    {22, u"22", u"Pluto", u"Friday", u"22nd", u"White And Black", u"White and Black Pearl"},
}};

} // namespace

const NumberProfile* findNumberProfile(qint16 number)
{
    // A plain scan of the eleven entries. The pointer it gives refers into the static table, so it
    // stays valid for the run; 0, 10 and any other unlisted number give nullptr.
    for (const NumberProfile& profile : profiles) {
        if (profile.number == number)
            return &profile;
    }
    return nullptr;
}

std::span<const NumberProfile> numberProfiles()
{
    return profiles;
}

QString planetText(QStringView planet)
{
    // The key is "planet." followed by the planet exactly as written, so case matters. Numbers 1,
    // 4 and 9 all give "planet.Sun" and read the same paragraph.
    return contentText(QStringLiteral("planet.") + planet.toString());
}

QString lifePathExplanation()
{
    return QStringLiteral(
        "This is one of the most important numbers. Sometimes it is also called the Life Direction "
        "Number. This represents who you are at birth. It gives a broad outline of the various good "
        "and bad opportunities, struggles that you may have to face throughout your life.");
}

QString destinyExplanation()
{
    return QStringLiteral(
        "This number describes your vibration in the world and the tasks that you must achieve in "
        "this lifetime using the name given to you. Destiny / Expression number more correctly reads "
        "as what you MUST strive to become with the development of talents you are born with.");
}

QString NumberProfile::lifePathText() const
{
    // For 7 the key is "number.7.lifePath", and the Destiny key follows the same scheme.
    return contentText(QStringLiteral("number.%1.lifePath").arg(number));
}

QString NumberProfile::destinyText() const
{
    return contentText(QStringLiteral("number.%1.destiny").arg(number));
}

QString NumberProfile::planetText() const
{
    // The namespace is named because, inside the member, an unqualified planetText would find this
    // argument-less member rather than the free function.
    return velmora::planetText(planet);
}

} // namespace velmora
