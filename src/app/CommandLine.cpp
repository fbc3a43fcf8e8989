/*
 * Builds one QCommandLineParser with the program's options, then has process read an argument list
 * into plain fields that the caller reads afterwards. process first checks that the arguments
 * parse, then checks how they combine: at most one reading file, one window-less task at a time,
 * and each task's file and reading-file needs. It stops at the first rule broken and returns its
 * reason as a Failure. The getters are only meaningful after process has been called.
 */
#include "app/CommandLine.h"

#include "spread/CardList.h"

namespace velmora {

// The third argument of each QCommandLineOption names its value, so every option below except help
// and version takes a value.
CommandLine::CommandLine()
{
    m_parser.setApplicationDescription(
        QStringLiteral("Tarot numerology readings from a name and a birth date."));
    m_parser.addHelpOption();
    m_parser.addVersionOption();
    m_parser.addOption(QCommandLineOption(QStringLiteral("export-pdf"),
        QStringLiteral("Write the reading of the file as a PDF to <pdf> and end, without a window."),
        QStringLiteral("pdf")));
    m_parser.addOption(QCommandLineOption(QStringLiteral("export-journal"),
        QStringLiteral("Write every reading of the journal to <file> and end, without a window: "
                       "CSV for a name ending in .csv, JSON for .json."),
        QStringLiteral("file")));
    m_parser.addOption(QCommandLineOption(QStringLiteral("backup-journal"),
        QStringLiteral("Write a whole copy of the journal to <file>, readable by you alone, and end, "
                       "without a window; Restore… in the journal window takes it back."),
        QStringLiteral("file")));
    m_parser.addOption(QCommandLineOption(QStringLiteral("cards"),
        QStringLiteral("With --export-pdf: the nine cards you drew, by name, in the order of the "
                       "spread's positions and separated by commas, in place of Velmora's draw."),
        QStringLiteral("cards")));
    m_parser.addOption(QCommandLineOption(QStringLiteral("deck"),
        QStringLiteral("Show the cards in the pictures of the installed deck <id> for this run."),
        QStringLiteral("id")));
    m_parser.addPositionalArgument(QStringLiteral("file"),
        QStringLiteral("A saved reading (.vlm) to open at start-up."), QStringLiteral("[file]"));
}

Result<void> CommandLine::process(const QStringList& arguments)
{
    // Every field is reset first, so a second call with fewer options keeps nothing from the
    // earlier call.
    m_hasReadingFile = false;
    m_readingFile.clear();
    m_pdfFile.clear();
    m_journalExportFile.clear();
    m_journalBackupFile.clear();
    m_cards.clear();
    m_deckId.clear();
    // parse comes before process because QCommandLineParser::process prints its own error and
    // exits on an unknown option; parse returns false instead, so the caller gets the reason.
    if (!m_parser.parse(arguments))
        return Failure{m_parser.errorText()};
    // The arguments are known to parse: this only answers --help, --help-all and --version.
    m_parser.process(arguments);

    const QStringList files = m_parser.positionalArguments();
    // Two files, for example, give "one reading file at a time, not 2."
    if (files.size() > 1)
        return Failure{QStringLiteral("one reading file at a time, not %1.").arg(files.size())};
    if (!files.isEmpty()) {
        m_hasReadingFile = true;
        m_readingFile = files.constFirst();
    }
    // Each task without a window runs alone: a PDF of the reading file, or a copy of the journal,
    // which takes no reading file.
    QStringList tasks;
    for (const QLatin1String task :
        {QLatin1String("export-pdf"), QLatin1String("export-journal"), QLatin1String("backup-journal")}) {
        if (m_parser.isSet(task))
            tasks.append(QStringLiteral("--") + task);
    }
    // For example, --export-pdf with --backup-journal gives "--export-pdf and --backup-journal are
    // separate tasks: one at a time."
    if (tasks.size() > 1)
        return Failure{
            QStringLiteral("%1 are separate tasks: one at a time.").arg(tasks.join(QLatin1String(" and ")))};
    m_pdfFile = m_parser.value(QStringLiteral("export-pdf"));
    // value() is empty when the option is absent, so isSet is what tells an absent option from an
    // empty one.
    if (m_parser.isSet(QStringLiteral("export-pdf")) && (m_pdfFile.isEmpty() || !m_hasReadingFile)) {
        return Failure{QStringLiteral("--export-pdf needs the PDF to write and a reading file: "
                                      "velmora --export-pdf OUT.pdf READING.vlm")};
    }
    for (const QLatin1String task : {QLatin1String("export-journal"), QLatin1String("backup-journal")}) {
        // Both journal tasks share this rule: each needs a file name and refuses a positional
        // reading file.
        if (m_parser.isSet(task) && (m_parser.value(task).isEmpty() || m_hasReadingFile)) {
            return Failure{
                QStringLiteral("--%1 takes the file to write and no reading file: velmora --%1 FILE")
                    .arg(task)};
        }
    }
    m_journalExportFile = m_parser.value(QStringLiteral("export-journal"));
    m_journalBackupFile = m_parser.value(QStringLiteral("backup-journal"));
    if (m_parser.isSet(QStringLiteral("cards"))) {
        // Reaching here with m_pdfFile empty means --export-pdf was not given, since an empty
        // value with the option set already failed above.
        if (m_pdfFile.isEmpty()) {
            return Failure{QStringLiteral("--cards gives the spread of a PDF: velmora --export-pdf "
                                          "OUT.pdf READING.vlm --cards \"C1,...,C9\"")};
        }
        const auto cards = readCardList(m_parser.value(QStringLiteral("cards")));
        // readCardList yields either the card indexes or a CardListProblem; the problem's message
        // is prefixed with the option's name.
        if (const auto* problem = std::get_if<CardListProblem>(&cards))
            return Failure{QStringLiteral("--cards: ") + problem->message()};
        m_cards = std::get<QList<qint16>>(cards);
    }
    if (m_parser.isSet(QStringLiteral("deck"))) {
        m_deckId = m_parser.value(QStringLiteral("deck"));
        // An explicitly empty id, as in --deck "", is refused here; whether the id names an
        // installed deck is not checked.
        if (m_deckId.isEmpty())
            return Failure{QStringLiteral("--deck needs the id of an installed deck.")};
    }
    return {};
}

} // namespace velmora
