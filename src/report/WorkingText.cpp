/*
 * Turns the already computed workings of the Life Path, Destiny, Personal Year, Birth Card and
 * Year Card numbers into short rich-text lines, all through a WorkingWriter so that headings,
 * notes and results share one style. Each public function writes what was counted first, then the
 * total and its reduction, then an outcome or result line with no line break after it. The
 * functions here only choose which notes apply: a part without digits, a kept master number, a 29
 * February birthday, or the card that stands for The Fool.
 */
#include "report/WorkingText.h"

#include "numerology/BirthCards.h"
#include "numerology/Months.h"
#include "report/WorkingWriter.h"
#include "tables/TarotDeck.h"

namespace velmora {

using namespace workings;

namespace {

void writeDatePart(
    WorkingWriter& out, const QString& caption, const QString& part, const LifePathPart& working)
{
    out.heading(caption, working.text);
    out.steps(working.steps, 0, QStringLiteral("the total"));
    if (working.steps.constFirst().terms.isEmpty())
        out.note(QStringLiteral("The %1 has no digits, so it counts ").arg(part), 0, QStringLiteral("."));
    else
        out.note(QStringLiteral("The %1 counts ").arg(part), working.value, QStringLiteral("."));
    // A part of 10 or more is not reduced further: with a value of 10 the note reads "the day
    // stays at 10".
    if (working.value >= 10) {
        out.note(QStringLiteral("Each part is reduced once only, so the %1 stays at ").arg(part),
            working.value, QStringLiteral("."));
    }
    out.endLine();
}

// A card by its printed number, "Temperance"; 22 is The Fool.
QString cardName(qint16 number)
{
    return tarotCardName(majorArcanaIndex(number)).toString();
}

// The addition month + day + year and its digit sums while the number is above 22: the steps of
// a card number, each digit sum after a note that says why it is taken.
void writeCardNumber(WorkingWriter& out, const QList<WorkingStep>& steps)
{
    // The first step, month + day + year, is written with a before of 0. Each later step sums the
    // digits of the value before it, after a note saying that value is above highestCardNumber.
    // For 3 + 14 + 1985 = 2002 followed by 2 + 0 + 0 + 2 = 4, the note about 2002 sits between the
    // two lines.
    for (qsizetype i = 0; i < steps.size(); ++i) {
        if (i > 0) {
            out.note({}, steps.at(i - 1).value,
                QStringLiteral(" is above %1, so its digits are added.").arg(highestCardNumber));
        }
        out.step(steps.at(i), i > 0 ? steps.at(i - 1).value : 0);
    }
}

void writeFoolNote(WorkingWriter& out)
{
    out.colour(noteColour)
        .number(highestCardNumber)
        .text(QStringLiteral(" stands for The Fool, whose number is "));
    out.number(0).text(QStringLiteral(".")).endLine();
}

// "The first card is 14, Temperance."
void writeCardFound(WorkingWriter& out, const QString& which, qint16 card)
{
    out.note(
        QStringLiteral("The %1 card is ").arg(which), card, QStringLiteral(", ") + cardName(card) + u'.');
    // The card numbered highestCardNumber also gets the note that it stands for The Fool, numbered
    // 0.
    if (card == highestCardNumber)
        writeFoolNote(out);
}

// A Year Card without steps writes nothing. The card in force shows the span it runs and the next
// card only its start; then come the addition for that year, the digit sums and the outcome line.
void writeYearCard(WorkingWriter& out, const YearCardWorking& card, bool next)
{
    if (card.steps.isEmpty())
        return;
    if (next) {
        out.heading(QStringLiteral("Next Year Card: "), QStringLiteral("from ") + writtenDate(card.from));
    } else {
        out.heading(QStringLiteral("Year Card: "),
            writtenDate(card.from) + QStringLiteral(" to ") + writtenDate(card.until));
    }
    // A start in another month than the birthday is taken to be a 29 February birthday moved to 1
    // March.
    if (card.from.month() != card.birthDate.month())
        out.note(QStringLiteral("A 29 February birthday falls on 1 March in a common year."));
    out.heading(QStringLiteral("Total: "), QStringLiteral("month + day + %1").arg(card.year));
    writeCardNumber(out, card.steps);
    if (card.card == highestCardNumber)
        writeFoolNote(out);
    out.endLine();
    out.outcome(QStringLiteral("Your %1 is %2, %3.")
                    .arg(next ? QStringLiteral("next Year Card") : QStringLiteral("Year Card"))
                    .arg(card.card)
                    .arg(cardName(card.card)));
}

// "Not counted: blank, “-”": each character of the name without a value, then an empty line.
void writeNotCounted(WorkingWriter& out, const QList<char32_t>& notCounted)
{
    // removeDuplicates also drops repeats of the same name, so a name with three blanks lists
    // "blank" once.
    QStringList names;
    for (char32_t character : notCounted)
        names << characterName(character);
    // A carriage return and a line feed are one line break to the reader.
    names.removeDuplicates();
    out.colour(headingColour).bold(QStringLiteral("Not counted: ")).colour(palette::black);
    out.text(names.join(QStringLiteral(", "))).endLine();
    out.endLine();
}

} // namespace

QString numberWorkingTitle(const QString& numberName)
{
    return QStringLiteral("How the %1 is worked out").arg(numberName);
}

QString lifePathWorkingTitle()
{
    return numberWorkingTitle(QStringLiteral("Life Path Number"));
}

QString destinyWorkingTitle()
{
    return numberWorkingTitle(QStringLiteral("Destiny Number"));
}

TextRuns lifePathWorkingText(const LifePathWorking& working)
{
    WorkingWriter out;
    out.heading(
        QStringLiteral("Birth date: "), working.day.text + u' ' + working.month + u' ' + working.year.text);
    out.endLine();

    writeDatePart(out, QStringLiteral("Day: "), QStringLiteral("day"), working.day);

    writeMonth(out, working.month, working.monthOfYear, working.monthValue);

    writeDatePart(out, QStringLiteral("Year: "), QStringLiteral("year"), working.year);

    out.heading(QStringLiteral("Total: "), QStringLiteral("day + month + year"));
    out.steps(working.totalSteps, 0, QStringLiteral("the total"));
    if (working.masterKept)
        out.master(working.result);
    out.endLine();

    out.result(QStringLiteral("Life Path Number"), working.result);
    return out.runs();
}

TextRuns destinyWorkingText(const DestinyWorking& working)
{
    WorkingWriter out;
    const bool withLetters = !working.letters.isEmpty();
    // With neither letters nor uncounted characters there is nothing to list, so one sentence
    // stands alone.
    if (!withLetters && working.notCounted.isEmpty()) {
        out.text(QStringLiteral("The name has no letters A to Z to count."));
        return out.runs();
    }

    // A line break typed into the name would break the heading's line.
    QString shownName = working.name;
    shownName.replace(u'\r', u' ').replace(u'\n', u' ');
    out.heading(QStringLiteral("Name: "), shownName);
    out.endLine();

    if (!withLetters) {
        // The characters the name does have, so that the reader sees why none of them counts.
        writeNotCounted(out, working.notCounted);
        out.text(QStringLiteral("The name has no letters A to Z to count.")).endLine();
        out.outcome(QStringLiteral("Your name has no Destiny Number."));
        return out.runs();
    }

    // The letters in the order of the name, a line for each run of letters without a character
    // between them: a line for each word of most names.
    out.heading(QStringLiteral("Letters counted:"));
    // A letter whose position directly follows the one before joins its line after a comma, and
    // any gap such as a blank starts a new line. For "Ann Lee", A, N and N share one line and L, E
    // and E take the next.
    for (qsizetype i = 0; i < working.letters.size(); ++i) {
        const CountedLetter& letter = working.letters.at(i);
        if (i > 0) {
            if (letter.position == working.letters.at(i - 1).position + 1)
                out.text(QStringLiteral(", "));
            else
                out.endLine();
        }
        writeLetter(out, letter);
    }
    // The first break ends the last letter line; the second leaves an empty line.
    out.endLine();
    out.endLine();

    if (!working.notCounted.isEmpty())
        writeNotCounted(out, working.notCounted);

    out.colour(headingColour).bold(QStringLiteral("Total of the letters: ")).colour(palette::black);
    out.number(working.total).endLine();
    // lettersOverLimit counts the letters left out once the total reached 32,767. The count is
    // grouped by thousands, and the wording agrees with it, one letter or several.
    if (working.lettersOverLimit > 0) {
        out.note(QStringLiteral("The total stops at 32,767:"));
        out.note({}, counted(working.lettersOverLimit),
            working.lettersOverLimit == 1 ? QStringLiteral(" later letter was not counted.")
                                          : QStringLiteral(" later letters were not counted."));
    }
    // The steps start at index 1. An 11 or 22 that a later step reduces is noted as kept only as
    // "the total or its digit sum".
    out.steps(working.steps, 1, QStringLiteral("the total or its digit sum"));
    if (working.masterKept)
        out.master(working.result);
    out.endLine();

    out.result(QStringLiteral("Destiny Number"), working.result);
    return out.runs();
}

QString birthAndYearCardsWorkingTitle()
{
    return QStringLiteral("How the Birth and Year Cards are found");
}

QString personalYearWorkingTitle()
{
    return numberWorkingTitle(QStringLiteral("Personal Year Number"));
}

TextRuns birthAndYearCardsWorkingText(const BirthCardsWorking& birthCards, const YearCardsInForce& yearCards)
{
    WorkingWriter out;
    // Empty steps mean the birth date is not a date of the calendar, so only that sentence is
    // written.
    if (birthCards.steps.isEmpty()) {
        out.text(notADate);
        return out.runs();
    }
    out.heading(QStringLiteral("Birth date: "), writtenDate(birthCards.birthDate));
    out.note(QStringLiteral("Mary K. Greer's method: add the month, day and full year."));
    out.endLine();

    out.heading(QStringLiteral("Birth Cards: "), QStringLiteral("month + day + year"));
    // Steps 0 to firstCardStep give the first card. Each step after them sums the digits of the
    // two-digit card before it into one more card: a first card of 14 is followed by 1 + 4 = 5.
    writeCardNumber(out, birthCards.steps.first(birthCards.firstCardStep + 1));
    writeCardFound(out, QStringLiteral("first"), birthCards.cards.constFirst());
    for (qsizetype i = birthCards.firstCardStep + 1; i < birthCards.steps.size(); ++i) {
        const qint16 before = birthCards.steps.at(i - 1).value;
        out.note({}, before, QStringLiteral(" has two digits: their sum is one more card."));
        out.step(birthCards.steps.at(i), before);
        writeCardFound(out, QStringLiteral("next"), birthCards.steps.at(i).value);
    }
    // A single card means the first card already had one digit.
    if (birthCards.cards.size() == 1)
        out.note({}, birthCards.cards.constFirst(), QStringLiteral(" has one digit: it is the only card."));
    out.endLine();
    QStringList names;
    for (qint16 card : birthCards.cards)
        names << cardName(card);
    out.outcome(
        (names.size() == 1 ? QStringLiteral("Your Birth Card: ") : QStringLiteral("Your Birth Cards: "))
        + names.join(QStringLiteral(", ")) + u'.');

    // The card in force comes first and then the next one, each after an empty line. A card
    // without steps is skipped together with its breaks, so no empty lines trail.
    for (const auto& [card, next] :
        {std::pair{&yearCards.current, false}, std::pair{&yearCards.next, true}}) {
        if (card->steps.isEmpty())
            continue;
        out.endLine().endLine();
        writeYearCard(out, *card, next);
    }
    return out.runs();
}

TextRuns personalYearWorkingText(const PersonalYearWorking& working)
{
    WorkingWriter out;
    // Empty total steps mean the birth date is not valid.
    if (working.totalSteps.isEmpty()) {
        out.text(notADate);
        return out.runs();
    }
    out.heading(QStringLiteral("Birth date: "), writtenDate(working.birthDate));
    out.heading(QStringLiteral("Personal Year: "), QString::number(working.year));
    out.endLine();

    // monthOfYear must be 1 to 12 here, since it indexes monthNames() from 0.
    writeMonth(out, monthNames().at(working.monthOfYear - 1), working.monthOfYear, working.monthValue);

    writeReducedPart(out, QStringLiteral("Day: "), QStringLiteral("day"), working.day);
    writeReducedPart(out, QStringLiteral("Year: "), QStringLiteral("year"), working.yearPart);

    out.heading(QStringLiteral("Total: "), QStringLiteral("month + day + year"));
    // The chain starts from the first step's own value, which the first step takes as the number
    // before it.
    out.chain(working.totalSteps, working.totalSteps.constFirst().value);
    out.endLine();

    out.outcome(
        QStringLiteral("Your Personal Year Number for %1 is %2.").arg(working.year).arg(working.result));
    return out.runs();
}

} // namespace velmora
