#include "ui/widgets/SchemeWatcher.h"

#include "ui/widgets/Colours.h"
#include "ui/widgets/FocusFrame.h"
#include "ui/widgets/RichTextBox.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>

namespace velmora {

namespace {

class SchemeWatcher : public QObject
{
public:
    explicit SchemeWatcher(QObject* application)
        : QObject(application)
    {
        application->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The application hears of a new palette once; every widget hears of it too.
        if (event->type() == QEvent::ApplicationPaletteChange && watched == parent()) {
            applyColourScheme();
            showRichTextsInScheme(currentScheme());
        }
        return false;
    }
};

} // namespace

void watchColourScheme()
{
    static QPointer<SchemeWatcher> watcher;
    if (!watcher && qApp) {
        watcher = new SchemeWatcher(qApp);
        // The focus frame takes its colour from the table as well.
        followFocusWithFrame();
    }
}

} // namespace velmora
