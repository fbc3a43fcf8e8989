#include "TestMain.h"
#include "ui/widgets/FirstPaint.h"

#include <QPointer>
#include <QWidget>

using namespace velmora;

// Work held back until the program's first window is on the screen (at start-up: listening for
// later starts, the window icon): it runs once, after that window's first paint, and not for a
// window that is only built or drawn into a picture.
class TestFirstPaint : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void runsOnceAfterTheFirstWindowIsPainted();
    void droppedWithItsContext();
};

namespace {

class CountingWindow : public QWidget
{
public:
    CountingWindow() { resize(240, 120); }
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

} // namespace

void TestFirstPaint::runsOnceAfterTheFirstWindowIsPainted()
{
    QObject context;
    CountingWindow first;
    int runs = 0;
    int paintsBeforeRun = -1;
    afterFirstWindowPaint(&context, [&] {
        ++runs;
        paintsBeforeRun = first.paints;
    });

    // Built, and drawn into a picture, the window is still not on the screen.
    (void)first.grab();
    QVERIFY(first.paints > 0);
    QTest::qWait(100);
    QCOMPARE(runs, 0);

    first.show();
    QTRY_COMPARE(runs, 1);
    QVERIFY(paintsBeforeRun > 0);

    CountingWindow second;
    second.show();
    QTRY_VERIFY(second.paints > 0);
    first.repaint();
    QTest::qWait(100);
    QCOMPARE(runs, 1);
}

void TestFirstPaint::droppedWithItsContext()
{
    // The work may use its context (the program's single-instance lock): gone before any window
    // was painted, it takes the work with it.
    auto* context = new QObject;
    int runs = 0;
    afterFirstWindowPaint(context, [&runs] { ++runs; });
    delete context;
    CountingWindow window;
    window.show();
    QTRY_VERIFY(window.paints > 0);
    QTest::qWait(100);
    QCOMPARE(runs, 0);
}

VELMORA_GUI_TEST_MAIN(TestFirstPaint)
#include "test_first_paint.moc"
