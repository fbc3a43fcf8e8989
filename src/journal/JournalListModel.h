#pragma once

#include "journal/JournalPerson.h"
#include "platform/Result.h"

#include <QSqlQueryModel>
#include <optional>

namespace velmora {

class JournalStore;

// The kept readings for a list, newest first: the date kept (in local time, readable), the name,
// the birth date, both numbers and how the cards came ("Velmora" or "by hand"); never the notes. A
// search keeps the readings whose name or note holds each of its words (JournalStore::list), and a
// person chosen keeps only theirs. Rows are read as the
// view scrolls to them, so a journal of 100,000 readings lists as fast as one of ten.
class JournalListModel : public QSqlQueryModel
{
    Q_OBJECT

public:
    enum Column {
        KeptAtColumn,
        NameColumn,
        BirthDateColumn,
        LifePathColumn,
        DestinyColumn,
        CardsColumn,
        ColumnCount
    };

    explicit JournalListModel(JournalStore& store, QObject* parent = nullptr);

    // Reads the list again, keeping the search; empty while the journal is not open. On failure
    // the list is empty and the reason given.
    Result<void> refresh();
    Result<void> setSearch(const QString& text);
    const QString& search() const { return m_search; }
    // Everyone's readings when there is no person.
    Result<void> setPerson(const std::optional<JournalPerson>& person);
    const std::optional<JournalPerson>& person() const { return m_person; }

    qint64 readingId(int row) const;
    // The row of a reading in the list, read as far as it; nothing when the list does not hold it.
    Result<std::optional<int>> rowOf(qint64 readingId);

    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    JournalStore& m_store;
    QString m_search;
    std::optional<JournalPerson> m_person;
};

// How the list shows the moment a reading was kept: local time, "13 December 2026, 10:00".
QString keptAtText(const QDateTime& keptAtUtc);

} // namespace velmora
