#pragma once

#include <QDialog>
#include <QScopedPointer>

namespace Ui {
class AboutBox;
}

namespace velmora {

// The about box: the program's name and purpose, a link to the maker's web site and the offer of
// a fully branded copy. OK, Enter, Escape and the close box all close it; the application flow
// opens it modal over the window that asked for it.
class AboutBox : public QDialog
{
    Q_OBJECT

public:
    explicit AboutBox(QWidget* parent = nullptr);
    ~AboutBox() override;

private:
    void applyLook();
    void showIcon();

    QScopedPointer<Ui::AboutBox> m_ui;
};

} // namespace velmora
