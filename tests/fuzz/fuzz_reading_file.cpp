// A reading file from raw bytes to the personal details form, as "Open Previously Saved Reading"
// takes it: read from a device, the name put into the name box, each date part selected in its
// list when it is one of the entries and ignored otherwise; then the reading the flow would make
// of the form.
//
// The lines are checked against a splitter written out here: at most four lines, each ended by
// CR LF, a lone LF or a lone CR; a longer line keeps its first MaxReadingLineBytes bytes and the
// rest of it up to its break is dropped; and not one byte more taken from the device.
//
// Input: when the first byte is 0xF0 or above, the second byte is repeated to make a first line
// a few bytes shorter or longer than MaxReadingLineBytes (0xF8 is the exact length), so that the
// cut is reached without huge inputs; the rest follows. Any other first byte is part of the file.

#include "FuzzSupport.h"
#include "files/ReadingFile.h"
#include "files/Scrambler.h"
#include "reading/CurrentReading.h"
#include "reading/DetailsLists.h"
#include "reading/MakeReading.h"
#include "ui/form/MainForm.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QLineEdit>

using namespace velmora;

namespace {

MainForm* form = nullptr;
QLineEdit* nameBox = nullptr;
QComboBox* dayList = nullptr;
QComboBox* monthList = nullptr;
QComboBox* yearList = nullptr;

QByteArray fileBytes(const std::uint8_t* data, std::size_t size)
{
    fuzz::InputReader input(data, size);
    if (size == 0 || data[0] < 0xF0)
        return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::uint8_t lengthByte = input.byte();
    const char repeated = char(input.byte());
    return QByteArray(MaxReadingLineBytes + (lengthByte - 0xF8), repeated) + input.rest();
}

struct Split
{
    QList<QByteArray> lines;
    qsizetype end = 0; // where reading should stop
};

Split splitLines(const QByteArray& bytes)
{
    Split split;
    qsizetype at = 0;
    while (split.lines.size() < 4 && at < bytes.size()) {
        QByteArray line;
        bool ended = false;
        while (at < bytes.size() && !ended) {
            const char byte = bytes.at(at++);
            if (byte == '\n') {
                ended = true;
            } else if (byte == '\r') {
                if (at < bytes.size() && bytes.at(at) == '\n')
                    ++at;
                ended = true;
            } else {
                line.append(byte);
                if (line.size() == MaxReadingLineBytes) {
                    // The rest of the line is dropped, up to and with its break.
                    while (at < bytes.size() && bytes.at(at) != '\n' && bytes.at(at) != '\r')
                        ++at;
                    if (at < bytes.size() && bytes.at(at++) == '\r' && at < bytes.size()
                        && bytes.at(at) == '\n')
                        ++at;
                    ended = true;
                }
            }
        }
        split.lines << line;
    }
    while (split.lines.size() < 4)
        split.lines << QByteArray();
    split.end = at;
    return split;
}

QString shortly(const QString& text)
{
    return text.size() <= 80 ? text : text.left(80) + QStringLiteral("... (%1 characters)").arg(text.size());
}

QString describe(const ReadingDetails& details)
{
    return QStringLiteral("name '%1', day '%2', month '%3', year '%4'")
        .arg(shortly(details.name), shortly(details.day), shortly(details.month), shortly(details.year));
}

bool isEntry(const QComboBox* list, const QString& text)
{
    for (int i = 0; i < list->count(); ++i) {
        if (list->itemText(i) == text)
            return true;
    }
    return false;
}

Result<ReadingDetails> readBytes(QByteArray bytes, qint64* position = nullptr)
{
    QBuffer buffer(&bytes);
    Result<ReadingDetails> read = readReadingFile(buffer);
    if (position)
        *position = buffer.pos();
    return read;
}

void checkRead(const QByteArray& bytes, const ReadingDetails& read, qint64 position)
{

    const Split split = splitLines(bytes);
    FUZZ_CHECK(position == split.end,
        QStringLiteral("stopped at %1 of %2, the lines end at %3")
            .arg(position)
            .arg(bytes.size())
            .arg(split.end));
    const QString texts[] = {read.name, read.day, read.month, read.year};
    for (int i = 0; i < 4; ++i) {
        FUZZ_CHECK(texts[i].size() <= MaxReadingLineBytes, QString::number(texts[i].size()));
        // Each line unscrambled, one character per byte, a 0x00 byte dropped.
        FUZZ_CHECK(toWindows1252(texts[i]) == unscrambleBytes(split.lines.at(i)),
            QStringLiteral("line %1: ").arg(i + 1) + shortly(texts[i]));
        // Nothing a file can hold reads as a detail that a file cannot hold.
        FUZZ_CHECK(
            unstorableCharacters(texts[i]).isEmpty(), describeCharacters(unstorableCharacters(texts[i])));
    }

    // Saving what was read and reading that back gives the same details.
    const QByteArray saved = readingFileBytes(read);
    FUZZ_CHECK(saved.count("\r\n") == 4 && saved.endsWith("\r\n"), describe(read));
    qint64 savedPosition = 0;
    const Result<ReadingDetails> again = readBytes(saved, &savedPosition);
    FUZZ_CHECK(again.ok(), again.reason());
    FUZZ_CHECK(*again == read, describe(read) + QStringLiteral(" came back as ") + describe(*again));
    FUZZ_CHECK(savedPosition == saved.size(), QString::number(savedPosition));
}

void checkForm(const ReadingDetails& details)
{
    // A form as a fresh one starts.
    form->showDetails(newFormDetails());
    const ReadingDetails before = form->details();

    form->showDetails(details);
    const ReadingDetails shown = form->details();

    // The name box holds the name as far as the box can hold it.
    FUZZ_CHECK(shown.name == details.name.left(nameBox->maxLength()),
        shortly(details.name) + QStringLiteral(" shown as ") + shortly(shown.name));
    const auto checkList
        = [](const QComboBox* list, const QString& text, const QString& before, const QString& now) {
              const QString expected = isEntry(list, text) ? text : before;
              FUZZ_CHECK(now == expected,
                  QStringLiteral("'%1' selected '%2' over '%3'").arg(shortly(text), now, before));
          };
    checkList(dayList, details.day, before.day, shown.day);
    checkList(monthList, details.month, before.month, shown.month);
    checkList(yearList, details.year, before.year, shown.year);
    // The core takes a file's details into the lists as the form does.
    const ReadingDetails taken = detailsAsListsTakeThem(details, before);
    FUZZ_CHECK(taken.day == shown.day && taken.month == shown.month && taken.year == shown.year,
        describe(details) + QStringLiteral(" taken as ") + describe(taken));

    // The reading the flow starts from the form, when the form's details pass the check.
    if (!checkTypedDetails(shown))
        return;
    const CurrentReading reading = makeReading(shown.name, shown.day, shown.month, shown.year);
    const auto isMasterOrDigit
        = [](int number) { return (number >= 1 && number <= 9) || number == 11 || number == 22; };
    FUZZ_CHECK(isMasterOrDigit(reading.lifePathNumber), QString::number(reading.lifePathNumber));
    FUZZ_CHECK(isMasterOrDigit(reading.destinyNumber) || reading.destinyNumber == 0,
        shortly(reading.name) + QStringLiteral(" -> ") + QString::number(reading.destinyNumber));
    FUZZ_CHECK(reading.birthDate == shown.day + u' ' + shown.month + u' ' + shown.year, reading.birthDate);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::useOffscreenPlatform();
    static QApplication app(fuzz::qtArgc, fuzz::qtArgv);
    // One form for the whole run, as building one per input would take most of the time.
    form = new MainForm;
    form->setAttribute(Qt::WA_DeleteOnClose, false);
    nameBox = form->findChild<QLineEdit*>(QStringLiteral("txtName"));
    dayList = form->findChild<QComboBox*>(QStringLiteral("cboDate"));
    monthList = form->findChild<QComboBox*>(QStringLiteral("cboMonth"));
    yearList = form->findChild<QComboBox*>(QStringLiteral("cboYear"));
    FUZZ_CHECK(
        nameBox && dayList && monthList && yearList, QStringLiteral("the form's boxes have other names"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = fileBytes(data, size);
    qint64 position = 0;
    const Result<ReadingDetails> read = readBytes(bytes, &position);
    FUZZ_CHECK(read.ok(), read.reason());
    checkRead(bytes, *read, position);
    checkForm(*read);
    return 0;
}
