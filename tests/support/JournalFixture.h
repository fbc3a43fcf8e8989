#pragma once

#include "support/JournalPeek.h"

#include <QList>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

// Readings put into a journal of the current version as another program puts them, through SQL:
// any kept time, birth dates the form would never give (none at all), cards by hand. The store
// gives them their search text when it next opens the journal for keeping.
struct FixtureReading
{
    qint64 id = 0;
    QString keptAt; // ISO 8601 in UTC, as the journal holds it
    QString name;
    QVariant day;
    QVariant month;
    QVariant year;
    QList<int> cards; // position 1 first
    bool byHand = false;
    QString note;
    QVariant lifePath = 1;
    QVariant destiny = 1;
};

inline bool insertReadings(const Peek& peek, const QList<FixtureReading>& readings)
{
    QSqlDatabase database = peek.database();
    QSqlQuery reading(database);
    QSqlQuery card(database);
    bool ok = database.transaction()
        && reading.prepare(QStringLiteral("INSERT INTO readings (id, kept_at, name, day, month, year, "
                                          "life_path, destiny, note, cards_by_hand) "
                                          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"))
        && card.prepare(
            QStringLiteral("INSERT INTO spread_cards (reading_id, position, card) VALUES (?, ?, ?)"));
    for (const FixtureReading& r : readings) {
        for (const QVariant& value : {QVariant(r.id), QVariant(r.keptAt), QVariant(r.name), r.day, r.month,
                 r.year, r.lifePath, r.destiny, QVariant(r.note.isNull() ? QStringLiteral("") : r.note),
                 QVariant(r.byHand ? 1 : 0)})
            reading.addBindValue(value);
        ok = ok && reading.exec();
        for (int k = 0; ok && k < r.cards.size(); ++k) {
            card.addBindValue(r.id);
            card.addBindValue(k + 1);
            card.addBindValue(r.cards.at(k));
            ok = card.exec();
        }
    }
    if (!ok)
        qWarning("the readings could not be put in: %s %s", qPrintable(reading.lastError().text()),
            qPrintable(card.lastError().text()));
    return ok && database.commit();
}

// A large journal in two statements: reading i (from 1) kept i times hoursApart hours after the
// start of `from` (an ISO date), named "Reader <i modulo people>", born on a day that goes with
// the name, with the nine different cards (i + 8 * position) modulo 78 and every tenth one's
// cards entered by hand.
inline bool fillJournal(const Peek& peek, int count, int people,
    const QString& from = QStringLiteral("2010-01-01"), int hoursApart = 1)
{
    return peek.exec(QStringLiteral("BEGIN"))
        && peek.exec(
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                           "INSERT INTO readings (id, kept_at, name, day, month, year, life_path, destiny, "
                           "note, cards_by_hand) "
                           "SELECT i, strftime('%Y-%m-%dT%H:%M:%SZ', '%3', '+' || (i * %4) || ' hours'), "
                           "'Reader ' || (i % %2), "
                           "1 + (i % %2) % 28, 'March', 1950 + (i % %2) % 50, 1 + i % 9, 1 + i % 7, "
                           "'A note of a few words on reading ' || i, i % 10 = 0 FROM n")
                .arg(count)
                .arg(people)
                .arg(from)
                .arg(hoursApart))
        && peek.exec(
            QStringLiteral("INSERT INTO spread_cards SELECT id, p, (id + 8 * p) % 78 FROM readings, "
                           "(SELECT 1 AS p UNION SELECT 2 UNION SELECT 3 UNION SELECT 4 UNION SELECT 5 "
                           "UNION SELECT 6 UNION SELECT 7 UNION SELECT 8 UNION SELECT 9)"))
        && peek.exec(QStringLiteral("COMMIT"));
}
