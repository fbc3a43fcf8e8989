#include "journal/JournalStore.h"

#include "journal/JournalSchema.h"
#include "journal/JournalSql.h"
#include "journal/SearchText.h"
#include "platform/Clock.h"
#include "reading/CurrentReading.h"
#include "tables/TarotDeck.h"

#include <QSqlError>
#include <QStandardPaths>

namespace velmora {

namespace {

QVariant numberOrNull(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? QVariant(value) : QVariant();
}

// An empty text, never a null one: Qt binds a null text as NULL, which the NOT NULL columns
// refuse (a name of blanks only is trimmed to nothing).
QString notNull(const QString& text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

QString textOf(const QVariant& value)
{
    return value.isNull() ? QString() : value.toString();
}

bool inDeck(qint64 card)
{
    return card >= 0 && card < tarotDeckSize;
}

// The cards as the journal shows them: nine positions, anything outside the deck unknown.
QList<qint16> ninePositions(const QList<qint16>& cards)
{
    QList<qint16> positions(KeptReading::positionCount, KeptReading::unknownCard);
    for (int k = 0; k < positions.size() && k < cards.size(); ++k) {
        if (inDeck(cards.at(k)))
            positions[k] = cards.at(k);
    }
    return positions;
}

// A whole number as SQLite stores one; a real such as 3.7, a text or a NULL is no card.
std::optional<qint64> wholeNumber(const QVariant& value)
{
    const int type = value.typeId();
    if (type != QMetaType::LongLong && type != QMetaType::Int && type != QMetaType::ULongLong
        && type != QMetaType::UInt)
        return std::nullopt;
    return value.toLongLong();
}

// What setNote and remove answer for an id the journal does not hold (deleted in another window,
// or by another program).
Failure noSuchReading()
{
    return {QStringLiteral("The reading is no longer in the journal.")};
}

} // namespace

JournalStore::JournalStore(QString fileName, const Clock& clock)
    : m_file(std::move(fileName), clock)
    , m_clock(clock)
{
    connect(&m_file, &JournalFile::replaced, this, &JournalStore::replaced);
}

QString JournalStore::defaultFileName()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/Velmora/journal.sqlite");
}

Result<JournalOpening> JournalStore::open(OpenMode mode, PageCheck check)
{
    return m_file.open(mode, check);
}

Result<qint64> JournalStore::keep(
    const CurrentReading& reading, const QList<qint16>& cards, const QString& note, SpreadOrigin origin)
{
    // Into a journal whose pages were all found sound: a damaged one is set aside first, and the
    // reading goes into the new journal started in its place.
    if (const Result<void> ready = m_file.readyForChange(); !ready)
        return ready.failure();
    for (qint16 card : cards) {
        if (!inDeck(card)) {
            return Failure{
                QStringLiteral("One of its cards is unknown to this deck, and the journal keeps only "
                               "the cards of the deck.")};
        }
    }
    QSqlDatabase& database = m_file.database();
    if (!database.transaction())
        return m_file.failureOf(database.lastError());
    QSqlQuery query(database);
    bool ok = query.prepare(journalSql::insertReading());
    query.bindValue(QStringLiteral(":keptAt"), m_clock.now().toUTC().toString(Qt::ISODate));
    query.bindValue(QStringLiteral(":name"), notNull(reading.name));
    query.bindValue(QStringLiteral(":day"), numberOrNull(reading.day));
    query.bindValue(QStringLiteral(":month"), reading.month);
    query.bindValue(QStringLiteral(":year"), numberOrNull(reading.year));
    query.bindValue(QStringLiteral(":lifePath"), int(reading.lifePathNumber));
    query.bindValue(QStringLiteral(":destiny"), int(reading.destinyNumber));
    query.bindValue(QStringLiteral(":note"), notNull(note));
    query.bindValue(QStringLiteral(":searchText"), searchTextOf(reading.name, note));
    query.bindValue(QStringLiteral(":cardsByHand"), origin == SpreadOrigin::enteredByHand ? 1 : 0);
    ok = ok && query.exec();
    const qint64 newId = query.lastInsertId().toLongLong();
    if (ok) {
        ok = query.prepare(journalSql::insertCard());
        for (int k = 0; ok && k < cards.size(); ++k) {
            query.bindValue(QStringLiteral(":id"), newId);
            query.bindValue(QStringLiteral(":position"), k + 1);
            query.bindValue(QStringLiteral(":card"), int(cards.at(k)));
            ok = query.exec();
        }
    }
    if (!ok) {
        const Failure reason = failureOf(query);
        database.rollback();
        return reason;
    }
    if (!database.commit()) {
        const Failure reason = m_file.failureOf(database.lastError());
        database.rollback();
        return reason;
    }
    return newId;
}

Result<void> JournalStore::setNote(qint64 id, const QString& note)
{
    // A damaged journal is set aside first; its readings are then no longer here to change.
    if (const Result<void> ready = m_file.readyForChange(); !ready)
        return ready.failure();
    QSqlDatabase& database = m_file.database();
    if (!database.transaction())
        return m_file.failureOf(database.lastError());
    QSqlQuery query(database);
    bool ok = query.prepare(journalSql::selectName());
    query.bindValue(QStringLiteral(":id"), id);
    ok = ok && query.exec();
    const bool found = ok && query.next();
    const QString searchText = found ? searchTextOf(query.value(0).toString(), note) : QString();
    query.finish();
    if (found) {
        ok = query.prepare(journalSql::updateNote());
        query.bindValue(QStringLiteral(":note"), notNull(note));
        query.bindValue(QStringLiteral(":id"), id);
        ok = ok && query.exec();
        // The search text in a statement of its own: the journal's trigger clears it when the note
        // changes alone, as when another program changes a note.
        ok = ok && query.prepare(journalSql::setSearchText());
        query.bindValue(QStringLiteral(":text"), searchText);
        query.bindValue(QStringLiteral(":id"), id);
        ok = ok && query.exec();
    }
    if (!ok || !found) {
        const Failure reason = ok ? noSuchReading() : failureOf(query);
        database.rollback();
        return reason;
    }
    if (!database.commit()) {
        const Failure reason = m_file.failureOf(database.lastError());
        database.rollback();
        return reason;
    }
    return {};
}

Result<void> JournalStore::remove(qint64 id)
{
    if (const Result<void> ready = m_file.readyForChange(); !ready)
        return ready.failure();
    QSqlQuery query(m_file.database());
    if (!query.prepare(journalSql::deleteReading()))
        return failureOf(query);
    query.bindValue(QStringLiteral(":id"), id);
    // One statement is one transaction of its own.
    if (!query.exec())
        return failureOf(query);
    if (query.numRowsAffected() != 1)
        return noSuchReading();
    return {};
}

Result<std::optional<KeptReading>> JournalStore::reading(qint64 id, int noteLimit)
{
    if (!m_file.isOpen())
        return Failure{QStringLiteral("The journal is not open.")};
    QSqlQuery query(m_file.database());
    if (!query.prepare(journalSql::selectReading(noteLimit, m_file.schemaVersion())))
        return failureOf(query);
    query.bindValue(QStringLiteral(":id"), id);
    if (!query.exec())
        return failureOf(query);
    if (!query.next())
        return std::optional<KeptReading>();
    KeptReading kept;
    kept.id = id;
    kept.keptAt = QDateTime::fromString(query.value(0).toString(), Qt::ISODate).toUTC();
    kept.name = query.value(1).toString();
    kept.day = textOf(query.value(2));
    kept.month = textOf(query.value(3));
    kept.year = textOf(query.value(4));
    kept.lifePath = qint16(query.value(5).toInt());
    kept.destiny = qint16(query.value(6).toInt());
    kept.note = query.value(7).toString();
    kept.origin = query.value(8).toInt() == 1 ? SpreadOrigin::enteredByHand : SpreadOrigin::drawnByVelmora;
    if (noteLimit >= 0 && kept.note.size() > noteLimit) {
        // Never half of a character that takes two UTF-16 units.
        kept.note.truncate(
            noteLimit > 0 && kept.note.at(noteLimit - 1).isHighSurrogate() ? noteLimit - 1 : noteLimit);
        kept.noteCut = true;
    }
    if (const Result<void> cards = readCards(kept); !cards)
        return cards.failure();
    return std::optional<KeptReading>(std::move(kept));
}

Result<void> JournalStore::readCards(KeptReading& kept)
{
    kept.cards = QList<qint16>(KeptReading::positionCount, KeptReading::unknownCard);
    QSqlQuery query(m_file.database());
    if (!query.prepare(journalSql::selectCards()))
        return failureOf(query);
    query.bindValue(QStringLiteral(":id"), kept.id);
    if (!query.exec())
        return failureOf(query);
    while (query.next()) {
        // Read wide, so that a value edited in by hand cannot wrap round into the deck.
        const std::optional<qint64> position = wholeNumber(query.value(0));
        const std::optional<qint64> card = wholeNumber(query.value(1));
        if (position && card && *position >= 1 && *position <= KeptReading::positionCount && inDeck(*card))
            kept.cards[int(*position - 1)] = qint16(*card);
    }
    return {};
}

Result<bool> JournalStore::holds(const CurrentReading& reading, const QList<qint16>& cards)
{
    if (!m_file.isOpen())
        return false;
    QSqlQuery query(m_file.database());
    if (!query.prepare(journalSql::selectSameDetails()))
        return failureOf(query);
    query.bindValue(QStringLiteral(":name"), notNull(reading.name));
    query.bindValue(QStringLiteral(":day"), numberOrNull(reading.day));
    query.bindValue(QStringLiteral(":month"), reading.month);
    query.bindValue(QStringLiteral(":year"), numberOrNull(reading.year));
    if (!query.exec())
        return failureOf(query);
    const QList<qint16> wanted = ninePositions(cards);
    while (query.next()) {
        KeptReading kept;
        kept.id = query.value(0).toLongLong();
        if (const Result<void> read = readCards(kept); !read)
            return read.failure();
        if (kept.cards == wanted)
            return true;
    }
    return false;
}

Result<int> JournalStore::count()
{
    if (!m_file.isOpen())
        return Failure{QStringLiteral("The journal is not open.")};
    QSqlQuery query(m_file.database());
    if (!query.exec(journalSql::countReadings()) || !query.next())
        return failureOf(query);
    return query.value(0).toInt();
}

Result<QSqlQuery> JournalStore::list(const QString& search, const std::optional<JournalPerson>& person)
{
    // The list's model reads the first rows now and the rest as the view scrolls to them
    // (fetchMore): nothing here asks for the whole result.
    return runSearch(journalSql::listReadings, search, person, std::nullopt);
}

Result<std::optional<int>> JournalStore::rowInList(
    qint64 id, const QString& search, const std::optional<JournalPerson>& person)
{
    Result<QSqlQuery> row = runSearch(journalSql::listRow, search, person, id);
    if (!row)
        return row.failure();
    if (!row.value().next())
        return std::optional<int>();
    return std::optional<int>(row.value().value(0).toInt());
}

Result<QSqlQuery> JournalStore::runSearch(QString (*statement)(int, int, bool), const QString& search,
    const std::optional<JournalPerson>& person, std::optional<qint64> id)
{
    const QStringList words = searchWords(search);
    const int version = m_file.schemaVersion();
    // The list's model goes back to rows it has read, which a forward-only query cannot give.
    return runQuery(
        statement(int(words.size()), version, person.has_value()), Rows::Kept, [&](QSqlQuery& query) {
            journalSql::bindWords(query, words, version);
            if (person)
                journalSql::bindPerson(query, *person);
            if (id)
                query.bindValue(QStringLiteral(":id"), *id);
        });
}

Result<QSqlQuery> JournalStore::run(const QString& statement, const std::function<void(QSqlQuery&)>& bind)
{
    return runQuery(statement, Rows::ReadOnce, bind);
}

Result<QSqlQuery> JournalStore::runQuery(
    const QString& statement, Rows rows, const std::function<void(QSqlQuery&)>& bind)
{
    if (!m_file.isOpen())
        return Failure{QStringLiteral("The journal is not open.")};
    QSqlQuery query(m_file.database());
    // Read once, a row is not kept after the next is read.
    query.setForwardOnly(rows == Rows::ReadOnce);
    if (!query.prepare(statement))
        return failureOf(query);
    if (bind)
        bind(query);
    if (!query.exec())
        return failureOf(query);
    return query;
}

} // namespace velmora
