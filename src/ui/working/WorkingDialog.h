#pragma once

#include "richtext/TextRuns.h"

#include <QDialog>

class QTextEdit;

namespace velmora {

// How a number was worked out: the steps as read-only text that can be selected and copied, and
// Close. Escape closes it too. The result window opens it modal over itself.
class WorkingDialog : public QDialog
{
    Q_OBJECT

public:
    WorkingDialog(const QString& title, const TextRuns& working, QWidget* parent = nullptr);

    QTextEdit* textBox() const { return m_text; }

private:
    QTextEdit* m_text = nullptr;
};

} // namespace velmora
