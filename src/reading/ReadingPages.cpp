/*
 * Gives each reading page its fixed title. A value outside the four pages falls through to an
 * empty string.
 */
#include "reading/ReadingPages.h"

namespace velmora {

QString pageTitle(ReadingPage page)
{
    switch (page) {
    case ReadingPage::LifePath:
        return QStringLiteral("Tarot & Life Path Number");
    case ReadingPage::Destiny:
        return QStringLiteral("Tarot & Destiny Number");
    case ReadingPage::Spread:
        return QStringLiteral("Numerology Spread");
    case ReadingPage::BirthYear:
        return QStringLiteral("Birth & Year Cards");
    }
    return {};
}

} // namespace velmora
