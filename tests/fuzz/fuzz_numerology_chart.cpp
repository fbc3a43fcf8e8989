// The numerology chart of any name and date, as a reading file, the journal or the details form
// may hand it one: the chart, each of its workings written out, its periods laid along the life
// and its report section, checked against what must hold whatever the name: the chart's letters
// are the Destiny number's, the vowels and consonants share them out, each Y is judged by the
// characters really beside it, and every number is one the rules can give.
//
// Input: a byte for the day (0 to 31), one for the month (0 to 12), two for the year (any 16-bit
// number, so that dates the rules do not take come too), one whose lowest bit chooses how the rest
// becomes the name: set, as UTF-16 code units (lone surrogates included); clear, as UTF-8.

#include "FuzzSupport.h"
#include "numerology/DestinyNumber.h"
#include "numerology/NameLetters.h"
#include "numerology/NumerologyChart.h"
#include "report/ChartSection.h"
#include "report/ChartTimeline.h"
#include "report/ChartWorkingText.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QSet>

using namespace velmora;

namespace {

bool isChartNumber(int number, bool zeroAllowed)
{
    return (number >= 1 && number <= 9) || number == 11 || number == 22 || (zeroAllowed && number == 0);
}

QString nameOf(const QByteArray& bytes, bool utf16)
{
    if (!utf16)
        return QString::fromUtf8(bytes);
    return QString(reinterpret_cast<const QChar*>(bytes.constData()), bytes.size() / 2);
}

void checkLetters(const NumerologyChart& chart)
{
    const QList<uint> characters = chart.destiny.name.toUcs4();
    FUZZ_CHECK(
        chart.letters.letters.size() == chart.destiny.letters.size(), QStringLiteral("letters differ"));
    int vowels = 0;
    int consonants = 0;
    QSet<qint16> values;
    for (qsizetype i = 0; i < chart.letters.letters.size(); ++i) {
        const SortedLetter& letter = chart.letters.letters.at(i);
        FUZZ_CHECK(letter.counted == chart.destiny.letters.at(i), QString::number(i));
        (letter.vowel ? vowels : consonants) += letter.counted.value;
        values.insert(letter.counted.value);
        if (letter.counted.letter != U'Y')
            continue;
        const qsizetype at = letter.counted.position;
        const char32_t before = at > 0 ? characters.at(at - 1) : 0;
        const char32_t after = at + 1 < characters.size() ? characters.at(at + 1) : 0;
        FUZZ_CHECK(letter.before == before && letter.after == after, QStringLiteral("Y at %1").arg(at));
        FUZZ_CHECK(letter.vowel == (!isPlainVowel(before) && !isPlainVowel(after)),
            QStringLiteral("Y at %1").arg(at));
    }
    FUZZ_CHECK(
        vowels + consonants == chart.destiny.total, QStringLiteral("%1 + %2").arg(vowels).arg(consonants));
    FUZZ_CHECK(chart.heartsDesire.total == vowels && chart.personality.total == consonants, QString());
    FUZZ_CHECK((chart.heartsDesire.result == 0) == (vowels == 0), QString::number(chart.heartsDesire.result));
    FUZZ_CHECK(
        (chart.personality.result == 0) == (consonants == 0), QString::number(chart.personality.result));

    const KarmicLessonsWorking& lessons = chart.karmicLessons;
    FUZZ_CHECK(lessons.valuesPresent.size() == values.size(), QString());
    FUZZ_CHECK(values.isEmpty() ? lessons.lessons.isEmpty()
                                : lessons.valuesPresent.size() + lessons.lessons.size() == 9,
        QString());
    for (qint16 lesson : lessons.lessons)
        FUZZ_CHECK(!values.contains(lesson), QString::number(lesson));
}

void checkNumbers(const NumerologyChart& chart)
{
    for (qint16 number :
        {chart.heartsDesire.result, chart.personality.result, chart.birthday.result, chart.maturity.result})
        FUZZ_CHECK(isChartNumber(number, true), QString::number(number));
    FUZZ_CHECK(
        (chart.maturity.result == 0) == (chart.destiny.result == 0 || !chart.hasBirthDate()), QString());
    for (const KarmicDebtCheck& check : chart.karmicDebt.debts)
        FUZZ_CHECK(check.debt == 13 || check.debt == 14 || check.debt == 16 || check.debt == 19,
            QString::number(check.debt));
    FUZZ_CHECK(chart.pinnacles.periods.size() == (chart.hasBirthDate() ? 4 : 0), QString());
    for (const LifePeriod& period : chart.pinnacles.periods) {
        FUZZ_CHECK(isChartNumber(period.pinnacle, false), QString::number(period.pinnacle));
        FUZZ_CHECK(period.challenge.value >= 0 && period.challenge.value <= 8,
            QString::number(period.challenge.value));
    }
}

// The periods along the life as the chart page draws them, on a few days around the birth: each
// period in order with the years of its ages, and today in the one it falls in.
void checkTimeline(const NumerologyChart& chart, QDate birthDate, QDate today)
{
    const ChartTimeline timeline = chartTimeline(chart.pinnacles, birthDate, today);
    FUZZ_CHECK(timeline.periods.size() == chart.pinnacles.periods.size(), QString());
    for (qsizetype i = 0; i < timeline.periods.size(); ++i) {
        const TimelinePeriod& period = timeline.periods.at(i);
        const LifePeriod& rule = chart.pinnacles.periods.at(i);
        FUZZ_CHECK(period.fromAge == rule.fromAge && period.toAge == rule.toAge, QString::number(i));
        FUZZ_CHECK(period.fromYear == birthDate.year() + period.fromAge, QString::number(period.fromYear));
        FUZZ_CHECK(period.toAge == 0 ? period.toYear == 0 : period.toYear == birthDate.year() + period.toAge,
            QString::number(period.toYear));
    }
    const bool born = !timeline.periods.isEmpty() && today >= birthDate;
    FUZZ_CHECK(born == (timeline.age >= 0), QString::number(timeline.age));
    if (born) {
        FUZZ_CHECK(timeline.exactAge >= timeline.age && timeline.exactAge < timeline.age + 1,
            QString::number(timeline.exactAge));
        const TimelinePeriod& current = timeline.periods.value(timeline.currentPeriod);
        FUZZ_CHECK(timeline.currentPeriod >= 0 && timeline.age >= current.fromAge
                && (current.toAge == 0 || timeline.age < current.toAge),
            QString::number(timeline.currentPeriod));
    }
    FUZZ_CHECK(!chartTimelineDescription(timeline).isEmpty(), QString());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static QCoreApplication app(fuzz::qtArgc, fuzz::qtArgv);
    // Until every text of the chart is written, each missing one would be logged on every input.
    QLoggingCategory::setFilterRules(QStringLiteral("velmora.content.critical=false"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::InputReader input(data, size);
    const int day = input.byte() % 32;
    const int month = input.byte() % 13;
    const int year = input.int16();
    const bool utf16 = input.byte() & 1;
    const QString name = nameOf(input.rest(), utf16);
    const QDate birthDate(year, month, day);

    const NumerologyChart chart = numerologyChart(name, birthDate);
    FUZZ_CHECK(chart.destiny.result == destinyNumber(name), name);
    checkLetters(chart);
    checkNumbers(chart);

    for (const auto working : {heartsDesireWorkingText, personalityWorkingText, birthdayWorkingText,
             maturityWorkingText, karmicWorkingText, pinnaclesWorkingText}) {
        const QString text = plainText(working(chart));
        FUZZ_CHECK(!text.isEmpty() && !text.endsWith(lineBreak), text.right(80));
    }
    if (chart.hasBirthDate()) {
        for (QDate today : {birthDate.addDays(-1), birthDate, birthDate.addDays(365), QDate(2026, 12, 13),
                 birthDate.addYears(130)})
            checkTimeline(chart, birthDate, today);
    }

    TextRunWriter writer;
    appendChartSection(writer, chart);
    const QString section = plainText(writer.runs());
    FUZZ_CHECK(chart.hasBirthDate() == section.startsWith(lineBreak + QStringLiteral("The Numerology Chart")),
        section.left(80));
    return 0;
}
