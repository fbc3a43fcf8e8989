#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// A journal with one page damaged the way a failing disk or a stray write leaves it: the page that
// holds `text` (in a closed file, its write-ahead log folded in) overwritten with garbage. Used
// with a note long enough to spill onto pages of its own, which neither opening the journal nor
// its list reads: only SQLite's check of every page, or reading that note, finds the damage.
// The file's bytes after the damage, or nothing when the text is not in the file.
inline QByteArray damagePageHolding(const QString& fileName, const QByteArray& text)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadWrite))
        return {};
    QByteArray bytes = file.readAll();
    const qsizetype at = bytes.indexOf(text);
    if (bytes.size() < 100 || at < 0)
        return {};
    // The page size, as the file's header gives it (big-endian; 1 stands for 65,536).
    const int sizeField = (uchar(bytes.at(16)) << 8) | uchar(bytes.at(17));
    const qsizetype pageSize = sizeField == 1 ? 65536 : sizeField;
    const qsizetype page = at / pageSize;
    bytes.replace(page * pageSize, pageSize, QByteArray(pageSize, '\x5a'));
    if (!file.seek(0) || file.write(bytes) != bytes.size())
        return {};
    return bytes;
}

// A note that spills over several pages, with `marker` on one of them past the first.
inline QString noteSpillingOver(const QString& marker)
{
    return QString(6000, u'a') + marker + QString(6000, u'b');
}
