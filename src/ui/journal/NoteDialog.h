#pragma once

#include <QDialog>
#include <QString>
#include <functional>

class QPlainTextEdit;

namespace velmora {

// The small dialog of Keep in Journal: an optional note of several lines, OK and Cancel. It opens
// without blocking and hands the note to onAccepted when the user presses OK; Cancel or closing it
// does nothing. Tests queue the answer of the next dialog with setNextNote() or setNextCancel();
// that dialog is not shown, and an OK answer arrives at once.
class NoteDialog : public QDialog
{
    Q_OBJECT

public:
    static void ask(QWidget* parent, std::function<void(const QString& note)> onAccepted);

    // Test seam.
    static void setNextNote(const QString& note);
    static void setNextCancel();
    static void clearNextAnswers();

    QString note() const;

private:
    explicit NoteDialog(QWidget* parent);

    QPlainTextEdit* m_note = nullptr;
};

} // namespace velmora
