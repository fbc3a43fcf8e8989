#pragma once

#include <QList>
#include <QMessageBox>
#include <QString>

class QWidget;

namespace velmora {

// Every message the program shows goes through here. The boxes always carry the program's title
// and show their text as plain text; a detail, when there is one, stands under the text.
// Tests queue the answers of the next boxes with setNextAnswer(); a box with a queued answer is
// recorded instead of shown, so a test can read what the user would have seen.
class MessageBox
{
public:
    struct Shown
    {
        QMessageBox::Icon icon;
        QString title;
        QString text;
        QString detail;
    };

    static void critical(QWidget* parent, const QString& text, const QString& detail = {});
    static void information(QWidget* parent, const QString& text, const QString& detail = {});
    // An information box with Yes and No; true when the user answers Yes.
    static bool askYesNo(QWidget* parent, const QString& text);

    // Test seam.
    static void setNextAnswer(QMessageBox::StandardButton answer);
    static void clearNextAnswers();
    static bool hasPendingAnswers();
    static QList<Shown> takeShown();

private:
    static QMessageBox::StandardButton show(QWidget* parent, QMessageBox::Icon icon, const QString& text,
        const QString& detail, QMessageBox::StandardButtons buttons);
};

} // namespace velmora
