#pragma once

#include <QPushButton>

namespace velmora {

// A number in its ring, pressed to see how the number was worked out. It paints no face of its
// own, so what it holds (the number's label) keeps its look: a ring inside the page's red one
// shows the keyboard focus, and a pale disc the press. Enter and Return press it as Space does.
class WorkingButton : public QPushButton
{
    Q_OBJECT

public:
    explicit WorkingButton(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace velmora
