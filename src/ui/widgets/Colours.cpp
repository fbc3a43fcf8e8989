/*
 * Keeps one table that gives each colour role a light value and a dark value, indexed by the
 * role's number. It picks the scheme by comparing the brightness of the application palette's
 * window and window text. setPaletteColour records, on the widget itself, which colour role each
 * palette role was given, so applyColourScheme can later walk every widget and apply those roles
 * again in the new scheme. Roles whose light value is fromDesktop keep the desktop's colour under
 * the light scheme. Two compile-time checks keep the table in enum order and the rich-text colours
 * distinct, which colour() and richTextColour depend on.
 */
#include "ui/widgets/Colours.h"

#include "ui/widgets/SchemeWatcher.h"

#include <QApplication>
#include <QVariantMap>
#include <QWidget>
#include <cmath>
#include <iterator>

namespace velmora {

namespace {

// A light value that is the desktop's own: the widget keeps its palette's colour, and colour()
// answers with the application palette's colour of `themeRole`.
constexpr QRgb fromDesktop = 0;

// themeRole is read only when light is fromDesktop. It names the palette colour used in the light
// scheme.
struct ColourEntry
{
    Colour role;
    // fromDesktop is 0, and qRgb always sets alpha to 255, so even black (0xff000000) can never be
    // mistaken for it.
    QRgb light;
    QRgb dark;
    QPalette::ColorRole themeRole = QPalette::NoRole;
};

// The dark values keep each hue, lightened until its text reads at 4.5:1 or more on the dark
// background and on a desktop's dark window colour up to #404040; backgrounds are deepened.
// The card pictures and their placeholder stay as they are.
// clang-format off
constexpr ColourEntry colourTable[] = {
    {Colour::Background,           qRgb(255, 255, 255), qRgb(30, 30, 30)},
    {Colour::Text,                 qRgb(0, 0, 0),       qRgb(230, 230, 230)},
    {Colour::ButtonFace,           qRgb(192, 192, 192), qRgb(80, 80, 80)},
    {Colour::ButtonText,           fromDesktop,         qRgb(242, 242, 242), QPalette::ButtonText},
    {Colour::TabText,              fromDesktop,         qRgb(230, 230, 230), QPalette::WindowText},
    {Colour::TextBoxBackground,    fromDesktop,         qRgb(38, 38, 38),    QPalette::Base},
    {Colour::Heading,              qRgb(0, 0, 255),     qRgb(143, 168, 255)},
    {Colour::Link,                 qRgb(0, 0, 255),     qRgb(143, 168, 255)},
    {Colour::ForumLink,            qRgb(0, 64, 64),     qRgb(127, 209, 209)},
    {Colour::InvitationLink,       qRgb(0, 128, 128),   qRgb(64, 218, 218)},
    {Colour::Message,              qRgb(128, 0, 0),     qRgb(239, 138, 138)},
    {Colour::DetailsTitle,         qRgb(255, 0, 0),     qRgb(255, 123, 123)},
    {Colour::EntryBackground,      qRgb(64, 64, 64),    qRgb(64, 64, 64)},
    {Colour::EntryText,            qRgb(128, 255, 128), qRgb(128, 255, 128)},
    {Colour::EntryProblem,         qRgb(160, 0, 0),     qRgb(255, 145, 135)},
    {Colour::AboutTitleBackground, qRgb(255, 192, 192), qRgb(92, 52, 52)},
    {Colour::AboutTextBackground,  qRgb(255, 255, 128), qRgb(77, 77, 31)},
    // Reads at 3:1 or more on every background a focused widget stands on, in either scheme.
    {Colour::FocusFrame,           qRgb(0, 95, 204),    qRgb(122, 178, 255)},

    {Colour::CardTitle,            qRgb(128, 0, 0),     qRgb(239, 138, 138)},
    {Colour::CardText,             qRgb(0, 64, 0),      qRgb(143, 216, 143)},
    {Colour::Caption,              qRgb(255, 128, 0),   qRgb(255, 160, 64)},
    {Colour::ProfileValue,         qRgb(0, 0, 255),     qRgb(143, 168, 255)},
    {Colour::NumberValue,          qRgb(0, 128, 128),   qRgb(64, 218, 218)},
    {Colour::NumberRing,           qRgb(255, 0, 0),     qRgb(255, 107, 107)},
    {Colour::NumberRingPressed,    qRgba(0, 128, 128, 48), qRgba(64, 218, 218, 56)},
    {Colour::CardPictureFrame,     qRgb(255, 0, 255),   qRgb(224, 112, 224)},
    {Colour::CardAreaFrame,        qRgb(0, 128, 0),     qRgb(80, 176, 80)},
    {Colour::ProfileAreaFrame,     qRgb(192, 0, 192),   qRgb(192, 96, 192)},

    {Colour::SectionCaption,       qRgb(178, 89, 0),    qRgb(255, 160, 64)},
    {Colour::TimelinePeriod,       qRgb(232, 244, 232), qRgb(36, 58, 36)},
    {Colour::TimelinePeriodAlternate, qRgb(246, 232, 246), qRgb(58, 36, 58)},
    {Colour::TimelineEdge,         qRgb(96, 96, 96),    qRgb(160, 160, 160)},
    {Colour::TimelineToday,        qRgb(192, 0, 0),     qRgb(255, 140, 140)},

    {Colour::SpreadGrid,           qRgb(0, 128, 0),     qRgb(110, 224, 110)},
    {Colour::SpreadPosition,       qRgb(0, 0, 255),     qRgb(143, 168, 255)},
    {Colour::SpreadBadge,          qRgb(255, 180, 4),   qRgb(138, 92, 0)},
    {Colour::SpreadBadgeText,      fromDesktop,         qRgb(255, 255, 255), QPalette::WindowText},

    // Bars read at 3:1 or more against the chart's background in each scheme.
    {Colour::ChartBar,             qRgb(0, 128, 128),   qRgb(64, 218, 218)},
    {Colour::ChartDeckBar,         qRgb(118, 118, 118), qRgb(160, 160, 160)},
    {Colour::ChartGrid,            qRgb(224, 224, 224), qRgb(70, 70, 70)},

    {Colour::PlaceholderEdge,      qRgb(120, 120, 160), qRgb(120, 120, 160)},
    {Colour::PlaceholderFace,      qRgb(236, 236, 248), qRgb(236, 236, 248)},
    {Colour::PlaceholderInset,     qRgb(190, 190, 215), qRgb(190, 190, 215)},

    {Colour::RichBlack,            qRgb(0, 0, 0),       qRgb(230, 230, 230)},
    {Colour::RichDarkRed,          qRgb(128, 0, 0),     qRgb(239, 138, 138)},
    {Colour::RichDarkGreen,        qRgb(0, 128, 0),     qRgb(110, 224, 110)},
    {Colour::RichDarkCyan,         qRgb(0, 128, 128),   qRgb(64, 218, 218)},
    {Colour::RichDarkMagenta,      qRgb(128, 0, 128),   qRgb(224, 138, 224)},
};
// clang-format on

constexpr Colour richTextRoles[] = {Colour::RichBlack, Colour::RichDarkRed, Colour::RichDarkGreen,
    Colour::RichDarkCyan, Colour::RichDarkMagenta};

// colour() indexes the table by the role's integer value, so entry i must hold role i and the
// table must have exactly Count entries. A missing or misplaced row would silently give another
// role's colour.
constexpr bool everyRoleInItsPlace()
{
    if (std::size(colourTable) != std::size_t(Colour::Count))
        return false;
    for (std::size_t i = 0; i < std::size(colourTable); ++i) {
        if (colourTable[i].role != Colour(i))
            return false;
    }
    return true;
}
static_assert(everyRoleInItsPlace(), "the colour table lists every role once, in the order of the enum");

// A rich text's colour must lead back to one role from either scheme.
constexpr bool richTextColoursDistinct()
{
    // Each ordered pair is checked, skipping a role against itself. If two rich-text roles shared
    // a value in either scheme, richTextColour would send both to whichever role comes first.
    for (Colour a : richTextRoles) {
        for (Colour b : richTextRoles) {
            const ColourEntry& x = colourTable[std::size_t(a)];
            const ColourEntry& y = colourTable[std::size_t(b)];
            if (a != b && (x.light == y.light || x.dark == y.dark))
                return false;
        }
    }
    return true;
}
static_assert(richTextColoursDistinct(), "each rich-text colour names one role in each scheme");

// The roles a widget was given, by palette role, kept on the widget for a change of scheme.
const char* const rolesProperty = "velmoraColourRoles";

// Relative luminance: each channel is linearised, with a linear part below 0.03928 and a 2.4 power
// above it, then weighted. White gives 1.0 and black gives 0.0.
double luminance(const QColor& colour)
{
    const auto channel
        = [](float c) { return c <= 0.03928f ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF())
        + 0.0722 * channel(colour.blueF());
}

// There are three outcomes. A fixed colour is set. A colour that falls back to the desktop's has
// its overrides restored. A widget never touched is left alone.
void applyRole(QWidget* widget, QPalette::ColorRole paletteRole, Colour role)
{
    const ColourEntry& entry = colourTable[std::size_t(role)];
    QPalette palette = widget->palette();
    // Under the dark scheme every role has its own value, and under the light scheme so does every
    // role not marked fromDesktop.
    if (currentScheme() == Scheme::Dark || entry.light != fromDesktop) {
        palette.setColor(paletteRole, colour(role));
    } else if (palette.isBrushSet(QPalette::Active, paletteRole)) {
        // Back from the dark scheme: the desktop's colours again, in each of their groups.
        const QPalette desktop = QApplication::palette(widget);
        // The desktop's brush is copied back for each of the three groups, taken from the
        // application palette for this widget's class, so the light scheme looks as if the role
        // had never been set.
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            palette.setBrush(group, paletteRole, desktop.brush(group, paletteRole));
    } else {
        return; // never changed: the widget keeps the desktop's colour as it is
    }
    // The widget gets a modified copy of its palette, so palette roles not named here keep what
    // they had.
    widget->setPalette(palette);
}

} // namespace

// The scheme is dark when the window is darker than its text. A window of 30,30,30 with text of
// 230,230,230 gives Dark, while the reverse gives Light.
Scheme currentScheme()
{
    const QPalette palette = QGuiApplication::palette();
    return luminance(palette.color(QPalette::Window)) < luminance(palette.color(QPalette::WindowText))
        ? Scheme::Dark
        : Scheme::Light;
}

QColor colour(Colour role)
{
    return colour(role, currentScheme());
}

// For a fromDesktop role in the light scheme, the application palette is read at call time, so the
// result follows the desktop's current colours.
QColor colour(Colour role, Scheme scheme)
{
    const ColourEntry& entry = colourTable[std::size_t(role)];
    if (scheme == Scheme::Dark)
        return QColor::fromRgba(entry.dark);
    if (entry.light == fromDesktop)
        return QGuiApplication::palette().color(entry.themeRole);
    return QColor::fromRgba(entry.light);
}

// Returns the counterpart of the first rich-text role whose colour in `from` equals `written`. For
// example, 128,0,0 written in light becomes 239,138,138 in dark. A colour that matches no role
// passes through unchanged.
QColor richTextColour(const QColor& written, Scheme from, Scheme to)
{
    for (Colour role : richTextRoles) {
        if (colour(role, from) == written)
            return colour(role, to);
    }
    return written;
}

// The roles are kept in a QVariantMap, whose keys are strings, so the palette role's number
// becomes the key. Setting the same palette role again replaces the earlier colour role.
void setPaletteColour(QWidget* widget, QPalette::ColorRole paletteRole, Colour role)
{
    watchColourScheme();
    QVariantMap roles = widget->property(rolesProperty).toMap();
    roles.insert(QString::number(int(paletteRole)), int(role));
    widget->setProperty(rolesProperty, roles);
    applyRole(widget, paletteRole, role);
}

// Both roles are set so that labels, which paint WindowText, and entry widgets, which paint Text,
// take the colour.
void setTextColour(QWidget* widget, Colour role)
{
    setPaletteColour(widget, QPalette::WindowText, role);
    setPaletteColour(widget, QPalette::Text, role);
}

void setBackgroundColour(QWidget* widget, Colour role)
{
    setPaletteColour(widget, QPalette::Window, role);
    // Without auto-fill, the widget would not paint its Window colour and would show its parent's
    // background instead.
    widget->setAutoFillBackground(true);
}

// Widgets without the property yield an empty map; they apply nothing but are still repainted.
void applyColourScheme()
{
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget* widget : widgets) {
        const QVariantMap roles = widget->property(rolesProperty).toMap();
        for (auto it = roles.cbegin(); it != roles.cend(); ++it)
            applyRole(widget, QPalette::ColorRole(it.key().toInt()), Colour(it.value().toInt()));
        widget->update();
    }
}

} // namespace velmora
