/*
 * Turns free text into file names that can move between file systems.
 */
#include "files/FileNames.h"

namespace velmora {

QString safeFileName(const QString& text)
{
    QString name = text;
    for (QChar& c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || QStringLiteral("/\\:*?\"<>|").contains(c))
            c = u'_';
    }
    // For example, "..notes" becomes "notes" and "..." becomes empty.
    while (name.startsWith(u'.'))
        name.remove(0, 1);
    return name;
}

QString suggestedReadingFileName(const QString& name)
{
    // Simplified first, so tabs and newlines become single blanks rather than "_".
    QString base = safeFileName(name.simplified());
    if (base.isEmpty())
        base = QStringLiteral("reading");
    return base + QStringLiteral(".vlm");
}

} // namespace velmora
