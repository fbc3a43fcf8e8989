#include "journal/JournalListModel.h"

#include "journal/JournalStore.h"

#include <QLocale>
#include <QSqlQuery>
#include <QSqlRecord>

namespace velmora {

namespace {

// The query's columns: the first five of the list, then the id, then whether the cards were
// entered by hand (shown as the list's CardsColumn).
constexpr int idColumn = JournalListModel::CardsColumn;
constexpr int byHandColumn = JournalListModel::CardsColumn + 1;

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
    // Read past data(), whose CardsColumn stands where the query has the id.
    return QSqlQueryModel::data(createIndex(row, idColumn)).toLongLong();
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
    // Always the list's six, with or without a query: the id stays out of sight, and a view keeps
    // its columns while the journal is not there yet.
    return parent.isValid() ? 0 : int(ColumnCount);
}

QVariant JournalListModel::data(const QModelIndex& index, int role) const
{
    if (index.column() == CardsColumn) {
        const bool byHand = QSqlQueryModel::data(createIndex(index.row(), byHandColumn)).toInt() != 0;
        // In words, for the eye and the screen reader alike.
        if (role == Qt::DisplayRole)
            return byHand ? QStringLiteral("by hand") : QStringLiteral("Velmora");
        if (role == Qt::ToolTipRole || role == Qt::AccessibleTextRole)
            return byHand ? QStringLiteral("Cards entered by hand")
                          : QStringLiteral("Cards drawn by Velmora");
        return {};
    }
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
    case CardsColumn:
        return QStringLiteral("Cards");
    }
    return {};
}

} // namespace velmora
