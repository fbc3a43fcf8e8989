#include "ui/journal/NoteDialog.h"

#include "platform/AppInfo.h"
#include "ui/widgets/Fonts.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QQueue>
#include <QShortcut>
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

bool NoteDialog::hasPendingAnswers()
{
    return !nextAnswers.isEmpty();
}

void NoteDialog::ask(QWidget* parent, OnAccepted onAccepted)
{
    QString offered;
    if (!nextAnswers.isEmpty()) {
        const std::optional<QString> answer = nextAnswers.dequeue();
        if (!answer || onAccepted(parent, *answer))
            return;
        offered = *answer;
    }
    // open(), not exec(): no nested event loop, and the window that asked stays blocked until the
    // dialog closes.
    auto* dialog = new NoteDialog(parent, std::move(onAccepted));
    dialog->m_note->setPlainText(offered);
    dialog->m_note->moveCursor(QTextCursor::End);
    dialog->open();
}

void NoteDialog::tryAccept()
{
    // A note that could not be kept stays here, so it is not lost.
    if (m_onAccepted(this, note()))
        accept();
}

NoteDialog::NoteDialog(QWidget* parent, OnAccepted onAccepted)
    : QDialog(parent)
    , m_onAccepted(std::move(onAccepted))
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
    connect(buttons, &QDialogButtonBox::accepted, this, &NoteDialog::tryAccept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Return is a new line of the note; Ctrl+Return (or Ctrl+Enter on the keypad) keeps it.
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setToolTip(QStringLiteral("Keep the reading with this note (Ctrl+Return)"));
    for (const QKeySequence& keys :
        {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)}) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, ok, &QAbstractButton::click);
    }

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
