#pragma once

#include "platform/Result.h"

#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace velmora {

// The program's own arguments: at most one reading file to open at start-up (a file manager
// passes the file a user double-clicks), --export-pdf OUT.pdf to write that reading's PDF instead
// of showing it, --cards "C1,...,C9" to give that PDF the spread the reader drew by hand, --deck ID
// to take the pictures of an installed deck for the run, --export-journal FILE and --backup-journal
// FILE to copy the journal out without a window, --help and --version. Qt's own options (-platform,
// -style, ...) are taken out by QApplication before these are read.
class CommandLine
{
public:
    CommandLine();

    // Reads the arguments, the first being the program. --help, --help-all and --version are
    // answered on stdout as every Qt program answers them, and the process then ends with status
    // 0. Fails for an option the program does not know or for more than one file, for
    // --export-pdf without a reading file, for --cards without --export-pdf, for a card list that
    // is not nine different cards, and for a journal's copy asked with a reading file or beside
    // another task; the reason is one line, without the program's name. Whether a deck of the
    // --deck id is installed is for the caller to find out.
    Result<void> process(const QStringList& arguments);

    bool hasReadingFile() const { return m_hasReadingFile; }
    QString readingFile() const { return m_readingFile; }
    // --export-pdf: the PDF to write, empty when the reading is to be shown.
    QString pdfFile() const { return m_pdfFile; }
    // --export-journal and --backup-journal: the file to write, empty when not asked for.
    QString journalExportFile() const { return m_journalExportFile; }
    QString journalBackupFile() const { return m_journalBackupFile; }
    // --cards: the spread's cards as deck indexes, position 1 first; empty when Velmora draws.
    QList<qint16> enteredCards() const { return m_cards; }
    // --deck: the id of the deck to show the run's pictures in; empty for the deck of the settings.
    QString deckId() const { return m_deckId; }

private:
    QCommandLineParser m_parser;
    bool m_hasReadingFile = false;
    QString m_readingFile;
    QString m_pdfFile;
    QString m_journalExportFile;
    QString m_journalBackupFile;
    QList<qint16> m_cards;
    QString m_deckId;
};

} // namespace velmora
