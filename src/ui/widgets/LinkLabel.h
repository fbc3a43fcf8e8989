#pragma once

#include <QLabel>

namespace velmora {

// An underlined label that opens a web page when clicked: it shows the hand pointer, takes the
// keyboard focus with Tab, and Return or Space activate it as a click does.
class LinkLabel : public QLabel
{
    Q_OBJECT

public:
    explicit LinkLabel(QWidget* parent = nullptr);

    // Of the link labels that share this one's place in its parent, shows this one alone, in
    // front. The ones behind it are hidden: nobody can see them, so neither Tab nor a screen
    // reader may reach them, and Return can never open a page the user does not see.
    void bringToFront();

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_pressed = false;
};

} // namespace velmora
