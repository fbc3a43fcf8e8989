#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;

namespace velmora {

// A number in its red ring, pressed to see how the number was worked out: the ring, a button
// over it that takes a click, Space or Enter and shows the keyboard focus and the press, and the
// number's label over the button, letting the clicks through to it. The ring is a circle of the
// given diameter centred in the widget, drawn with a line one pixel wide; the button covers the
// whole pixels the circle stands in, and so does the number unless it is given a place of its own.
//
// The number's label stands beside the ring in the ring's parent and follows it there: a label
// names its buddy to screen readers only among its siblings, so the number's caption can label it.
class NumberRing : public QWidget
{
    Q_OBJECT

public:
    // numberName names the number's label for screen readers ("Personal Year number");
    // workingTitle is the button's name and tooltip ("How the Personal Year Number is worked out").
    NumberRing(qreal ringDiameter, const QString& numberName, const QString& workingTitle,
        QWidget* parent = nullptr);
    ~NumberRing() override;

    QPushButton* button() const { return m_button; }
    QLabel* number() const { return m_number; }
    // Where the number stands in the ring, in the ring's coordinates.
    void setNumberPlace(const QRect& place);

Q_SIGNALS:
    void workingRequested();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF ring() const;
    // Puts the number over the ring, where the ring stands in its parent, and shows it with it.
    void placeNumber();

    qreal m_diameter;
    QPushButton* m_button;
    QPointer<QLabel> m_number;
    QRect m_numberPlace;
};

} // namespace velmora
