/*
 * Backs the journal's list of people: row 0 is a fixed Everyone summary, and each later row is one
 * person read from a single listing query held open in m_query. refresh reruns the summary and
 * listing queries and loads the first batch; each fetchMore reads the next batch of up to 256.
 * Once the query runs out or fails, m_query is cleared and fetching stops. View rows are offset by
 * one from m_people because of Everyone, and person, rowOf and data all apply that offset.
 */
#include "journal/JournalPeopleModel.h"

#include "journal/JournalListModel.h"
#include "journal/JournalSql.h"
#include "journal/JournalStore.h"

#include <QDateTime>
#include <QLocale>

namespace velmora {

QString keptOnText(const QString& keptAtUtc)
{
    const QDateTime kept = QDateTime::fromString(keptAtUtc, Qt::ISODate);
    // An unparseable value is shown as stored rather than blank.
    return kept.isValid() ? QLocale().toString(kept.toLocalTime(), QStringLiteral("d MMMM yyyy")) : keptAtUtc;
}

JournalPeopleModel::JournalPeopleModel(JournalStore& store, QObject* parent)
    : QAbstractTableModel(parent)
    , m_store(store)
{
    // Only the name is set: Everyone has no birth date, so its birth date column stays empty.
    m_everyone.person.name = QStringLiteral("Everyone");
}

Result<void> JournalPeopleModel::refresh()
{
    // A full reset: views drop every row and the old query before the new one is read.
    beginResetModel();
    m_people.clear();
    m_query.reset();
    m_everyone.readings = 0;
    m_everyone.lastKeptAt.clear();
    Result<void> done;
    if (m_store.isOpen()) {
        Result<QSqlQuery> summary = m_store.run(journalSql::everyoneSummary());
        if (summary && summary.value().next()) {
            m_everyone.readings = summary.value().value(0).toInt();
            m_everyone.lastKeptAt = summary.value().value(1).toString();
        }
        // If the summary failed, the listing is not run and the summary's failure is reported.
        Result<QSqlQuery> people = summary ? m_store.run(journalSql::listPeople()) : summary.failure();
        if (people)
            m_query = std::move(people).value();
        else
            done = people.failure();
    }
    // The first rows now, as a view would ask for them; the rest as it scrolls.
    Result<QList<Row>> first = readRows();
    if (first)
        m_people = std::move(first).value();
    else
        done = first.failure();
    endResetModel();
    return done;
}

Result<QList<JournalPeopleModel::Row>> JournalPeopleModel::readRows()
{
    QList<Row> rows;
    while (m_query && rows.size() < batchSize) {
        if (!m_query->next()) {
            // The end of the list, or a page that could not be read (damaged, the file is then set
            // aside once the caller is done).
            const bool failed = m_query->lastError().isValid();
            const Failure failure = failed ? m_store.failureOf(*m_query) : Failure{};
            // Clearing the query is what makes canFetchMore false.
            m_query.reset();
            if (failed)
                return failure;
            break;
        }
        Row row;
        row.person.name = m_query->value(0).toString();
        row.person.day = m_query->value(1);
        row.person.month = m_query->value(2);
        row.person.year = m_query->value(3);
        row.readings = m_query->value(4).toInt();
        row.lastKeptAt = m_query->value(5).toString();
        rows.append(std::move(row));
    }
    return rows;
}

std::optional<JournalPerson> JournalPeopleModel::person(int row) const
{
    if (row < 1 || row > m_people.size())
        return std::nullopt;
    // View row 1 is m_people[0]; row 0 is Everyone.
    return m_people.at(row - 1).person;
}

std::optional<int> JournalPeopleModel::rowOf(const JournalPerson& person)
{
    // Loads batch after batch until the person turns up or the list ends; this can insert rows
    // into views.
    for (int k = 0;; ++k) {
        if (k == m_people.size()) {
            if (!canFetchMore({}))
                return std::nullopt;
            fetchMore({});
            // fetchMore added nothing: the read failed or the query had no rows left.
            if (k == m_people.size())
                return std::nullopt;
        }
        if (m_people.at(k).person == person)
            return k + 1;
    }
}

int JournalPeopleModel::rowCount(const QModelIndex& parent) const
{
    // The one extra row is Everyone, present even when the journal is closed.
    return parent.isValid() ? 0 : 1 + int(m_people.size());
}

int JournalPeopleModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(ColumnCount);
}

QVariant JournalPeopleModel::data(const QModelIndex& index, int role) const
{
    // Row m_people.size() is still valid, since rows are shifted by one.
    if (!index.isValid() || index.row() > m_people.size())
        return {};
    const Row& row = index.row() == 0 ? m_everyone : m_people.at(index.row() - 1);
    if (role == Qt::TextAlignmentRole && index.column() == ReadingsColumn)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role == Qt::ToolTipRole && index.column() == LastReadingColumn) {
        const QDateTime kept = QDateTime::fromString(row.lastKeptAt, Qt::ISODate);
        return kept.isValid() ? keptAtText(kept) : QVariant();
    }
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case NameColumn:
        return row.person.name;
    case BirthDateColumn:
        return row.person.birthDate();
    case ReadingsColumn:
        // Formatted in the locale, so thousands are grouped.
        return QLocale().toString(row.readings);
    case LastReadingColumn:
        return keptOnText(row.lastKeptAt);
    }
    return {};
}

QVariant JournalPeopleModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case NameColumn:
        return QStringLiteral("Name");
    case BirthDateColumn:
        return QStringLiteral("Birth Date");
    case ReadingsColumn:
        return QStringLiteral("Readings");
    case LastReadingColumn:
        return QStringLiteral("Last Reading");
    }
    return {};
}

bool JournalPeopleModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && m_query.has_value();
}

void JournalPeopleModel::fetchMore(const QModelIndex& parent)
{
    if (parent.isValid())
        return;
    // A failure here leaves the list as far as it was read.
    Result<QList<Row>> rows = readRows();
    // An empty or failed batch inserts nothing and signals nothing.
    if (!rows || rows->isEmpty())
        return;
    // rowCount already includes Everyone, so this is the view row of the first new person.
    const int first = rowCount();
    beginInsertRows({}, first, first + int(rows->size()) - 1);
    m_people.append(std::move(rows).value());
    endInsertRows();
}

} // namespace velmora
