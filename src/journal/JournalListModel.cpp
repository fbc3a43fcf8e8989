#include "journal/JournalListModel.h"

#include "journal/JournalStore.h"

#include <QLocale>
#include <QSqlQuery>
#include <QSqlRecord>

namespace velmora {

namespace {

// The query's columns: the list's five, then the id.
constexpr int idColumn = JournalListModel::ColumnCount;

} // namespace

QString keptAtText(const QDateTime& keptAtUtc)
{
    return QLocale().toString(keptAtUtc.toLocalTime(), QStringLiteral("d MMMM yyyy, HH:mm"));
}

JournalListModel::JournalListModel(JournalStore& store, QObject* parent)
    : QSqlQueryModel(parent)
    , m_store(store)
{
}

Result<void> JournalListModel::setSearch(const QString& text)
{
    m_search = text;
    return refresh();
}

Result<void> JournalListModel::setPerson(const std::optional<JournalPerson>& person)
{
    m_person = person;
    return refresh();
}

Result<void> JournalListModel::refresh()
{
    if (!m_store.isOpen()) {
        clear();
        return {};
    }
    Result<QSqlQuery> listed = m_store.list(m_search, m_person);
    if (!listed) {
        clear();
        return listed.failure();
    }
    setQuery(std::move(listed).value());
    return {};
}

qint64 JournalListModel::readingId(int row) const
{
    return record(row).value(idColumn).toLongLong();
}

Result<std::optional<int>> JournalListModel::rowOf(qint64 readingId)
{
    if (!m_store.isOpen() || readingId <= 0)
        return std::optional<int>();
    const Result<std::optional<int>> found = m_store.rowInList(readingId, m_search, m_person);
    if (!found || !found->has_value())
        return found;
    const int row = **found;
    // The view can select it once the model has read that far.
    while (rowCount() <= row && canFetchMore())
        fetchMore();
    return row < rowCount() ? std::optional<int>(row) : std::optional<int>();
}

int JournalListModel::columnCount(const QModelIndex& parent) const
{
    // Always the list's five, with or without a query: the id stays out of sight, and a view keeps
    // its columns while the journal is not there yet.
    return parent.isValid() ? 0 : int(ColumnCount);
}

QVariant JournalListModel::data(const QModelIndex& index, int role) const
{
    if (index.column() == KeptAtColumn && (role == Qt::DisplayRole || role == Qt::ToolTipRole)) {
        const QDateTime kept = QDateTime::fromString(QSqlQueryModel::data(index).toString(), Qt::ISODate);
        return kept.isValid() ? keptAtText(kept) : QSqlQueryModel::data(index);
    }
    if ((index.column() == LifePathColumn || index.column() == DestinyColumn)
        && role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    return QSqlQueryModel::data(index, role);
}

QVariant JournalListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QSqlQueryModel::headerData(section, orientation, role);
    switch (section) {
    case KeptAtColumn:
        return QStringLiteral("Kept");
    case NameColumn:
        return QStringLiteral("Name");
    case BirthDateColumn:
        return QStringLiteral("Birth Date");
    case LifePathColumn:
        return QStringLiteral("Life Path");
    case DestinyColumn:
        return QStringLiteral("Destiny");
    }
    return {};
}

} // namespace velmora
