#include "journal/JournalExport.h"

#include "journal/JournalSql.h"
#include "journal/JournalStore.h"
#include "journal/KeptReading.h"
#include "numerology/Months.h"
#include "platform/WholeFile.h"
#include "tables/TarotDeck.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <array>
#include <functional>

namespace velmora {

namespace {

// One reading as the export writes it.
struct ExportRow
{
    QString keptAt;
    QString name;
    QString birthDate; // empty when the journal holds no whole date
    QVariant lifePath;
    QVariant destiny;
    // By name; a null text where the journal holds no card of the deck.
    std::array<QString, KeptReading::positionCount> cards;
    bool byHand = false;
    QString note;
};

QString drawnText(bool byHand)
{
    return byHand ? QStringLiteral("by hand") : QStringLiteral("Velmora");
}

// A field as RFC 4180 writes it: in quotes, with its quotes doubled, when it holds a comma, a
// quote or a line break; as it is otherwise.
void appendCsvField(QString& line, const QString& field)
{
    static const QString special = QStringLiteral(",\"\r\n");
    bool quoted = false;
    for (const QChar c : field) {
        if (special.contains(c)) {
            quoted = true;
            break;
        }
    }
    if (!quoted) {
        line += field;
        return;
    }
    line += u'"';
    line += QString(field).replace(u'"', QStringLiteral("\"\""));
    line += u'"';
}

QByteArray csvLine(const QStringList& fields)
{
    QString line;
    for (qsizetype k = 0; k < fields.size(); ++k) {
        if (k > 0)
            line += u',';
        appendCsvField(line, fields.at(k));
    }
    // RFC 4180 ends every row with CR LF; line breaks inside a note stay as the note has them.
    line += QStringLiteral("\r\n");
    return line.toUtf8();
}

QString numberText(const QVariant& value)
{
    return value.isNull() ? QString() : value.toString();
}

QByteArray csvRow(const ExportRow& row)
{
    QStringList fields{
        row.keptAt, row.name, row.birthDate, numberText(row.lifePath), numberText(row.destiny)};
    for (const QString& card : row.cards)
        fields.append(card);
    fields.append(drawnText(row.byHand));
    fields.append(row.note);
    return csvLine(fields);
}

// A number as a JSON number, a missing one as null; anything else another program wrote there
// as the text it is.
QJsonValue jsonNumber(const QVariant& value)
{
    if (value.isNull())
        return QJsonValue::Null;
    bool whole = false;
    const qint64 number = value.toLongLong(&whole);
    if (whole && value.typeId() != QMetaType::QString)
        return QJsonValue(number);
    return value.toString();
}

QJsonValue jsonText(const QString& text)
{
    return text.isNull() ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
}

QByteArray jsonRow(const ExportRow& row)
{
    QJsonArray cards;
    for (const QString& card : row.cards)
        cards.append(jsonText(card));
    const QJsonObject reading{
        {QStringLiteral("kept_at"), row.keptAt},
        {QStringLiteral("name"), row.name},
        {QStringLiteral("birth_date"),
            row.birthDate.isEmpty() ? QJsonValue(QJsonValue::Null) : row.birthDate},
        {QStringLiteral("life_path"), jsonNumber(row.lifePath)},
        {QStringLiteral("destiny"), jsonNumber(row.destiny)},
        {QStringLiteral("cards"), cards},
        {QStringLiteral("drawn"), drawnText(row.byHand)},
        {QStringLiteral("note"), row.note},
    };
    return QJsonDocument(reading).toJson(QJsonDocument::Compact);
}

QString isoBirthDate(const QVariant& day, const QVariant& month, const QVariant& year)
{
    if (day.isNull() || month.isNull() || year.isNull())
        return {};
    const QDate date = dateOf(day.toString(), month.toString(), year.toString());
    return date.isValid() ? date.toString(Qt::ISODate) : QString();
}

// A card's name when the journal holds a card of the deck: a whole number from 0 to 77.
QString cardName(const QVariant& value)
{
    const int type = value.typeId();
    if (type != QMetaType::LongLong && type != QMetaType::Int)
        return {};
    const qint64 card = value.toLongLong();
    return card >= 0 && card < tarotDeckSize ? tarotCardName(int(card)).toString() : QString();
}

Failure targetFailure(const QString& fileName, const QString& why)
{
    return {QStringLiteral("The journal could not be exported to %1: %2")
                .arg(QDir::toNativeSeparators(fileName), why)};
}

// Reads the readings and their cards side by side, in the same order, and hands each reading to
// write. One read transaction: both queries see the journal as it was at their start.
Result<int> eachReading(
    JournalStore& store, const std::function<Result<void>(const ExportRow&)>& write, CopyFault& fault)
{
    fault = CopyFault::Journal;
    if (!store.isOpen())
        return 0;
    QSqlDatabase database = store.database();
    if (!database.transaction())
        return Failure{database.lastError().text()};
    const auto done = qScopeGuard([&database] { database.rollback(); });
    Result<QSqlQuery> readings = store.run(journalSql::exportReadings(store.schemaVersion()));
    if (!readings)
        return readings.failure();
    Result<QSqlQuery> cards = store.run(journalSql::exportCards());
    if (!cards)
        return cards.failure();
    QSqlQuery& reading = readings.value();
    QSqlQuery& card = cards.value();
    int written = 0;
    bool cardAhead = card.next();
    while (reading.next()) {
        ExportRow row;
        row.keptAt = reading.value(0).toString();
        row.name = reading.value(1).toString();
        row.birthDate = isoBirthDate(reading.value(2), reading.value(3), reading.value(4));
        row.lifePath = reading.value(5);
        row.destiny = reading.value(6);
        row.byHand = reading.value(7).toInt() == 1;
        row.note = reading.value(8).toString();
        const qint64 id = reading.value(9).toLongLong();
        for (; cardAhead && card.value(0).toLongLong() == id; cardAhead = card.next()) {
            const qint64 position = card.value(1).toLongLong();
            if (position >= 1 && position <= KeptReading::positionCount)
                row.cards[size_t(position - 1)] = cardName(card.value(2));
        }
        if (Result<void> out = write(row); !out) {
            fault = CopyFault::Target;
            return out.failure();
        }
        ++written;
    }
    // A page that could not be read ends a query as its last row would: told apart by the error.
    if (reading.lastError().isValid())
        return store.failureOf(reading);
    if (card.lastError().isValid())
        return store.failureOf(card);
    return written;
}

} // namespace

std::optional<ExportFormat> exportFormatOf(const QString& fileName)
{
    if (fileName.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        return ExportFormat::Csv;
    if (fileName.endsWith(QLatin1String(".json"), Qt::CaseInsensitive))
        return ExportFormat::Json;
    return std::nullopt;
}

QString csvHeader()
{
    QStringList names{QStringLiteral("Kept"), QStringLiteral("Name"), QStringLiteral("Birth Date"),
        QStringLiteral("Life Path"), QStringLiteral("Destiny")};
    for (int position = 1; position <= KeptReading::positionCount; ++position)
        names.append(QStringLiteral("Card %1").arg(position));
    names.append(QStringLiteral("Drawn"));
    names.append(QStringLiteral("Note"));
    return names.join(u',');
}

Result<int> exportJournal(JournalStore& store, const QString& fileName, CopyFault* fault)
{
    CopyFault whose = CopyFault::Target;
    const auto failed = [&](const Failure& failure) -> Result<int> {
        if (fault)
            *fault = whose;
        return failure;
    };
    const std::optional<ExportFormat> format = exportFormatOf(fileName);
    if (!format) {
        return failed(targetFailure(fileName,
            QStringLiteral("Velmora exports the journal as a .csv file (for spreadsheets) or a .json file; "
                           "give the file one of these two endings.")));
    }
    // The readings' names, birth dates and notes are as private in the export as in the journal.
    WholeFileWriter file(fileName, WholeFileWriter::Mode::Private);
    if (Result<void> opened = file.open(); !opened)
        return failed(targetFailure(fileName, opened.reason()));
    const auto put = [&file](QByteArrayView bytes) -> Result<void> { return file.write(bytes); };

    Result<void> begun = *format == ExportFormat::Csv ? put(csvLine(csvHeader().split(u','))) : put("[");
    if (!begun)
        return failed(targetFailure(fileName, begun.reason()));
    bool first = true;
    const Result<int> written = eachReading(
        store,
        [&](const ExportRow& row) -> Result<void> {
            if (*format == ExportFormat::Csv)
                return put(csvRow(row));
            // One reading a line, between the brackets of the array.
            Result<void> separated = put(first ? QByteArrayView("\n") : QByteArrayView(",\n"));
            first = false;
            return separated ? put(jsonRow(row)) : separated;
        },
        whose);
    if (!written)
        return failed(
            whose == CopyFault::Target ? targetFailure(fileName, written.reason()) : written.failure());
    if (*format == ExportFormat::Json) {
        if (Result<void> ended = put(first ? QByteArrayView("]\n") : QByteArrayView("\n]\n")); !ended)
            return failed(targetFailure(fileName, ended.reason()));
    }
    whose = CopyFault::Target;
    if (Result<void> committed = file.commit(); !committed)
        return failed(targetFailure(fileName, committed.reason()));
    return *written;
}

} // namespace velmora
