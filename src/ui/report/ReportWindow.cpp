#include "ui/report/ReportWindow.h"

#include "links/WebLinks.h"
#include "platform/AppInfo.h"
#include "platform/Clock.h"
#include "report/PdfContent.h"
#include "report/Report.h"
#include "report/ReportSources.h"
#include "ui/form/ReadingFileDialogs.h"
#include "ui/report/ReportPrinting.h"
#include "ui/widgets/Colours.h"
#include "ui/widgets/FileDialog.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/MessageBox.h"
#include "ui/widgets/RichTextBox.h"
#include "ui/widgets/WholeFrame.h"
#include "ui/widgets/WindowPlacement.h"
#include "ui_ReportWindow.h"

#include <QDir>
#include <QShortcut>
#include <QTextDocument>

namespace velmora {

ReportWindow::ReportWindow(const ReadingState& reading, const Clock& clock, QWidget* parent)
    : QDialog(parent)
    , m_ui(new Ui::ReportWindow)
    , m_reading(reading)
    , m_composedOn(clock.now().date())
    , m_printBuffer(new QTextDocument(this))
{
    m_ui->setupUi(this);
    keepFrameWhole(m_ui->RTB);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(windowCaption());
    setFont(verdana(8.25));
    setBackgroundColour(this, Colour::Background);

    m_ui->Label14->setText(QStringLiteral("Talk over your reading with other readers at"));
    m_ui->Label1->setText(forumName());
    for (QLabel* label : {static_cast<QLabel*>(m_ui->Label14), static_cast<QLabel*>(m_ui->Label1)}) {
        label->setFont(linkFont(8.25));
        setTextColour(label, Colour::ForumLink);
    }
    m_ui->Label7->setFont(linkFont(8.25, true));
    setTextColour(m_ui->Label7, Colour::Link);
    m_ui->RTB->setFont(verdana(9.75));
    m_ui->RTB->document()->setDefaultFont(verdana(9.75));
    for (QWidget* button : {m_ui->cmdExportPdf, m_ui->cmdSave, m_ui->cmdPrint}) {
        button->setFont(verdana(8.25, true));
        setPaletteColour(button, QPalette::Button, Colour::ButtonFace);
        setPaletteColour(button, QPalette::ButtonText, Colour::ButtonText);
    }
    // Export PDF stands left of Save in Save's row and look. Its caption is longer than Save's, so
    // the button is as wide as the caption needs (and never narrower than Save), with the gap that
    // parts Save from Print.
    const int gap = m_ui->cmdPrint->x() - m_ui->cmdSave->geometry().right() - 1;
    const int width = qMax(m_ui->cmdSave->width(), m_ui->cmdExportPdf->sizeHint().width());
    m_ui->cmdExportPdf->setGeometry(
        m_ui->cmdSave->x() - gap - width, m_ui->cmdSave->y(), width, m_ui->cmdSave->height());
    // The print buffer: the printout's text, laid out for the printer when Print is pressed.
    m_printBuffer->setObjectName(QStringLiteral("RTB1"));
    QTextOption wrapping = m_printBuffer->defaultTextOption();
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_printBuffer->setDefaultTextOption(wrapping);

    connect(m_ui->Label14, &LinkLabel::clicked, this, [] { openWebPage(WebPage::Home); });
    connect(m_ui->Label1, &LinkLabel::clicked, this, [] { openWebPage(WebPage::Home); });
    connect(m_ui->Label7, &LinkLabel::clicked, this, [] { openWebPage(WebPage::FullyBranded); });
    connect(m_ui->cmdPrint, &QPushButton::clicked, this, &ReportWindow::print);
    connect(m_ui->cmdSave, &QPushButton::clicked, this, &ReportWindow::saveReadingFile);
    connect(m_ui->cmdExportPdf, &QPushButton::clicked, this, &ReportWindow::exportPdf);
    // The usual keys beside the buttons' mnemonics (Alt+S, Alt+P, Alt+E).
    auto* saveKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
    connect(saveKey, &QShortcut::activated, m_ui->cmdSave, &QAbstractButton::click);
    auto* printKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), this);
    connect(printKey, &QShortcut::activated, m_ui->cmdPrint, &QAbstractButton::click);
    auto* exportKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_E), this);
    connect(exportKey, &QShortcut::activated, m_ui->cmdExportPdf, &QAbstractButton::click);

    writeReport();
    centreOnScreen(this);
}

ReportWindow::~ReportWindow() = default;

const QTextDocument* ReportWindow::printBuffer() const
{
    return m_printBuffer;
}

void ReportWindow::writeReport()
{
    m_report = composeReport(reportSources(m_reading), m_composedOn);
    m_ui->RTB->clear();
    appendRuns(m_ui->RTB, m_report);
    m_ui->RTB->moveCursor(QTextCursor::Start);
}

void ReportWindow::print()
{
    // The printout is the report's plain text in the window font: colours and bold stay on screen.
    m_printBuffer->setDefaultFont(printFont());
    m_printBuffer->setPlainText(printBufferText(plainText(m_report)));
    printDocument(this, *m_printBuffer);
}

void ReportWindow::saveReadingFile()
{
    chooseAndSaveReading(this, m_reading.current);
}

void ReportWindow::exportPdf()
{
    const QString fileName
        = FileDialog::askPdfFileToSave(this, suggestedPdfFileName(m_reading.current.name, m_composedOn));
    if (fileName.isEmpty())
        return;
    // The document on screen is the report of the PDF, in the colours of paper (the screen paints
    // them in its scheme, the document keeps them); nothing is composed again.
    const ReadingPdfContent content = readingPdfContent(m_reading, m_ui->RTB->document(), m_composedOn);
    const Result<void> saved = saveReadingPdf(fileName, content, pdfPageSize());
    if (!saved) {
        MessageBox::critical(this,
            QStringLiteral("The reading could not be exported to %1.\n%2")
                .arg(QDir::toNativeSeparators(fileName), saved.reason()));
    }
}

} // namespace velmora
