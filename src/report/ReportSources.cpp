/*
 * Gathers from the reading's state what the report is composed from. profileAsShown turns a number
 * into the values and texts its page shows. reportSources copies the details, both numbers with
 * their profiles, the drawn spread with its deck and spread entry, and the chart.
 */
#include "report/ReportSources.h"

#include "numerology/Months.h"
#include "reading/ReadingState.h"
#include "tables/NumberProfiles.h"

namespace velmora {

DisplayedProfile profileAsShown(qint16 number, bool lifePath)
{
    DisplayedProfile shown;
    const NumberProfile* profile = findNumberProfile(number);
    // Without a profile, every value and the planet text stay empty, for the Life Path page as
    // well.
    if (!profile) {
        // Only a name without letters gives a number without a profile: its Destiny page says so.
        if (!lifePath)
            shown.numberText = letterlessDestinyText();
        return shown;
    }
    // This order is the one appendNumberSection reads by index: number, planet, lucky day, best
    // day, best colours, lucky stones.
    shown.values = {profile->numberLabel.toString(), profile->planet.toString(), profile->luckyDay.toString(),
        profile->bestDay.toString(), profile->bestColors.toString(), profile->luckyStones.toString()};
    shown.numberText = lifePath ? profile->lifePathText() : profile->destinyText();
    shown.planetText = profile->planetText();
    return shown;
}

QString letterlessDestinyLine()
{
    return QStringLiteral("none, as the name has no letters A to Z to count.");
}

QString letterlessDestinyText()
{
    return QStringLiteral("The name has no letters A to Z to count, so it has no Destiny number and no "
                          "cards. Press the empty ring to see which characters were left out.");
}

ReportSources reportSources(const ReadingState& state)
{
    ReportSources sources;
    sources.name = state.current.name;
    sources.birthDate = state.current.birthDate;
    // bornOn is rebuilt from the day, month and year fields, not parsed from the birth date
    // string. Whatever dateOf gives for them decides whether the Birth Cards and the year ahead
    // appear.
    sources.bornOn = dateOf(state.current.day, state.current.month, state.current.year);
    sources.lifePath = profileAsShown(state.current.lifePathNumber, true);
    sources.destiny = profileAsShown(state.current.destinyNumber, false);
    sources.lifePathNumber = state.current.lifePathNumber;
    sources.destinyNumber = state.current.destinyNumber;
    sources.spreadDraw = state.spread.cards;
    sources.deck = state.spread.tables.tarotDeck;
    // value() gives an empty entry if the catalogue has nothing at numerologySpreadSlot.
    sources.numerologySpread = state.spread.tables.spreadCatalogue.value(numerologySpreadSlot);
    sources.chart = numerologyChart(state.current.name, sources.bornOn);
    return sources;
}

} // namespace velmora
