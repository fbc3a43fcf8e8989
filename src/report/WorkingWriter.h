#pragma once

#include "numerology/Working.h"
#include "richtext/TextRuns.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QtGlobal>

namespace velmora::workings {

// What every working written out for the reader is made of, so that all of them read alike:
// short lines, the numbers in bold, headings in dark red, notes in dark green, a kept master
// number in dark magenta and the number itself in dark cyan, the colour of the number on its page.

inline const QColor& headingColour = palette::darkRed;
inline const QColor& noteColour = palette::darkGreen;
inline const QColor& masterColour = palette::darkMagenta;
inline const QColor& resultColour = palette::darkCyan;

bool isMaster(qint16 value);

// A count in a sentence, grouped by thousands as in "32,767".
QString counted(qsizetype count);

// Writes plain text and bold numbers, one line at a time, in the colour of the line.
class WorkingWriter
{
public:
    WorkingWriter& colour(const QColor& colour);
    WorkingWriter& text(const QString& text);
    WorkingWriter& bold(const QString& text);
    WorkingWriter& number(qint64 value) { return bold(QString::number(value)); }
    WorkingWriter& endLine();

    // "Day: 28", the caption in the heading colour and the value in bold.
    void heading(const QString& caption, const QString& value = {});
    void note(const QString& text);
    // A note about a number of the working: the text, the number in bold, then the rest.
    void note(const QString& before, qint64 value, const QString& after);
    void note(const QString& before, const QString& value, const QString& after);
    void master(qint16 value);
    // The outcome of a part of the working, in the colour of the last line, without a line break
    // after it: it may be the last line.
    void outcome(const QString& text) { colour(resultColour).bold(text); }
    // The last line, "Your Life Path Number is 5.", without a line break after it.
    void result(const QString& numberName, qint16 value);

    // "2 + 8 = 10". A step of a single term ("5 = 5") changes nothing and is left out; a
    // first-plus-last step over more than two digits says which digits it took.
    void step(const WorkingStep& step, qint16 before);
    // Steps that each work on the value of the one before, the first on start.
    void chain(const QList<WorkingStep>& steps, qint16 start);
    // The steps from the one at index from on; an 11 or 22 that a later step reduces gets a note
    // saying where the rule keeps it ("11 is kept only as the total.").
    void steps(const QList<WorkingStep>& steps, qsizetype from, const QString& whereKept);
    // The reduction of a total to the number: the steps from the one at index from on, the note
    // of a kept master number, then after a blank line the last line (see result()).
    void reduction(const QList<WorkingStep>& steps, qsizetype from, const QString& whereKept, bool masterKept,
        const QString& numberName, qint16 value);

    const TextRuns& runs() const { return m_out.runs(); }

private:
    TextRunWriter m_out;
};

// A part of a date reduced to one digit, as the Personal Year and the Pinnacles take the day and
// the year: the heading, its digit sums down to one digit, then what it counts.
void writeReducedPart(
    WorkingWriter& out, const QString& caption, const QString& part, const ReducedPart& working);

// The one sentence of a working whose birth date is not a date of the calendar.
inline const QString notADate = QStringLiteral("The birth date is not a date of the calendar.");

// A character that does not count, as a reader can tell it apart: blanks and line breaks by
// name, marks and invisible characters by their code, everything else in quotes.
QString characterName(char32_t character);

// A counted letter as "J 1"; a character that counts as another letter once upper-cased
// (a dotless ı counts as I) shows both.
void writeLetter(WorkingWriter& out, const CountedLetter& letter);

// The month of a birth date and what it counts, as the Life Path, the Personal Year and the
// Pinnacles count it.
void writeMonth(WorkingWriter& out, const QString& month, int monthOfYear, qint16 value);

} // namespace velmora::workings
