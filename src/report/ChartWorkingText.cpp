/*
 * Writes the step-by-step workings behind the chart's numbers as TextRuns, through a WorkingWriter
 * that each function fills and returns with runs(). The Heart's Desire and Personality workings
 * share letterSumWorkingText. It groups the name's letters into words by their positions, explains
 * every Y, lists the letters of one kind, then shows the total and its reduction. The Birthday,
 * Maturity, karmic and Pinnacle workings each start by checking for a birth date or for letters.
 * When one is missing they write a single sentence instead of steps.
 */
#include "report/ChartWorkingText.h"

#include "numerology/Months.h"
#include "report/ChartSection.h"
#include "report/WorkingText.h"
#include "report/WorkingWriter.h"

#include <QStringList>
#include <array>

namespace velmora {

using namespace workings;

namespace {

// Capitalised to open a sentence, unlike the report section's lower-case wording.
const QString noLetters = QStringLiteral("The name has no letters A to Z");

QString upperCased(char32_t character)
{
    // The code point is upper-cased as a whole and then turned back into a string, so a character
    // outside the basic plane still comes out whole.
    const char32_t upper = QChar::toUpper(character);
    return QString::fromUcs4(&upper, 1);
}

// The letters of a name by runs without a character between them: a run for each word of most
// names. Each run holds the indexes of its letters.
QList<QList<qsizetype>> letterRuns(const QList<SortedLetter>& letters)
{
    // A run breaks wherever positions are not consecutive. For example, positions 0, 1, 2, 4, 5
    // give the runs [0, 1, 2] and [3, 4], which hold indexes into letters, not positions.
    QList<QList<qsizetype>> runs;
    for (qsizetype i = 0; i < letters.size(); ++i) {
        if (i == 0 || letters.at(i).counted.position != letters.at(i - 1).counted.position + 1)
            runs.append(QList<qsizetype>());
        runs.last().append(i);
    }
    return runs;
}

// The word of a run of letters as the working names it: a long one by its start, so that a name of
// thousands of letters, each Y of which names its word, still makes a working of reasonable size.
QString wordOf(const QList<SortedLetter>& letters, const QList<qsizetype>& run)
{
    // Only the first 24 letters of a word are written, then an ellipsis, so the size of each Y's
    // line stays bounded.
    constexpr qsizetype longestWord = 24;
    QString word;
    for (qsizetype n = 0; n < run.size() && n < longestWord; ++n)
        word += QString::fromUcs4(&letters.at(run.at(n)).counted.character, 1);
    if (run.size() > longestWord)
        word += QChar(0x2026); // …
    return word;
}

// A Y among several of a word: "first Y" to "tenth Y", then "next Y".
QString nthY(qsizetype number)
{
    static const std::array<const char*, 10> ordinals{
        "first", "second", "third", "fourth", "fifth", "sixth", "seventh", "eighth", "ninth", "tenth"};
    // The number counts from 1, so the first Y is 1. The eleventh and later are all "next Y".
    return (number <= qsizetype(ordinals.size()) ? QLatin1String(ordinals.at(number - 1))
                                                 : QLatin1String("next"))
        + QStringLiteral(" Y");
}

// Why a Y counted as it did: "The Y in Lynn: no vowel next to it, so a vowel."
QString yReason(const SortedLetter& y, const QString& which, const QString& word)
{
    QString reason = QStringLiteral("The %1 in %2: ").arg(which, word);
    // A vowel Y needs no sides. A consonant Y names each neighbour that was a vowel, such as "A
    // before it and E after it".
    if (y.vowel)
        return reason + QStringLiteral("no vowel next to it, so a vowel.");
    QStringList sides;
    if (y.vowelBefore)
        sides << upperCased(y.before) + QStringLiteral(" before it");
    if (y.vowelAfter)
        sides << upperCased(y.after) + QStringLiteral(" after it");
    return reason + sides.join(QStringLiteral(" and ")) + QStringLiteral(", so a consonant.");
}

// The rule of the vowels, then a line for each Y of the name saying how it counted and why.
void writeVowelRule(WorkingWriter& out, const NameLettersWorking& working)
{
    out.note(QStringLiteral("A, E, I, O and U are vowels."));
    out.note(QStringLiteral("A Y is a vowel unless a vowel stands next to it."));
    out.note(QStringLiteral("Every other letter is a consonant."));
    // Ys are gathered word by word. A lone Y in its word is just "Y", and several are numbered by
    // nthY from 1.
    for (const QList<qsizetype>& run : letterRuns(working.letters)) {
        QList<qsizetype> ys;
        for (qsizetype i : run) {
            if (working.letters.at(i).counted.letter == U'Y')
                ys.append(i);
        }
        const QString word = wordOf(working.letters, run);
        for (qsizetype n = 0; n < ys.size(); ++n) {
            const QString which = ys.size() == 1 ? QStringLiteral("Y") : nthY(n + 1);
            out.note(yReason(working.letters.at(ys.at(n)), which, word));
        }
    }
    out.endLine();
}

void writeLettersOverLimit(WorkingWriter& out, qsizetype lettersOverLimit)
{
    // Nothing is written when no letter went past the limit; otherwise the line is singular for
    // exactly one letter and plural for more.
    if (lettersOverLimit == 0)
        return;
    out.note(QStringLiteral("The total of all the letters stops at 32,767:"));
    out.note({}, counted(lettersOverLimit),
        lettersOverLimit == 1 ? QStringLiteral(" later letter was not counted.")
                              : QStringLiteral(" later letters were not counted."));
    out.endLine();
}

// The Heart's Desire (the vowels) or the Personality (the consonants), worked out.
TextRuns letterSumWorkingText(const NumerologyChart& chart, bool vowels)
{
    // Shared by both letter numbers; the vowels flag picks the wording, the sum and which letters
    // are listed.
    const QString numberName
        = vowels ? QStringLiteral("Heart's Desire Number") : QStringLiteral("Personality Number");
    const QString kind = vowels ? QStringLiteral("vowels") : QStringLiteral("consonants");
    const LetterSumWorking& sum = vowels ? chart.heartsDesire : chart.personality;
    const NameLettersWorking& letters = chart.letters;
    WorkingWriter out;
    if (letters.letters.isEmpty()) {
        out.text(noLetters + QStringLiteral(", so it has no ") + numberName + u'.');
        return out.runs();
    }

    // A line break typed into the name would break the heading's line.
    QString shownName = letters.name;
    shownName.replace(u'\r', u' ').replace(u'\n', u' ');
    out.heading(QStringLiteral("Name: "), shownName);
    out.endLine();
    writeVowelRule(out, letters);

    // Empty steps are read as a name without letters of this kind. The over-limit note still comes
    // before the conclusion.
    if (sum.steps.isEmpty()) {
        writeLettersOverLimit(out, letters.lettersOverLimit);
        out.outcome(QStringLiteral("The name has no %1, so it has no %2.").arg(kind, numberName));
        return out.runs();
    }

    // The letters of the kind word by word, each word that has any on a line of its own.
    out.heading(
        QStringLiteral("%1 counted:").arg(vowels ? QStringLiteral("Vowels") : QStringLiteral("Consonants")));
    for (const QList<qsizetype>& run : letterRuns(letters.letters)) {
        bool first = true;
        for (qsizetype i : run) {
            const SortedLetter& letter = letters.letters.at(i);
            // Only letters of the asked kind are written. A word with none leaves first true and
            // gets no line at all.
            if (letter.vowel != vowels)
                continue;
            out.text(first ? wordOf(letters.letters, run) + QStringLiteral(": ") : QStringLiteral(", "));
            writeLetter(out, letter.counted);
            first = false;
        }
        if (!first)
            out.endLine();
    }
    out.endLine();
    writeLettersOverLimit(out, letters.lettersOverLimit);

    // The total is written in heading colour, then the reduction leads from it to the number,
    // keeping a master number where sum.masterKept says so.
    out.colour(headingColour).bold(QStringLiteral("Total of the %1: ").arg(kind)).colour(palette::black);
    out.number(sum.total).endLine();
    out.reduction(
        sum.steps, 1, QStringLiteral("the total or its digit sum"), sum.masterKept, numberName, sum.result);
    return out.runs();
}

// "3 - 1 = 2", the larger number first.
void writeDifference(WorkingWriter& out, qint16 larger, qint16 smaller, qint16 value)
{
    // Callers pass the larger number first (the Challenges use qMax and qMin), so the line never
    // shows a negative difference.
    out.number(larger).text(QStringLiteral(" - ")).number(smaller).text(QStringLiteral(" = ")).number(value);
    out.endLine();
}

// The caption of a source of Karmic Debt in the working, in the order of KarmicDebtSource.
QString karmicSourceTotal(KarmicDebtSource source)
{
    // Indexed by the source's integer value, so the order must follow KarmicDebtSource, as in
    // karmicDebtSourceName.
    static const std::array<const char*, 5> captions{"Life Path total: ", "Destiny letter total: ",
        "Heart's Desire vowel total: ", "Personality consonant total: ", "Day of birth: "};
    return QLatin1String(captions.at(int(source)));
}

} // namespace

QString heartsDesireWorkingTitle()
{
    return numberWorkingTitle(QStringLiteral("Heart's Desire Number"));
}

QString personalityWorkingTitle()
{
    return numberWorkingTitle(QStringLiteral("Personality Number"));
}

QString birthdayWorkingTitle()
{
    return numberWorkingTitle(QStringLiteral("Birthday Number"));
}

QString maturityWorkingTitle()
{
    return numberWorkingTitle(QStringLiteral("Maturity Number"));
}

QString karmicWorkingTitle()
{
    return QStringLiteral("How the Karmic Debt and Lessons are found");
}

QString pinnaclesWorkingTitle()
{
    return QStringLiteral("How the Pinnacles and Challenges are worked out");
}

TextRuns heartsDesireWorkingText(const NumerologyChart& chart)
{
    return letterSumWorkingText(chart, true);
}

TextRuns personalityWorkingText(const NumerologyChart& chart)
{
    return letterSumWorkingText(chart, false);
}

TextRuns birthdayWorkingText(const NumerologyChart& chart)
{
    const BirthdayWorking& birthday = chart.birthday;
    WorkingWriter out;
    if (!chart.hasBirthDate()) {
        out.text(notADate);
        return out.runs();
    }
    out.heading(QStringLiteral("Day of birth: "), QString::number(birthday.day));
    // A one-digit day needs no reduction, and the note says why the day itself is the number.
    if (birthday.day < 10)
        out.note(QStringLiteral("The day has one digit: it is the number."));
    out.reduction(birthday.steps, 0, QStringLiteral("the day or its digit sum"), birthday.masterKept,
        QStringLiteral("Birthday Number"), birthday.result);
    return out.runs();
}

TextRuns maturityWorkingText(const NumerologyChart& chart)
{
    const MaturityWorking& maturity = chart.maturity;
    WorkingWriter out;
    if (!chart.hasBirthDate()) {
        out.text(notADate);
        return out.runs();
    }
    // With a birth date, empty steps are taken to mean the name has no letters, which leaves no
    // Destiny Number to add.
    if (maturity.steps.isEmpty()) {
        out.text(noLetters + QStringLiteral(", so it has no Destiny Number and no Maturity Number."));
        return out.runs();
    }
    out.heading(QStringLiteral("Life Path Number: "), QString::number(maturity.lifePath));
    out.heading(QStringLiteral("Destiny Number: "), QString::number(maturity.destiny));
    out.endLine();
    out.heading(QStringLiteral("Total: "), QStringLiteral("Life Path + Destiny"));
    out.reduction(maturity.steps, 0, QStringLiteral("the total or its digit sum"), maturity.masterKept,
        QStringLiteral("Maturity Number"), maturity.result);
    return out.runs();
}

TextRuns karmicWorkingText(const NumerologyChart& chart)
{
    WorkingWriter out;
    out.heading(QStringLiteral("Karmic Debt: "), QStringLiteral("13, 14, 16 or 19"));
    out.note(QStringLiteral("For the name's totals, their digit sums count too."));
    out.endLine();
    // Every source that was checked is shown, including those without a debt, each with its total
    // and any digit-sum chain.
    for (const KarmicDebtCheck& check : chart.karmicDebt.checks) {
        out.heading(karmicSourceTotal(check.source), QString::number(check.total));
        out.chain(check.steps, check.total);
        if (check.debt != 0)
            out.note({}, check.debt, QStringLiteral(" is a Karmic Debt."));
        else
            out.note(QStringLiteral("No Karmic Debt."));
        out.endLine();
    }
    const QString debts = karmicDebtList(chart.karmicDebt);
    if (debts.isEmpty())
        out.outcome(QStringLiteral("You have no Karmic Debt."));
    else
        out.outcome(QStringLiteral("Your Karmic Debt: ") + debts + u'.');
    out.endLine().endLine();

    const KarmicLessonsWorking& lessons = chart.karmicLessons;
    out.heading(QStringLiteral("Karmic Lessons: "), QStringLiteral("the digits no letter is worth"));
    // The Karmic Debt part above is still written in full; only the lessons end in a single
    // sentence.
    if (chart.letters.letters.isEmpty()) {
        out.endLine();
        out.outcome(noLetters + QStringLiteral(", so it has no Karmic Lessons."));
        return out.runs();
    }
    const auto digits = [](const QList<qint16>& list) {
        QStringList written;
        for (qint16 digit : list)
            written << QString::number(digit);
        return written.join(QStringLiteral(", "));
    };
    // The values the letters do have come first, so a reader can see which digits are missing.
    out.colour(noteColour).text(QStringLiteral("The letters are worth ")).bold(digits(lessons.valuesPresent));
    out.text(QStringLiteral(".")).endLine();
    out.endLine();
    if (lessons.lessons.isEmpty())
        out.outcome(QStringLiteral("Every digit is some letter's value: you have no Karmic Lessons."));
    else
        out.outcome(QStringLiteral("Your Karmic Lessons: ") + digits(lessons.lessons) + u'.');
    return out.runs();
}

TextRuns pinnaclesWorkingText(const NumerologyChart& chart)
{
    const PinnaclesWorking& working = chart.pinnacles;
    WorkingWriter out;
    if (working.periods.isEmpty()) {
        out.text(notADate);
        return out.runs();
    }
    out.heading(QStringLiteral("Birth date: "), writtenDate(chart.birthDate));
    out.endLine();
    // monthOfYear counts from 1 for January, so it indexes the month names one lower.
    writeMonth(out, monthNames().at(working.monthOfYear - 1), working.monthOfYear, working.month);
    writeReducedPart(out, QStringLiteral("Day: "), QStringLiteral("day"), working.day);
    writeReducedPart(out, QStringLiteral("Year: "), QStringLiteral("year"), working.year);

    static const std::array<const char*, 4> places{"First", "Second", "Third", "Fourth"};
    static const std::array<const char*, 4> sums{
        "month + day", "day + year", "first + second", "month + year"};
    static const std::array<const char*, 4> differences{
        "month - day", "day - year", "first - second", "month - year"};
    // The loops read periods 0 to 3, so a chart with periods has exactly four.
    for (qsizetype i = 0; i < 4; ++i) {
        const LifePeriod& period = working.periods.at(i);
        out.heading(
            QStringLiteral("%1 Pinnacle: ").arg(QLatin1String(places.at(i))), QLatin1String(sums.at(i)));
        out.chain(period.pinnacleSteps, 0);
        if (isMaster(period.pinnacle))
            out.master(period.pinnacle);
    }
    out.endLine();
    out.note(QStringLiteral("A Challenge takes the smaller number from the larger."));
    for (qsizetype i = 0; i < 4; ++i) {
        const ChallengeStep& challenge = working.periods.at(i).challenge;
        out.heading(QStringLiteral("%1 Challenge: ").arg(QLatin1String(places.at(i))),
            QLatin1String(differences.at(i)));
        // The stored value is written as it is; qMax and qMin only order the two numbers on the
        // line.
        writeDifference(out, qMax(challenge.first, challenge.second), qMin(challenge.first, challenge.second),
            challenge.value);
    }
    out.endLine();

    out.heading(QStringLiteral("Life Path Number: "), QString::number(working.lifePath.number));
    out.chain(working.lifePath.steps, working.lifePath.number);
    // The note appears only when the Life Path was reduced, since the value counted for the ages
    // can then differ from the number shown.
    if (!working.lifePath.steps.isEmpty())
        out.note(QStringLiteral("For the ages it counts "), working.lifePath.value, QStringLiteral("."));
    const LifePeriod& first = working.periods.constFirst();
    // The first period ends at 36 minus the Life Path value. For example, a value of 5 writes "36
    // - 5 = 31".
    writeDifference(out, 36, working.lifePath.value, qint16(first.toAge));
    out.note(QStringLiteral("The first period ends at age "), first.toAge,
        QStringLiteral("; the next two last nine years each."));
    for (qsizetype i = 0; i < 4; ++i) {
        const LifePeriod& period = working.periods.at(i);
        out.colour(headingColour).bold(QStringLiteral("%1 period: ").arg(QLatin1String(places.at(i))));
        out.colour(palette::black);
        // The first period always starts at birth. A later period with toAge 0 is the last one,
        // which runs on without an end.
        if (i == 0)
            out.text(QStringLiteral("from birth to age ")).number(period.toAge);
        else if (period.toAge != 0)
            out.text(QStringLiteral("from age "))
                .number(period.fromAge)
                .text(QStringLiteral(" to "))
                .number(period.toAge);
        else
            out.text(QStringLiteral("from age ")).number(period.fromAge);
        out.endLine();
    }
    out.endLine();

    // The final lines repeat every Pinnacle and Challenge in period order, as the report lists
    // them.
    QStringList pinnacles, challenges;
    for (const LifePeriod& period : working.periods) {
        pinnacles << QString::number(period.pinnacle);
        challenges << QString::number(period.challenge.value);
    }
    out.outcome(QStringLiteral("Your Pinnacles: ") + pinnacles.join(QStringLiteral(", ")) + u'.');
    out.endLine();
    out.outcome(QStringLiteral("Your Challenges: ") + challenges.join(QStringLiteral(", ")) + u'.');
    return out.runs();
}

} // namespace velmora
