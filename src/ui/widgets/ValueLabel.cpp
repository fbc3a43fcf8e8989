/*
 * Gives every ValueLabel its own accessibility object. The constructor installs, once per process,
 * a factory that QAccessible consults when an object needs an interface; for objects whose class
 * name is velmora::ValueLabel it answers with an AccessibleValueLabel. That interface presents the
 * label as static text, returns the label's current text as its value, and serves the same string
 * through a read-only text interface with no cursor, selection or attributes.
 */
#include "ui/widgets/ValueLabel.h"

#include <QAccessibleWidget>

namespace velmora {

namespace {

// The accessible side of a ValueLabel: a static text named by its accessible name whose text is
// what the label shows.
class AccessibleValueLabel : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit AccessibleValueLabel(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::StaticText)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text type) const override
    {
        // The value is read from the label each time, so it is never stale; the name and other
        // texts come from the base class.
        if (type == QAccessible::Value)
            return shown();
        return QAccessibleWidget::text(type);
    }

    // QAccessibleTextInterface: the shown text, read only, nothing selected.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    // Half-open range: on a label showing "27", (0, 1) gives "2".
    QString text(int start, int end) const override { return shown().mid(start, end - start); }
    int characterCount() const override { return int(shown().size()); }
    QRect characterRect(int) const override { return {}; }
    // characterRect gives no geometry, so no point maps to a character.
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override { }
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        // One run with no attributes spans the whole text: a label of 3 characters gives 0 to 3.
        return {};
    }

private:
    QString shown() const { return static_cast<const QLabel*>(widget())->text(); }
};

QAccessibleInterface* valueLabelFactory(const QString& className, QObject* object)
{
    // Any other class gets nullptr, so Qt goes on to its other factories for it.
    if (className == QLatin1String("velmora::ValueLabel") && object && object->isWidgetType())
        return new AccessibleValueLabel(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

ValueLabel::ValueLabel(const QString& accessibleName, const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    // The static's initialiser runs on the first construction only, so the factory is installed a
    // single time however many labels are made.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(valueLabelFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setAccessibleName(accessibleName);
}

} // namespace velmora
