#pragma once

#include <QPushButton>

namespace velmora {

// A push button whose caption wraps over several lines, word by word, inside a fixed size.
// The text (and so the accessible name and the mnemonic) stays the caption as written.
class WrappingButton : public QPushButton
{
    Q_OBJECT

public:
    explicit WrappingButton(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace velmora
