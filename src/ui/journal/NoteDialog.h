#pragma once

#include <QDialog>
#include <QString>
#include <functional>

class QPlainTextEdit;

namespace velmora {

// The small dialog of Keep in Journal: an optional note of several lines, OK and Cancel. It opens
// without blocking and hands the note to onAccepted when the user presses OK; the dialog closes
// when onAccepted returns true, and stays open with the note when it returns false (the keep
// failed and has said why), so that the user can try again or copy the note. Cancel or closing it
// does nothing. Tests queue the answer of the next dialog with setNextNote() or setNextCancel();
// that dialog is not shown, and an OK answer arrives at once; should onAccepted refuse it, the
// note is offered again in a real dialog.
class NoteDialog : public QDialog
{
    Q_OBJECT

public:
    // over is the window a message about the note goes over: the dialog, while it is shown.
    using OnAccepted = std::function<bool(QWidget* over, const QString& note)>;
    static void ask(QWidget* parent, OnAccepted onAccepted);

    // Test seam.
    static void setNextNote(const QString& note);
    static void setNextCancel();
    static void clearNextAnswers();
    // True while a queued answer waits for a dialog that was never asked for.
    static bool hasPendingAnswers();

    QString note() const;

private:
    NoteDialog(QWidget* parent, OnAccepted onAccepted);
    void tryAccept();

    QPlainTextEdit* m_note = nullptr;
    OnAccepted m_onAccepted;
};

} // namespace velmora
