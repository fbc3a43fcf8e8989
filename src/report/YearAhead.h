#pragma once

#include "numerology/Working.h"

#include <QDate>
#include <QString>
#include <QtGlobal>

namespace velmora {

// The Birth Cards, the Personal Year and the Year Cards of a birth date as of one day: what the
// fourth page of the result window, the report and the PDF show, worked out once from the same
// rules. The day is the caller's today (the program asks its Clock), so nothing here is stored.
struct YearAhead
{
    BirthCardsWorking birthCards;
    PersonalYearWorking personalYear;
    YearCardsInForce yearCards;
};

// A birth date that is not valid gives workings without steps or cards.
YearAhead yearAheadOn(QDate birthDate, QDate today);

// The name of a Major Arcana card by its printed number, "Temperance"; 22 is The Fool.
QString majorArcanaName(qint16 printedNumber);

// When a Year Card runs, as the page and the report write it: "From 28 December 2025 to
// 27 December 2026" for the card in force, "From 28 December 2026" for the next one.
QString yearCardSpan(const YearCardWorking& card, bool next);

// The texts of a card as a birth card and as the theme of a year, and of a Personal Year
// Number 1 to 9.
QString birthCardText(qint16 printedNumber);
QString yearCardText(qint16 printedNumber);
QString personalYearText(qint16 number);

} // namespace velmora
