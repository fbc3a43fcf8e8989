#pragma once

#include "journal/JournalPerson.h"
#include "platform/Result.h"

#include <QAbstractTableModel>
#include <QList>
#include <QSqlQuery>
#include <optional>

namespace velmora {

class JournalStore;

// The people the journal holds readings of, for a list: "Everyone" first, then each person by
// name (without regard to case) and birth date, with the number of their readings and the day
// the last was kept. The list is one query along an index, read as the view scrolls to its rows,
// so a journal of 100,000 people lists as quickly as one of ten.
class JournalPeopleModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { NameColumn, BirthDateColumn, ReadingsColumn, LastReadingColumn, ColumnCount };
    // Rows read at a time as the view asks for more.
    static constexpr int batchSize = 256;

    explicit JournalPeopleModel(JournalStore& store, QObject* parent = nullptr);

    // Reads the list again from its start: Everyone alone while the journal is not open. On
    // failure the list holds Everyone alone and the reason is given.
    Result<void> refresh();

    // The person of a row; nothing for Everyone (row 0) and for a row not read.
    std::optional<JournalPerson> person(int row) const;
    // The row of a person, the list read as far as it; nothing when the journal holds no reading of
    // theirs any more.
    std::optional<int> rowOf(const JournalPerson& person);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    struct Row
    {
        JournalPerson person;
        int readings = 0;
        QString lastKeptAt; // as the journal holds it: ISO 8601 in UTC
    };
    // The next rows of the list's query, up to batchSize; none once it has ended.
    Result<QList<Row>> readRows();

    JournalStore& m_store;
    Row m_everyone;
    QList<Row> m_people;
    // The list's query while it has rows left to read.
    std::optional<QSqlQuery> m_query;
};

// How the people's list shows the day a reading was kept: local time, "13 December 2026".
QString keptOnText(const QString& keptAtUtc);

} // namespace velmora
