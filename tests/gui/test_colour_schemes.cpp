/*
 * Checks that every window's text stays readable and that the app's colours follow the desktop's
 * palette. Free helpers turn a window into text samples, each a text colour, the colour behind it
 * and whether it counts as large. Contrast is judged by WCAG's luminance formula. The test class
 * opens each window the way a user reaches it, through a ReadingFixture whose flow it ends in
 * cleanup. Cleanup also restores the light palette saved at start, so each data row begins on a
 * light desktop. Other checks compare snapshots of every widget's colours, test the focus frame on
 * each focusable widget, and confirm that the report's document keeps light colours.
 */
#include "TestMain.h"
#include "app/ApplicationFlow.h"
#include "support/DarkDesktop.h"
#include "support/ReadingFixture.h"
#include "support/ShownColours.h"
#include "ui/about/AboutBox.h"
#include "ui/about/ExitAppeal.h"
#include "ui/journal/JournalWindow.h"
#include "ui/journal/NoteDialog.h"
#include "ui/report/ReportWindow.h"
#include "ui/result/LifeTimeline.h"
#include "ui/result/ResultWindow.h"
#include "ui/widgets/Colours.h"
#include "ui/widgets/RichTextBox.h"
#include "ui/working/WorkingDialog.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QFocusFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTextBlock>
#include <QTextEdit>
#include <cmath>

using namespace velmora;

namespace {

// Relative luminance as WCAG defines it. Each sRGB channel is linearised and then weighted, so
// pure white gives 1.0 and pure black gives 0.0.
double luminance(const QColor& colour)
{
    // Below the threshold a channel is scaled linearly; above it the gamma curve applies. For
    // example, a channel of 0.5 becomes about 0.214.
    const auto channel
        = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    // Green weighs most, so pure green (0.7152) is far brighter than pure blue (0.0722) at the
    // same channel value.
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF())
        + 0.0722 * channel(colour.blueF());
}

// WCAG's contrast ratio of two opaque colours.
double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The brighter colour always goes on top, so the argument order does not matter and the ratio
    // runs from 1 to 21. White on black gives (1 + 0.05) / (0 + 0.05) = 21.
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// What a window shows as text: every text's colour against the colour behind it.
struct TextSample
{
    // Names the widget, and for rich text the fragment's first words, so a failure message points
    // at the text.
    QString where;
    QColor text;
    QColor background;
    // Large text only has to reach 3:1 instead of 4.5:1.
    bool large; // bold of 14 pt and more, or 18 pt and more
};

bool isLarge(const QFont& font)
{
    // A bold 14 pt label is large, a regular 14 pt one is not, and anything from 18 pt up is large
    // whatever its weight.
    return font.pointSizeF() >= 18 || (font.bold() && font.pointSizeF() >= 14);
}

// The colour a widget stands on: its own fill, or that of the nearest widget under it that fills.
QColor backgroundOf(const QWidget* widget)
{
    // Walks up the parent chain. A top-level widget counts as filling, because its window paints
    // its background role behind every child that does not fill.
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (w->autoFillBackground() || w->isWindow())
            return w->palette().color(w->backgroundRole());
    }
    return widget->palette().color(QPalette::Window);
}

// Appends one sample per visible run of a rich-text document. Each run is judged against the
// palette's Base, the colour a text box's viewport shows.
void sampleDocument(
    const QString& where, const QTextDocument* document, const QPalette& palette, QList<TextSample>& samples)
{
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Whitespace-only fragments show no glyphs, so there is nothing to read.
            if (fragment.text().trimmed().isEmpty())
                continue;
            const QTextCharFormat format = fragment.charFormat();
            // An invalid colour from shownColour means the fragment sets none of its own and is
            // painted in the palette's Text.
            const QColor shown = shownColour(block, fragment);
            const QColor text = shown.isValid() ? shown : palette.color(QPalette::Text);
            // Resolving against the document's default font fills in the size and weight the
            // fragment leaves unset, so isLarge sees the font actually drawn.
            QFont font = document->defaultFont().resolve(format.font());
            samples.append({QStringLiteral("%1 \"%2\"").arg(where, fragment.text().left(24)), text,
                palette.color(QPalette::Base), isLarge(font)});
        }
    }
}

// Turns each kind of widget that shows text into samples, pairing its text role with the role or
// parent fill it is drawn on. Widgets of any other type add nothing.
QList<TextSample> textsOf(QWidget* window)
{
    QList<TextSample> samples;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    // The window is prepended because findChildren returns only descendants, and the window may
    // itself be a label or dialog with text.
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        // Widgets hidden within the window, such as the pages of tabs not selected, are skipped so
        // only what can be seen is judged.
        if (!widget->isVisibleTo(window) && widget != window)
            continue;
        const QString name = widget->objectName().isEmpty()
            ? QString::fromLatin1(widget->metaObject()->className())
            : widget->objectName();
        const QPalette& palette = widget->palette();
        // Labels and whitespace-only texts: empty labels are skipped because they show nothing to
        // read.
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (!label->text().trimmed().isEmpty())
                samples.append({name, palette.color(label->foregroundRole()), backgroundOf(label),
                    isLarge(label->font())});
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            if (!button->text().isEmpty()) {
                // A flat button draws no face of its own, so its text stands on whatever fills
                // behind it.
                const QColor face = button->isFlat() ? backgroundOf(button) : palette.color(QPalette::Button);
                samples.append({name, palette.color(QPalette::ButtonText), face, isLarge(button->font())});
            }
        } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                // A colour set on a single tab overrides the palette for that tab only.
                const QColor text = tabs->tabTextColor(i).isValid() ? tabs->tabTextColor(i)
                                                                    : palette.color(QPalette::WindowText);
                samples.append({name + u' ' + tabs->tabText(i), text, palette.color(QPalette::Window),
                    isLarge(tabs->font())});
            }
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            samples.append(
                {name, palette.color(QPalette::WindowText), backgroundOf(group), isLarge(group->font())});
        } else if (auto* box = qobject_cast<QTextEdit*>(widget)) {
            // Rich text is judged fragment by fragment, because each run can carry its own colour.
            sampleDocument(name, box->document(), palette, samples);
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
            if (!plain->toPlainText().trimmed().isEmpty())
                samples.append({name, palette.color(QPalette::Text), palette.color(QPalette::Base), false});
        } else if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractItemView*>(widget)) {
            // Line edits and item views are sampled even when empty, since whatever the user types
            // or lists will be drawn in Text on Base.
            samples.append({name, palette.color(QPalette::Text), palette.color(QPalette::Base), false});
        } else if (qobject_cast<QComboBox*>(widget)) {
            samples.append(
                {name, palette.color(QPalette::ButtonText), palette.color(QPalette::Button), false});
        }
    }
    return samples;
}

// The colours every widget of the windows shows, rich texts included, to compare two moments.
QStringList coloursShown(const QList<QWidget*>& windows)
{
    // Builds one line per widget, holding its name and six roles in hex ARGB, followed by one line
    // per rich-text fragment. Comparing two such lists catches a change in any of these colours.
    // The comparison is stable because the walk order is the same each time.
    QStringList shown;
    for (QWidget* window : windows) {
        QList<QWidget*> widgets = window->findChildren<QWidget*>();
        widgets.prepend(window);
        for (QWidget* widget : widgets) {
            QString line = widget->objectName() + u':';
            for (QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::Base,
                     QPalette::Text, QPalette::Button, QPalette::ButtonText})
                line += u' ' + widget->palette().color(role).name(QColor::HexArgb);
            shown.append(line);
            if (auto* box = qobject_cast<QTextEdit*>(widget)) {
                for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
                    for (auto it = block.begin(); !it.atEnd(); ++it)
                        shown.append(shownColour(block, it.fragment()).name());
                }
            }
        }
    }
    return shown;
}

} // namespace

// Under a dark desktop every text of every window reads at WCAG's 4.5:1 against what it stands on
// (3:1 for large text), judged from the colours the widgets are given; and a change of the
// desktop's scheme while the windows are open gives them the other colours and back again.
class TestColourSchemes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void everyTextReadsOnADarkDesktop_data();
    void everyTextReadsOnADarkDesktop();
    void scrollingPagesReadOnALightDesktop_data();
    void scrollingPagesReadOnALightDesktop();
    void timelineTextsRead_data();
    void timelineTextsRead();
    void openWindowsFollowTheDesktop();
    void paperStaysLight();
    void focusFrameOnEveryFocusableWidget_data();
    void focusFrameOnEveryFocusableWidget();

private:
    enum class Window {
        Form,
        LifePath,
        Destiny,
        Spread,
        BirthYear,
        Chart,
        Report,
        Working,
        Journal,
        About,
        Appeal,
        Note
    };
    // Opens the window as a user reaches it; the window, or nullptr.
    QWidget* open(Window window);
    static void verifyReadable(QWidget* window);

    QPalette m_light;
    ReadingFixture m_reading;
    QList<QWidget*> m_own; // windows the test made itself
};

void TestColourSchemes::initTestCase()
{
    // Saves the light palette so cleanup can restore it. Every test assumes it starts on a light
    // desktop.
    m_light = QApplication::palette();
    QVERIFY(currentScheme() == Scheme::Light);
}

void TestColourSchemes::cleanup()
{
    // Only the dialogs the test created itself are deleted here; the others belong to the flow,
    // which finish ends.
    qDeleteAll(m_own);
    m_own.clear();
    m_reading.finish();
    // Without this restore, a dark palette from one row would carry into the next and break the
    // Light checks.
    QApplication::setPalette(m_light);
}

QWidget* TestColourSchemes::open(Window window)
{
    // Every window, even the stand-alone dialogs, is opened with a flow running, as in the app.
    ApplicationFlow* flow = m_reading.startFlow();
    if (window == Window::Form)
        return flow->mainForm();
    if (window == Window::About || window == Window::Appeal) {
        // The About box and exit appeal are built directly and kept in m_own, so cleanup deletes
        // them.
        QWidget* dialog = window == Window::About ? static_cast<QWidget*>(new AboutBox) : new ExitAppeal;
        m_own.append(dialog);
        dialog->show();
        return dialog;
    }
    if (window == Window::Note) {
        // Keep in Journal without a queued note: the dialog itself.
        ResultWindow* result = m_reading.startReading();
        // With no note queued, Keep shows the note dialog itself. The dialog is then found among
        // the top-level widgets by name, and a hidden one counts as not opened.
        result->findChild<QAction*>("mnuKeep")->trigger();
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() == QLatin1String("frmKeepNote") && top->isVisible())
                return top;
        }
        return nullptr;
    }
    if (window == Window::Journal) {
        ResultWindow* result = m_reading.startReading();
        // A queued note lets Keep finish without a dialog, so the journal has an entry to show.
        NoteDialog::setNextNote(QStringLiteral("Read on a dark desktop."));
        result->findChild<QAction*>("mnuKeep")->trigger();
        result->findChild<QAction*>("mnuJournal")->trigger();
        return flow->journalWindow();
    }
    // A fixed name and birth date give every result page the same content on each run.
    ResultWindow* result = m_reading.startReading(QStringLiteral("John Smith"), QStringLiteral("28"),
        QStringLiteral("December"), QStringLiteral("1999"));
    if (!result)
        return nullptr;
    switch (window) {
    case Window::LifePath:
        return result;
    case Window::Destiny:
        result->tabStrip()->setCurrentIndex(ResultWindow::DestinyTab);
        return result;
    case Window::Spread:
        result->tabStrip()->setCurrentIndex(ResultWindow::SpreadTab);
        return result;
    case Window::BirthYear:
        result->tabStrip()->setCurrentIndex(ResultWindow::BirthYearTab);
        return result;
    case Window::Chart:
        result->tabStrip()->setCurrentIndex(ResultWindow::ChartTab);
        return result;
    case Window::Report:
        return m_reading.openReport();
    case Window::Working:
        // The working dialog opens as a child of the result window, so it is found under it.
        ReadingFixture::click(result, "cmdLifePathWorking");
        return result->findChild<WorkingDialog*>();
    default:
        return nullptr;
    }
}

void TestColourSchemes::verifyReadable(QWidget* window)
{
    // An empty sample list fails the check, because a window with no text to judge would otherwise
    // pass.
    const QList<TextSample> samples = textsOf(window);
    QVERIFY(!samples.isEmpty());
    // The start value lies above the largest possible ratio of 21, so the first sample always
    // replaces it.
    double lowest = 100;
    QString lowestAt;
    QStringList unreadable;
    for (const TextSample& sample : samples) {
        const double ratio = contrast(sample.text, sample.background);
        if (ratio < lowest) {
            lowest = ratio;
            lowestAt = sample.where;
        }
        // A ratio of 3.2 fails for a 10 pt label but passes for an 18 pt one.
        if (ratio < (sample.large ? 3.0 : 4.5)) {
            unreadable.append(QStringLiteral("%1: %2 on %3, %4:1")
                                  .arg(sample.where, sample.text.name(), sample.background.name())
                                  .arg(ratio, 0, 'f', 2));
        }
    }
    // The lowest ratio is logged even when every sample passes, to show how close the window came.
    qInfo("lowest contrast %.2f:1 (%s)", lowest, qPrintable(lowestAt));
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(u'\n')));
}

void TestColourSchemes::everyTextReadsOnADarkDesktop_data()
{
    QTest::addColumn<int>("window");
    QTest::newRow("personal details form") << int(Window::Form);
    QTest::newRow("result, Life Path") << int(Window::LifePath);
    QTest::newRow("result, Destiny") << int(Window::Destiny);
    QTest::newRow("result, Numerology Spread") << int(Window::Spread);
    QTest::newRow("result, Birth & Year Cards") << int(Window::BirthYear);
    QTest::newRow("result, Numerology Chart") << int(Window::Chart);
    QTest::newRow("report") << int(Window::Report);
    QTest::newRow("working") << int(Window::Working);
    QTest::newRow("journal") << int(Window::Journal);
    QTest::newRow("about box") << int(Window::About);
    QTest::newRow("exit appeal") << int(Window::Appeal);
}

void TestColourSchemes::everyTextReadsOnADarkDesktop()
{
    QFETCH(int, window);
    // The dark palette must be set before the window opens, so the window is built under it.
    QApplication::setPalette(darkDesktop());
    QVERIFY(currentScheme() == Scheme::Dark);
    QWidget* shown = open(Window(window));
    QVERIFY(shown);
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    verifyReadable(shown);
}

// The number pages keep the orange of their captions as designed, though it reads at 2.5:1 on
// white; the pages that scroll, newer, hold every text to 4.5:1 on a light desktop too.
void TestColourSchemes::scrollingPagesReadOnALightDesktop_data()
{
    QTest::addColumn<int>("window");
    QTest::newRow("result, Birth & Year Cards") << int(Window::BirthYear);
    QTest::newRow("result, Numerology Chart") << int(Window::Chart);
}

void TestColourSchemes::scrollingPagesReadOnALightDesktop()
{
    QFETCH(int, window);
    // Relies on cleanup having restored the light palette after any dark row.
    QVERIFY(currentScheme() == Scheme::Light);
    QWidget* shown = open(Window(window));
    QVERIFY(shown);
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    verifyReadable(shown);
}

// The words the chart's timeline paints, on the fills they stand on, in either scheme.
void TestColourSchemes::timelineTextsRead_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void TestColourSchemes::timelineTextsRead()
{
    QFETCH(bool, dark);
    const Scheme scheme = dark ? Scheme::Dark : Scheme::Light;
    // Each painted text names its ink and its fill as colour keys, resolved here for the row's
    // scheme, so no widget needs to be shown.
    const QList<LifeTimeline::PaintedText> texts = LifeTimeline::paintedTexts();
    QVERIFY(!texts.isEmpty());
    for (const LifeTimeline::PaintedText& text : texts) {
        const QColor ink = colour(text.text, scheme);
        const QColor ground = colour(text.ground, scheme);
        QVERIFY2(contrast(ink, ground) >= 4.5,
            qPrintable(
                QStringLiteral("%1 on %2: %3:1").arg(ink.name(), ground.name()).arg(contrast(ink, ground))));
    }
}

void TestColourSchemes::openWindowsFollowTheDesktop()
{
    // Opened under the light desktop, every kind of coloured widget at once: plain roles, the
    // desktop's own colours the dark scheme overrides, and rich text.
    QWidget* report = open(Window::Report);
    QVERIFY(report);
    ResultWindow* result = m_reading.flow()->resultWindow();
    result->tabStrip()->setCurrentIndex(ResultWindow::SpreadTab);
    ReadingFixture::click(result, "cmdLifePathWorking");
    QWidget* working = result->findChild<WorkingDialog*>();
    QVERIFY(working);
    const QList<QWidget*> windows{result, report, working};
    // This snapshot, taken under light, is the baseline for both comparisons below.
    const QStringList light = coloursShown(windows);

    QApplication::setPalette(darkDesktop());
    // Any difference is enough: windows that kept their light colours would give the same list.
    QVERIFY(coloursShown(windows) != light);
    // The report and working windows belong to the result window: one walk reads all three.
    verifyReadable(result);

    QApplication::setPalette(m_light);
    // Exact equality: switching back must restore every role and every rich-text colour, not just
    // some of them.
    QCOMPARE(coloursShown(windows), light);
}

void TestColourSchemes::focusFrameOnEveryFocusableWidget_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<bool>("dark");
    // Unlike the readability rows, the note dialog is included here and the chart tab is left out.
    const QList<std::pair<const char*, Window>> windows{{"personal details form", Window::Form},
        {"result, Life Path", Window::LifePath}, {"result, Destiny", Window::Destiny},
        {"result, Numerology Spread", Window::Spread}, {"result, Birth & Year Cards", Window::BirthYear},
        {"report", Window::Report}, {"working", Window::Working}, {"journal", Window::Journal},
        {"about box", Window::About}, {"exit appeal", Window::Appeal}, {"note dialog", Window::Note}};
    for (const auto& [name, window] : windows) {
        QTest::addRow("%s, light", name) << int(window) << false;
        QTest::addRow("%s, dark", name) << int(window) << true;
    }
}

void TestColourSchemes::focusFrameOnEveryFocusableWidget()
{
    // Each widget that takes the keyboard focus shows the focus frame when it has it: on each
    // side the window lets it show, in the focus colour, which stands out from what lies around
    // at 3:1 or more, as an indicator that is no text must.
    QFETCH(int, window);
    QFETCH(bool, dark);
    // The light rows keep the palette that cleanup restored.
    if (dark)
        QApplication::setPalette(darkDesktop());
    QWidget* shown = open(Window(window));
    QVERIFY(shown);
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    // Keyboard focus only lands in the active window, so the test waits until the window manager
    // has activated it.
    shown->activateWindow();
    QApplication::setActiveWindow(shown);
    QTRY_COMPARE(QApplication::activeWindow(), shown);
    // The focus colour is read after any palette change, so it is the current scheme's.
    const QColor focusColour = colour(Colour::FocusFrame);
    QStringList faults;
    int framed = 0;
    for (QWidget* widget : shown->findChildren<QWidget*>()) {
        // Skips widgets Tab never reaches, hidden or disabled ones, those that pass focus to a
        // proxy, and those in another window, such as dialogs owned by this one.
        if (!(widget->focusPolicy() & Qt::TabFocus) || !widget->isVisibleTo(shown) || !widget->isEnabled()
            || widget->focusProxy() || widget->window() != shown)
            continue;
        const QString where = widget->objectName().isEmpty()
            ? QString::fromLatin1(widget->metaObject()->className())
            : widget->objectName();
        widget->setFocus(Qt::TabFocusReason);
        // A page that scrolls brings the widget into view, as it does when Tab reaches it; the
        // frame shows around what can be seen of the widget.
        for (QWidget* above = widget->parentWidget(); above != shown; above = above->parentWidget()) {
            if (auto* area = qobject_cast<QScrollArea*>(above))
                area->ensureWidgetVisible(widget);
        }
        if (QApplication::focusWidget() != widget) {
            faults << where + QStringLiteral(": takes no focus");
            continue;
        }
        // The frame is looked up as a direct child, named focusFrame, of the widget's parent, so
        // it shares the parent's coordinates with the widget.
        auto* frame = qobject_cast<QFocusFrame*>(widget->parentWidget()->findChild<QFocusFrame*>(
            QStringLiteral("focusFrame"), Qt::FindDirectChildrenOnly));
        if (!frame || frame->widget() != widget || !frame->isVisible()) {
            faults << where + QStringLiteral(": no frame");
            continue;
        }
        QWidget* parent = widget->parentWidget();
        // The parent is grabbed rather than the window, because the frame's geometry is in the
        // parent's coordinates.
        const QImage picture = parent->grab().toImage();
        const QRect ring = frame->geometry();
        // The midpoints of the ring's four edges are far from the corners, where the frame may be
        // rounded.
        const QList<QPoint> sides{{ring.center().x(), ring.top()}, {ring.center().x(), ring.bottom()},
            {ring.left(), ring.center().y()}, {ring.right(), ring.center().y()}};
        const qreal ratio = picture.devicePixelRatio();
        for (const QPoint& side : sides) {
            if (!parent->rect().contains(side))
                continue; // beyond the edge of what holds the widget
            // Logical points are scaled to image pixels. At a ratio of 2, the point (10, 5) is
            // read from pixel (20, 10).
            const QColor seen = picture.pixelColor((QPointF(side) * ratio).toPoint());
            if (seen != focusColour)
                faults
                    << QStringLiteral("%1: %2 at %3, %4").arg(where, seen.name()).arg(side.x()).arg(side.y());
        }
        // The 3:1 threshold is the one for non-text indicators, measured against what fills behind
        // the widget's parent.
        const double ratioToBackground = contrast(focusColour, backgroundOf(parent));
        if (ratioToBackground < 3.0)
            faults << QStringLiteral("%1: %2:1 on %3")
                          .arg(where)
                          .arg(ratioToBackground, 0, 'f', 2)
                          .arg(backgroundOf(parent).name());
        ++framed;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    // A window where nothing took part would pass the loop trivially, so at least one framed
    // widget is required.
    QVERIFY2(framed > 0, "no widget of the window takes the focus");
}

void TestColourSchemes::paperStaysLight()
{
    // The report written on a dark desktop goes to the PDF in the colours of the light one: its
    // document keeps them, and only the screen paints the dark ones.
    QApplication::setPalette(darkDesktop());
    QWidget* report = open(Window::Report);
    QVERIFY(report);
    auto* box = report->findChild<QTextEdit*>("RTB");
    QSet<QString> onScreen;
    QSet<QString> onPaper;
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            // The on-screen colour comes from shownColour, while the paper colour is the
            // fragment's own foreground in its format.
            onScreen.insert(shownColour(block, it.fragment()).name());
            onPaper.insert(it.fragment().charFormat().foreground().color().name());
        }
    }
    const QSet<QString> light{QStringLiteral("#000000"), QStringLiteral("#800000"), QStringLiteral("#008000"),
        QStringLiteral("#008080"), QStringLiteral("#800080")};
    // subtract leaves only unexpected colours, and the failure message lists them.
    QVERIFY2(onPaper.subtract(light).isEmpty(), qPrintable(QStringList(onPaper.values()).join(u' ')));
    // None of the screen colours may be one of the paper colours, showing the screen really paints
    // others.
    QVERIFY(!onScreen.intersects(light));
}

VELMORA_GUI_TEST_MAIN(TestColourSchemes)
#include "test_colour_schemes.moc"
