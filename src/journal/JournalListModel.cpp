#include "journal/JournalListModel.h"

#include "journal/JournalStore.h"

#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace velmora {

namespace {

// The query's columns: the list's five, then the id.
constexpr int idColumn = JournalListModel::ColumnCount;

const QString listColumns = QStringLiteral("SELECT kept_at, name, trim(coalesce(day, '') || ' ' || "
                                           "coalesce(month, '') || ' ' || coalesce(year, '')), "
                                           "life_path, destiny, id FROM readings AS r");
// Newest first; the index on (kept_at, id) gives this order without a sort.
const QString newestFirst = QStringLiteral(" ORDER BY kept_at DESC, id DESC");

// The search over the reading the alias names. LIKE with an escape character, so that % and _
// typed into the search are found as themselves.
QString matching(QLatin1String alias)
{
    return QStringLiteral("(%1.name LIKE :%1Name ESCAPE '\\' OR %1.note LIKE :%1Note ESCAPE '\\')")
        .arg(alias);
}

QString likePattern(QString text)
{
    text.replace(u'\\', QStringLiteral("\\\\"));
    text.replace(u'%', QStringLiteral("\\%"));
    text.replace(u'_', QStringLiteral("\\_"));
    return u'%' + text + u'%';
}

void bindSearch(QSqlQuery& query, QLatin1String alias, const QString& search)
{
    query.bindValue(QStringLiteral(":%1Name").arg(alias), likePattern(search));
    query.bindValue(QStringLiteral(":%1Note").arg(alias), likePattern(search));
}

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

Result<void> JournalListModel::refresh()
{
    if (!m_store.isOpen()) {
        clear();
        return {};
    }
    const QLatin1String reading("r");
    QSqlQuery query(m_store.database());
    query.prepare(listColumns
        + (m_search.isEmpty() ? QString() : QStringLiteral(" WHERE ") + matching(reading)) + newestFirst);
    if (!m_search.isEmpty())
        bindSearch(query, reading, m_search);
    const bool ran = query.exec();
    const QString reason = query.lastError().text();
    if (!ran)
        m_store.noteQueryError(query.lastError());
    // The model reads the first rows now and the rest as the view scrolls to them (fetchMore):
    // nothing here asks for the whole result.
    setQuery(std::move(query));
    if (!ran)
        return Failure{reason};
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
    // Its row is the number of listed readings before it in the list's order, counted along the
    // index in one query however far down it is; the second column says whether it is listed.
    const QLatin1String before("r");
    const QLatin1String wanted("k");
    const bool searching = !m_search.isEmpty();
    QSqlQuery query(m_store.database());
    const bool prepared = query.prepare(
        QStringLiteral("SELECT (SELECT count(*) FROM readings AS r WHERE (r.kept_at, r.id) > (k.kept_at, "
                       "k.id)%1), %2 FROM readings AS k WHERE k.id = :id")
            .arg(searching ? QStringLiteral(" AND ") + matching(before) : QString(),
                searching ? matching(wanted) : QStringLiteral("1")));
    if (!prepared) {
        m_store.noteQueryError(query.lastError());
        return Failure{query.lastError().text()};
    }
    query.bindValue(QStringLiteral(":id"), readingId);
    if (searching) {
        bindSearch(query, before, m_search);
        bindSearch(query, wanted, m_search);
    }
    if (!query.exec()) {
        m_store.noteQueryError(query.lastError());
        return Failure{query.lastError().text()};
    }
    if (!query.next() || !query.value(1).toBool())
        return std::optional<int>();
    const int row = query.value(0).toInt();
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
