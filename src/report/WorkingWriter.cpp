/*
 * Supplies the pieces every working is written with. WorkingWriter wraps one TextRunWriter and
 * writes lines of plain and bold text in a line colour. The free functions write the recurring
 * parts: a month, a reduced part, a counted letter and the name of a character that does not
 * count. Each line ends through endLine, which turns bold off and sets black, so every line sets
 * its own colour first.
 */
#include "report/WorkingWriter.h"

#include <QChar>
#include <QLocale>

namespace velmora::workings {

bool isMaster(qint16 value)
{
    return value == 11 || value == 22;
}

QString counted(qsizetype count)
{
    // The English locale keeps the grouping by commas whatever the system locale: 32767 gives
    // "32,767".
    return QLocale(QLocale::English).toString(qint64(count));
}

WorkingWriter& WorkingWriter::colour(const QColor& colour)
{
    m_out.colour(colour);
    return *this;
}

WorkingWriter& WorkingWriter::text(const QString& text)
{
    m_out.bold(false).append(text);
    return *this;
}

WorkingWriter& WorkingWriter::bold(const QString& text)
{
    // Bold is switched off again after the text, so whatever follows is plain.
    m_out.bold(true).append(text).bold(false);
    return *this;
}

WorkingWriter& WorkingWriter::endLine()
{
    // Black is set after the break, so the next line starts in black whatever colour this one
    // used.
    m_out.bold(false).append(lineBreak);
    m_out.colour(palette::black);
    return *this;
}

void WorkingWriter::heading(const QString& caption, const QString& value)
{
    colour(headingColour).bold(caption).colour(palette::black).bold(value).endLine();
}

void WorkingWriter::note(const QString& text)
{
    colour(noteColour).text(text).endLine();
}

void WorkingWriter::note(const QString& before, qint64 value, const QString& after)
{
    note(before, QString::number(value), after);
}

void WorkingWriter::note(const QString& before, const QString& value, const QString& after)
{
    colour(noteColour).text(before).bold(value).text(after).endLine();
}

void WorkingWriter::master(qint16 value)
{
    colour(masterColour).number(value).bold(QStringLiteral(" is a master number and is kept.")).endLine();
}

void WorkingWriter::result(const QString& numberName, qint16 value)
{
    colour(resultColour)
        .bold(QStringLiteral("Your %1 is ").arg(numberName))
        .number(value)
        .bold(QStringLiteral("."));
}

void WorkingWriter::step(const WorkingStep& step, qint16 before)
{
    if (step.terms.size() < 2)
        return;
    for (qsizetype i = 0; i < step.terms.size(); ++i) {
        if (i > 0)
            text(QStringLiteral(" + "));
        number(step.terms.at(i));
    }
    text(QStringLiteral(" = ")).number(step.value);
    // For a first-plus-last step taken from 123, the line reads "1 + 3 = 4 (the first and last
    // digits of 123)". Below 100 the two digits are plainly the first and last, so nothing is
    // added.
    if (step.kind == WorkingStep::Kind::FirstPlusLast && qAbs(before) >= 100)
        text(QStringLiteral(" (the first and last digits of ")).number(before).text(QStringLiteral(")"));
    endLine();
}

void WorkingWriter::chain(const QList<WorkingStep>& steps, qint16 start)
{
    for (qsizetype i = 0; i < steps.size(); ++i)
        step(steps.at(i), i > 0 ? steps.at(i - 1).value : start);
}

void WorkingWriter::steps(const QList<WorkingStep>& steps, qsizetype from, const QString& whereKept)
{
    for (qsizetype i = from; i < steps.size(); ++i) {
        const WorkingStep& current = steps.at(i);
        // The first step has no step before it, so its own value is passed as before.
        step(current, i > 0 ? steps.at(i - 1).value : current.value);
        // The note is written only when a later step follows, that is, when the master number is
        // reduced away. A master number that is the last value gets no note here.
        if (isMaster(current.value) && i + 1 < steps.size())
            note({}, current.value, QStringLiteral(" is kept only as ") + whereKept + u'.');
    }
}

void WorkingWriter::reduction(const QList<WorkingStep>& steps, qsizetype from, const QString& whereKept,
    bool masterKept, const QString& numberName, qint16 value)
{
    // this-> is needed because the parameter named steps hides the member function.
    this->steps(steps, from, whereKept);
    if (masterKept)
        master(value);
    endLine();
    result(numberName, value);
}

QString characterName(char32_t character)
{
    switch (character) {
    case U' ':
        return QStringLiteral("blank");
    case U'\t':
        return QStringLiteral("tab");
    case U'\r':
    case U'\n':
    case U'\u2028':
    case U'\u2029':
        return QStringLiteral("line break");
    default:
        break;
    }
    // Anything not printable, any other space and any combining mark is shown by its code point,
    // at least four hex digits and upper-cased: a no-break space gives "U+00A0". Everything else
    // is quoted, so a hyphen shows as “-”.
    if (!QChar::isPrint(character) || QChar::isSpace(character) || QChar::isMark(character))
        return QStringLiteral("U+%1").arg(quint32(character), 4, 16, QLatin1Char('0')).toUpper();
    return QChar(0x201C) + QString::fromUcs4(&character, 1) + QChar(0x201D);
}

void writeLetter(WorkingWriter& out, const CountedLetter& letter)
{
    // A character equal to its letter, or 32 above it as an ASCII lower-case letter is, shows as
    // the letter alone. Anything else, such as ı counted as I, shows "ı as I" before the value.
    const bool plainLetter = letter.character == letter.letter || letter.character == letter.letter + 32;
    if (!plainLetter)
        out.text(QString::fromUcs4(&letter.character, 1) + QStringLiteral(" as "));
    out.text(QString::fromUcs4(&letter.letter, 1) + u' ').number(letter.value);
}

void writeMonth(WorkingWriter& out, const QString& month, int monthOfYear, qint16 value)
{
    out.heading(QStringLiteral("Month: "), month);
    // A monthOfYear of 0 stands for text that is not a month name, which counts 0. A value that
    // differs from the month's place in the year means October to December, reduced to 1 to 3.
    if (monthOfYear == 0) {
        out.note(QStringLiteral("This is not a month name, so it counts "), 0, QStringLiteral("."));
    } else if (monthOfYear != value) {
        out.note(QStringLiteral("October to December count 1 to 3, so %1 counts ").arg(month), value,
            QStringLiteral("."));
    } else {
        out.note(month + QStringLiteral(" counts "), value, QStringLiteral("."));
    }
    out.endLine();
}

void writeReducedPart(
    WorkingWriter& out, const QString& caption, const QString& part, const ReducedPart& working)
{
    out.heading(caption, QString::number(working.number));
    // The chain starts from the part's own number, so its first digit sum is written as working on
    // that number.
    out.chain(working.steps, working.number);
    out.note(QStringLiteral("The %1 counts ").arg(part), working.value, QStringLiteral("."));
    out.endLine();
}

} // namespace velmora::workings
