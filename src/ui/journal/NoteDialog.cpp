#include "ui/journal/NoteDialog.h"

#include "platform/AppInfo.h"
#include "ui/widgets/Fonts.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QQueue>
#include <QVBoxLayout>
#include <optional>

namespace velmora {

namespace {
// A queued note, or nothing for a Cancel.
QQueue<std::optional<QString>> nextAnswers;
} // namespace

void NoteDialog::setNextNote(const QString& note)
{
    nextAnswers.enqueue(note);
}

void NoteDialog::setNextCancel()
{
    nextAnswers.enqueue(std::nullopt);
}

void NoteDialog::clearNextAnswers()
{
    nextAnswers.clear();
}

void NoteDialog::ask(QWidget* parent, std::function<void(const QString& note)> onAccepted)
{
    if (!nextAnswers.isEmpty()) {
        const std::optional<QString> answer = nextAnswers.dequeue();
        if (answer)
            onAccepted(*answer);
        return;
    }
    // open(), not exec(): no nested event loop, and the window that asked stays blocked until the
    // dialog closes.
    auto* dialog = new NoteDialog(parent);
    connect(dialog, &QDialog::accepted, dialog, [dialog, onAccepted] { onAccepted(dialog->note()); });
    dialog->open();
}

NoteDialog::NoteDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmKeepNote"));
    setWindowTitle(QStringLiteral("Keep in Journal - ") + appTitle());
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(verdana(8.25));

    auto* label = new QLabel(QStringLiteral("&Note for this reading (optional):"), this);
    m_note = new QPlainTextEdit(this);
    m_note->setObjectName(QStringLiteral("txtNote"));
    m_note->setAccessibleName(QStringLiteral("Note"));
    m_note->setAccessibleDescription(QStringLiteral("An optional note kept with the reading"));
    // Tab leaves the box for the buttons; Return starts a new line of the note.
    m_note->setTabChangesFocus(true);
    label->setBuddy(m_note);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("cmdOK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cmdCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_note);
    layout->addWidget(buttons);
    resize(380, 220);
    m_note->setFocus();
}

QString NoteDialog::note() const
{
    return m_note->toPlainText();
}

} // namespace velmora
