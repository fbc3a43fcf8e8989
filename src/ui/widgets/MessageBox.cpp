#include "ui/widgets/MessageBox.h"

#include "platform/AppInfo.h"

#include <QLabel>
#include <QQueue>

namespace velmora {

namespace {
QQueue<QMessageBox::StandardButton> nextAnswers;
QList<MessageBox::Shown> shownBoxes;
} // namespace

void MessageBox::critical(QWidget* parent, const QString& text, const QString& detail)
{
    show(parent, QMessageBox::Critical, text, detail, QMessageBox::Ok);
}

void MessageBox::information(QWidget* parent, const QString& text, const QString& detail)
{
    show(parent, QMessageBox::Information, text, detail, QMessageBox::Ok);
}

bool MessageBox::askYesNo(QWidget* parent, const QString& text)
{
    return show(parent, QMessageBox::Information, text, {}, QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes;
}

void MessageBox::setNextAnswer(QMessageBox::StandardButton answer)
{
    nextAnswers.enqueue(answer);
}

void MessageBox::clearNextAnswers()
{
    nextAnswers.clear();
}

bool MessageBox::hasPendingAnswers()
{
    return !nextAnswers.isEmpty();
}

QList<MessageBox::Shown> MessageBox::takeShown()
{
    return std::exchange(shownBoxes, {});
}

QMessageBox::StandardButton MessageBox::show(QWidget* parent, QMessageBox::Icon icon, const QString& text,
    const QString& detail, QMessageBox::StandardButtons buttons)
{
    if (!nextAnswers.isEmpty()) {
        shownBoxes.append({icon, appTitle(), text, detail});
        return nextAnswers.dequeue();
    }
    QMessageBox box(icon, appTitle(), QString(), buttons, parent);
    box.setObjectName(QStringLiteral("velmoraMessageBox"));
    // Shown as written: a message may carry a file name, which must not be read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    if (!detail.isEmpty()) {
        box.setInformativeText(detail);
        // The detail is often what the system said of a file, and the file's name is in it.
        if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
            label->setTextFormat(Qt::PlainText);
    }
    return QMessageBox::StandardButton(box.exec());
}

} // namespace velmora
