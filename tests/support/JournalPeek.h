#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>

// A connection of the test's own to a journal beside the store's, as another program reading or
// writing the journal has (foreign keys off, as SQLite starts every connection).
class Peek
{
public:
    explicit Peek(const QString& fileName)
        : m_name(QStringLiteral("peek-%1").arg(++s_count))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(fileName);
        db.open();
    }
    ~Peek()
    {
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    Peek(const Peek&) = delete;
    Peek& operator=(const Peek&) = delete;

    QSqlDatabase database() const { return QSqlDatabase::database(m_name, false); }

    // Every row of a statement, each row's values joined by "|"; NULL as "NULL".
    QStringList rows(const QString& sql) const
    {
        QSqlQuery query(QSqlDatabase::database(m_name, false));
        if (!query.exec(sql))
            return {QStringLiteral("error: ") + query.lastError().text()};
        QStringList all;
        while (query.next()) {
            QStringList values;
            for (int i = 0; i < query.record().count(); ++i)
                values.append(query.value(i).isNull() ? QStringLiteral("NULL") : query.value(i).toString());
            all.append(values.join(u'|'));
        }
        return all;
    }
    // The first value of a statement's first row.
    QString value(const QString& sql) const { return rows(sql).value(0).section(u'|', 0, 0); }
    bool exec(const QString& sql) const
    {
        QSqlQuery query(QSqlDatabase::database(m_name, false));
        if (query.exec(sql))
            return true;
        qWarning("%s: %s", qPrintable(sql), qPrintable(query.lastError().text()));
        return false;
    }

private:
    QString m_name;
    static inline int s_count = 0;
};
