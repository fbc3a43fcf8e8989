#pragma once

#include "tables/TarotDeck.h"

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtEndian>
#include <utility>

// Deck folders made by a test, laid out as a reader's deck is: deck.toml, names/en.toml and a
// folder of pictures by height with major_arcana/NN.png and minor_arcana/<suit>/<rank>.png. Every
// picture is a plain colour of its own (colourOf its path), so that a test can tell which file a
// picture it is given came from.
namespace deckfolders {

inline const QStringList suits{"wands", "cups", "swords", "pentacles"};
inline const QStringList ranks{"ace", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten",
    "page", "knight", "queen", "king"};

// The colour of the picture at a path inside a deck folder, the same every time.
inline QColor colourOf(const QString& relativePath)
{
    const size_t hash = qHash(relativePath, 7);
    return QColor(
        QColor::fromHsv(int(hash % 360), 120 + int((hash / 360) % 120), 90 + int((hash / 43200) % 150))
            .rgb());
}

// The stems and names of a name table's [major_arcana]: in the Rider-Waite-Smith order, 08
// Strength and 11 Justice (as the shared deck has them), or in the older order, 08 Justice and 11
// Strength.
inline QList<std::pair<QString, QString>> majorArcanaNames(bool olderOrder)
{
    QList<std::pair<QString, QString>> names;
    for (int number = 0; number < 22; ++number) {
        const int card = olderOrder ? number : velmora::majorArcanaIndex(number);
        names.append(
            {QStringLiteral("%1").arg(number, 2, 10, QChar(u'0')), velmora::tarotCardName(card).toString()});
    }
    return names;
}

// The alt text the maker writes for a picture file: it names the file.
inline QString altTextOf(const QString& group, const QString& stem)
{
    return QStringLiteral("The picture %1/%2 of the test deck.").arg(group, stem);
}

class DeckMaker
{
public:
    explicit DeckMaker(QString folder, QString height = QStringLiteral("h100"))
        : m_folder(std::move(folder))
        , m_height(std::move(height))
    {
        QDir().mkpath(m_folder);
    }

    QString path(const QString& relative) const { return m_folder + u'/' + relative; }
    QString majorFile(const QString& stem, const QString& suffix = QStringLiteral("png")) const
    {
        return m_height + QStringLiteral("/major_arcana/") + stem + u'.' + suffix;
    }
    QString minorFile(
        const QString& suit, const QString& rank, const QString& suffix = QStringLiteral("png")) const
    {
        return m_height + QStringLiteral("/minor_arcana/") + suit + u'/' + rank + u'.' + suffix;
    }

    bool writeBytes(const QString& relative, const QByteArray& bytes) const
    {
        QDir().mkpath(QFileInfo(path(relative)).path());
        QFile file(path(relative));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    // A picture of one colour, in the format its name ends with.
    bool writePicture(const QString& relative, QSize size = QSize(57, 100)) const
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colourOf(relative));
        QDir().mkpath(QFileInfo(path(relative)).path());
        return image.save(path(relative));
    }

    bool link(const QString& relative, const QString& target) const
    {
        QFile::remove(path(relative));
        QDir().mkpath(QFileInfo(path(relative)).path());
        return QFile::link(target, path(relative));
    }

    bool remove(const QString& relative) const
    {
        return QFileInfo(path(relative)).isDir() && !QFileInfo(path(relative)).isSymLink()
            ? QDir(path(relative)).removeRecursively()
            : QFile::remove(path(relative));
    }

    // A whole deck: deck.toml, names/en.toml with these Major Arcana names and an alt text for every
    // picture, and a picture for each of the 22 + 56 files.
    bool writeDeck(const QList<std::pair<QString, QString>>& majorNames = majorArcanaNames(false)) const
    {
        QByteArray names = "[major_arcana]\n";
        for (const auto& [stem, name] : majorNames)
            names += quoted(stem) + " = " + quoted(name) + '\n';
        names += "\n[alt_text.major_arcana]\n";
        for (int number = 0; number < 22; ++number) {
            const QString stem = QStringLiteral("%1").arg(number, 2, 10, QChar(u'0'));
            names += quoted(stem) + " = " + quoted(altTextOf(QStringLiteral("major_arcana"), stem)) + '\n';
        }
        for (const QString& suit : suits) {
            names += "\n[alt_text.minor_arcana." + suit.toUtf8() + "]\n";
            for (const QString& rank : ranks)
                names += rank.toUtf8() + " = " + quoted(altTextOf(suit, rank)) + '\n';
        }
        bool written = writeBytes(QStringLiteral("deck.toml"),
                           "[deck]\nid = \"test-deck\"\nname = \"Test Deck\"\naspect_ratio = 0.57\n")
            && writeBytes(QStringLiteral("names/en.toml"), names);
        for (int number = 0; number < 22; ++number)
            written
                = written && writePicture(majorFile(QStringLiteral("%1").arg(number, 2, 10, QChar(u'0'))));
        for (const QString& suit : suits) {
            for (const QString& rank : ranks)
                written = written && writePicture(minorFile(suit, rank));
        }
        return written;
    }

private:
    static QByteArray quoted(const QString& text)
    {
        QString escaped = text;
        escaped.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
        return '"' + escaped.toUtf8() + '"';
    }

    QString m_folder;
    QString m_height;
};

// A small picture file in a format, as bytes.
inline QByteArray pictureBytes(const char* format, QSize size = QSize(16, 16))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, format).write(image);
    return bytes;
}

// A real PNG whose header claims a size it does not have: its IHDR chunk rewritten, with the
// checksum the format asks for, so that a reader takes it at its word.
inline QByteArray pngClaiming(QSize size)
{
    QByteArray bytes = pictureBytes("png");
    qToBigEndian<quint32>(quint32(size.width()), bytes.data() + 16);
    qToBigEndian<quint32>(quint32(size.height()), bytes.data() + 20);
    quint32 crc = 0xffffffff; // CRC-32 of the chunk's type and data, bytes 12 to 28
    for (int k = 12; k < 29; ++k) {
        crc ^= quint8(bytes.at(k));
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320 & (0 - (crc & 1)));
    }
    qToBigEndian<quint32>(~crc, bytes.data() + 29);
    return bytes;
}

// The offset of a JPEG marker's segment (its 0xFF byte), or -1.
inline qsizetype jpegSegment(const QByteArray& bytes, char marker)
{
    const char needle[] = {'\xff', marker};
    return bytes.indexOf(QByteArrayView(needle, 2));
}

// A real JPEG whose frame header claims a size it does not have.
inline QByteArray jpegClaiming(QSize size)
{
    QByteArray bytes = pictureBytes("jpeg");
    const qsizetype frame = jpegSegment(bytes, '\xc0');
    qToBigEndian<quint16>(quint16(size.height()), bytes.data() + frame + 5);
    qToBigEndian<quint16>(quint16(size.width()), bytes.data() + frame + 7);
    return bytes;
}

// A JPEG whose headers read well but whose picture cannot be decoded: its scan asks for Huffman
// tables the file does not define.
inline QByteArray jpegThatCannotBeDecoded()
{
    QByteArray bytes = pictureBytes("jpeg");
    const qsizetype scan = jpegSegment(bytes, '\xda');
    const int components = quint8(bytes.at(scan + 4));
    for (int k = 0; k < components; ++k)
        bytes[scan + 6 + 2 * k] = '\x33';
    return bytes;
}

} // namespace deckfolders
