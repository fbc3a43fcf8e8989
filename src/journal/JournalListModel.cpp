#include "journal/JournalListModel.h"

#include "journal/JournalStore.h"

#include <QLocale>
#include <QSqlQuery>
#include <QSqlRecord>

namespace velmora {

namespace {

// The query's columns: the list's five, then the id.
constexpr int idColumn = JournalListModel::ColumnCount;

const QString selectAll
    = QStringLiteral("SELECT kept_at, name, trim(coalesce(day, '') || ' ' || coalesce(month, '') || ' ' || "
                     "coalesce(year, '')), "
                     "life_path, destiny, id FROM readings ORDER BY kept_at DESC, id DESC");
// LIKE with an escape character, so that % and _ typed into the search are found as themselves.
const QString selectMatching = QStringLiteral("SELECT kept_at, name, trim(coalesce(day, '') || ' ' || "
                                              "coalesce(month, '') || ' ' || coalesce(year, '')), "
                                              "life_path, destiny, id FROM readings WHERE name LIKE :inName "
                                              "ESCAPE '\\' OR note LIKE :inNote ESCAPE '\\' "
                                              "ORDER BY kept_at DESC, id DESC");

QString likePattern(QString text)
{
    text.replace(u'\\', QStringLiteral("\\\\"));
    text.replace(u'%', QStringLiteral("\\%"));
    text.replace(u'_', QStringLiteral("\\_"));
    return u'%' + text + u'%';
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

void JournalListModel::setSearch(const QString& text)
{
    m_search = text;
    refresh();
}

void JournalListModel::refresh()
{
    if (!m_store.isOpen()) {
        clear();
        return;
    }
    QSqlQuery query(m_store.database());
    if (m_search.isEmpty()) {
        query.prepare(selectAll);
    } else {
        query.prepare(selectMatching);
        query.bindValue(QStringLiteral(":inName"), likePattern(m_search));
        query.bindValue(QStringLiteral(":inNote"), likePattern(m_search));
    }
    query.exec();
    setQuery(std::move(query));
    // The whole list at once: a journal holds hundreds, not millions, and the view's scroll bar
    // then shows its real length.
    while (canFetchMore())
        fetchMore();
}

qint64 JournalListModel::readingId(int row) const
{
    return record(row).value(idColumn).toLongLong();
}

int JournalListModel::rowOf(qint64 readingId) const
{
    for (int row = 0; row < rowCount(); ++row) {
        if (this->readingId(row) == readingId)
            return row;
    }
    return -1;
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
