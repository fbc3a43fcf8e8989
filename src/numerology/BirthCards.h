#pragma once

#include "numerology/Working.h"

#include <QDate>
#include <QList>
#include <QtGlobal>

namespace velmora {

// The Major Arcana cards of a date. Cards go by their printed numbers, 0 The Fool to 21 The
// World, with 22 for The Fool; majorArcanaIndex() (tables/TarotDeck.h) finds them in the deck.

// The highest card number a total is reduced to: 22, The Fool.
constexpr qint16 highestCardNumber = 22;

// The card number of a month, a day and a year: the addition month + day + year, then the digit
// sums while the number is above 22. The first step is the addition; the last step's value is
// the card. The year must lie in 1 to 9999.
QList<WorkingStep> cardNumberSteps(int month, int day, int year);

// The Birth Cards of a birth date: the card number of the date is the first card, and while a
// card has two digits, their sum is one more card. 14 gives 14 and 5; 19 gives 19, 10 and 1; 22
// gives 22 and 4; 1 to 9 give one card. A date that is not valid, or outside the years 1 to 9999,
// gives a working without steps or cards.
BirthCardsWorking birthCardsWorking(QDate birthDate);
QList<qint16> birthCards(QDate birthDate);

// Whether a birth date is one the rules of the cards and the Personal Year take: a valid date in
// the years 1 to 9999 (their sums then fit the working's numbers).
bool countableDate(QDate date);

} // namespace velmora
