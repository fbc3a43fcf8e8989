#pragma once

#include "richtext/TextRuns.h"

#include <QDialog>
#include <QScopedPointer>

namespace Ui {
class ReportWindow;
}

class QTextDocument;

namespace velmora {

class Clock;
class ResultWindow;
struct ReadingState;

// The report window: the whole reading written out as formatted text, with Print (the report's
// plain text between two footer lines, on the default printer), Save (the personal details as a
// reading file) and Export PDF (the reading as a designed PDF with its cards). Opened modal over the result
// window, which it leaves as it was.
class ReportWindow : public QDialog
{
    Q_OBJECT

public:
    // Composing the report is the window's load step.
    ReportWindow(
        const ReadingState& state, const ResultWindow& result, const Clock& clock, QWidget* parent = nullptr);
    ~ReportWindow() override;

    // The print buffer as the last Print left it.
    const QTextDocument* printBuffer() const;

public Q_SLOTS:
    // Print: the report's plain text between two footer lines, on the default printer.
    void print();
    // Save: the personal details as a reading file, under a name the user chooses.
    void saveReadingFile();
    // Export PDF: the reading as a designed PDF, under a name the user chooses.
    void exportPdf();

private:
    void writeReport();

    QScopedPointer<Ui::ReportWindow> m_ui;
    const ReadingState& m_state;
    const ResultWindow& m_result;
    const Clock& m_clock;
    TextRuns m_report;
    QTextDocument* m_printBuffer;
};

} // namespace velmora
