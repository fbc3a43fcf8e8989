#include "app/CommandLine.h"

namespace velmora {

CommandLine::CommandLine()
{
    m_parser.setApplicationDescription(
        QStringLiteral("Tarot numerology readings from a name and a birth date."));
    m_parser.addHelpOption();
    m_parser.addVersionOption();
    m_parser.addOption(QCommandLineOption(QStringLiteral("export-pdf"),
        QStringLiteral("Write the reading of the file as a PDF to <pdf> and end, without a window."),
        QStringLiteral("pdf")));
    m_parser.addPositionalArgument(QStringLiteral("file"),
        QStringLiteral("A saved reading (.vlm) to open at start-up."), QStringLiteral("[file]"));
}

Result<void> CommandLine::process(const QStringList& arguments)
{
    m_hasReadingFile = false;
    m_readingFile.clear();
    m_pdfFile.clear();
    if (!m_parser.parse(arguments))
        return Failure{m_parser.errorText()};
    // The arguments are known to parse: this only answers --help, --help-all and --version.
    m_parser.process(arguments);

    const QStringList files = m_parser.positionalArguments();
    if (files.size() > 1)
        return Failure{QStringLiteral("one reading file at a time, not %1.").arg(files.size())};
    if (!files.isEmpty()) {
        m_hasReadingFile = true;
        m_readingFile = files.constFirst();
    }
    m_pdfFile = m_parser.value(QStringLiteral("export-pdf"));
    if (m_parser.isSet(QStringLiteral("export-pdf")) && (m_pdfFile.isEmpty() || !m_hasReadingFile)) {
        return Failure{QStringLiteral("--export-pdf needs the PDF to write and a reading file: "
                                      "velmora --export-pdf OUT.pdf READING.vlm")};
    }
    return {};
}

} // namespace velmora
