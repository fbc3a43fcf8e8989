#pragma once

#include "reading/ReadingState.h"
#include "richtext/TextRuns.h"

#include <QDate>
#include <QDialog>
#include <QScopedPointer>

namespace Ui {
class ReportWindow;
}

class QTextDocument;

namespace velmora {

class Clock;

// The report window: the whole reading written out as formatted text, with Print (the report's
// plain text between two footer lines, on the default printer), Save (the personal details as a
// reading file) and Export PDF (the reading as a designed PDF with its cards). The report is
// composed once, from the reading, when the window opens; what Print, Save and Export PDF give
// all come from it. Opened modal over the result window, which it leaves as it was.
class ReportWindow : public QDialog
{
    Q_OBJECT

public:
    // Composing the report is the window's load step; the clock says the day it is composed for
    // (the Birth Cards and the year ahead count from it).
    ReportWindow(const ReadingState& reading, const Clock& clock, QWidget* parent = nullptr);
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
    const ReadingState m_reading;
    const QDate m_composedOn;
    TextRuns m_report;
    QTextDocument* m_printBuffer;
};

} // namespace velmora
