#include "TestMain.h"
#include "support/ReadingFixture.h"
#include "ui/result/NumberPage.h"
#include "ui/result/ResultWindow.h"
#include "ui/result/SpreadPage.h"
#include "ui/working/WorkingDialog.h"

#include <QImage>
#include <QTabBar>
#include <QTextEdit>
#include <cmath>

using namespace velmora;

// The windows at the fractional scale factors desktops offer (125 %, 150 %): every line of a text
// box's frame is there along its whole length, as at 100 %. Each window is rendered at the scale
// into a picture of its own, as the screen would show it.
class TestFractionalScale : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void textBoxFramesAreWhole_data();
    void textBoxFramesAreWhole();
    void wholeScalesKeepTheStylesFrame_data();
    void wholeScalesKeepTheStylesFrame();

private:
    // Opens the window of a text box ("working", "spread" or "report") over a reading.
    void openBox(const QString& box, QWidget** window, QTextEdit** text);

    ReadingFixture m_reading;
};

namespace {

QImage render(QWidget* window, qreal scale)
{
    QImage image((QSizeF(window->size()) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    window->render(&image);
    return image;
}

bool near(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) <= 12 && std::abs(a.green() - b.green()) <= 12
        && std::abs(a.blue() - b.blue()) <= 12;
}

// Whether one of the lines of pixels about `at` (rows when `across`, else columns), between
// `from` and `to`, has the colour all along.
bool lineNear(const QImage& image, qreal at, int from, int to, bool across, const QColor& colour)
{
    for (int line = int(std::floor(at)) - 1; line <= int(std::ceil(at)) + 1; ++line) {
        bool whole = true;
        for (int k = from; k <= to && whole; ++k)
            whole = near(image.pixelColor(across ? k : line, across ? line : k), colour);
        if (whole)
            return true;
    }
    return false;
}

} // namespace

void TestFractionalScale::openBox(const QString& box, QWidget** window, QTextEdit** text)
{
    ResultWindow* result = m_reading.startReading();
    QVERIFY(result);
    if (box == QLatin1String("working")) {
        QTest::mouseClick(result->lifePathPage()->workingButton(), Qt::LeftButton);
        *window = result->findChild<WorkingDialog*>();
        QVERIFY(*window);
        *text = (*window)->findChild<QTextEdit*>(QStringLiteral("txtWorking"));
    } else if (box == QLatin1String("spread")) {
        *window = result;
        QTabBar* tabs = result->tabStrip();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(ResultWindow::SpreadTab).center());
        QTRY_VERIFY(result->spreadPage()->isVisible());
        *text = result->spreadPage()->findChild<QTextEdit*>(QStringLiteral("RTB"));
    } else {
        *window = m_reading.openReport();
        QVERIFY(*window);
        *text = (*window)->findChild<QTextEdit*>(QStringLiteral("RTB"));
    }
    QVERIFY(*text && (*text)->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(*window));
}

void TestFractionalScale::init()
{
    m_reading.startFlow();
}

void TestFractionalScale::cleanup()
{
    m_reading.finish();
}

void TestFractionalScale::textBoxFramesAreWhole_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<qreal>("scale");
    for (const char* box : {"working", "spread", "report"}) {
        for (qreal scale : {1.25, 1.5})
            QTest::addRow("%s at %d %%", box, int(scale * 100)) << QString::fromLatin1(box) << scale;
    }
}

void TestFractionalScale::textBoxFramesAreWhole()
{
    QFETCH(QString, box);
    QFETCH(qreal, scale);
    QWidget* window = nullptr;
    QTextEdit* text = nullptr;
    openBox(box, &window, &text);
    QVERIFY(text);

    // The part of the box the window shows (the spread's box runs past the window's edge). The
    // frame's colour, as the style draws it at 100 %: the middle of the box's top line, which the
    // inside of the box does not share.
    const QRect shown = text->visibleRegion().boundingRect();
    QVERIFY(shown.topLeft() == QPoint(0, 0) && shown.width() > 50 && shown.height() > 50);
    const QRect place(text->mapTo(window, QPoint(0, 0)), shown.size());
    const bool wholeWidth = shown.width() == text->width();
    const bool wholeHeight = shown.height() == text->height();
    const QImage plain = render(window, 1.0);
    const QColor frame = plain.pixelColor(place.center().x(), place.top());
    QVERIFY2(!near(frame, plain.pixelColor(place.center().x(), place.top() + 4)),
        "the box has no frame line of its own");
    QVERIFY(lineNear(plain, place.top(), place.left() + 2, place.right() - 2, true, frame));
    QVERIFY(lineNear(plain, place.left(), place.top() + 2, place.bottom() - 2, false, frame));

    // At the scale, every line of the frame in that colour, each along its whole length (the
    // corners left aside), within a device pixel of where it belongs.
    const QImage scaled = render(window, scale);
    const QRectF onDevice(QPointF(place.topLeft()) * scale, QSizeF(place.size()) * scale);
    const int left = int(std::ceil(onDevice.left())) + 3;
    const int right = int(std::floor(onDevice.right())) - 3;
    const int top = int(std::ceil(onDevice.top())) + 3;
    const int bottom = int(std::floor(onDevice.bottom())) - 3;
    QVERIFY2(lineNear(scaled, onDevice.top(), left, right, true, frame), "the top line is not whole");
    QVERIFY2(lineNear(scaled, onDevice.left(), top, bottom, false, frame), "the left line is not whole");
    if (wholeHeight)
        QVERIFY2(lineNear(scaled, onDevice.bottom() - 1, left, right, true, frame),
            "the bottom line is not whole");
    if (wholeWidth)
        QVERIFY2(
            lineNear(scaled, onDevice.right() - 1, top, bottom, false, frame), "the right line is not whole");
}

void TestFractionalScale::wholeScalesKeepTheStylesFrame_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<qreal>("scale");
    for (const char* box : {"working", "spread", "report"}) {
        for (qreal scale : {1.0, 2.0})
            QTest::addRow("%s at %d %%", box, int(scale * 100)) << QString::fromLatin1(box) << scale;
    }
}

void TestFractionalScale::wholeScalesKeepTheStylesFrame()
{
    // At 100 % and 200 % the window is, pixel for pixel, what the application's style alone draws.
    QFETCH(QString, box);
    QFETCH(qreal, scale);
    QWidget* window = nullptr;
    QTextEdit* text = nullptr;
    openBox(box, &window, &text);
    QVERIFY(text);
    const QImage kept = render(window, scale);
    QVERIFY(text->style() != QApplication::style());
    text->setStyle(nullptr);
    QCOMPARE(text->style(), QApplication::style());
    QVERIFY(render(window, scale) == kept);
}

VELMORA_GUI_TEST_MAIN(TestFractionalScale)
#include "test_fractional_scale.moc"
