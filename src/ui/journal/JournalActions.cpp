#include "ui/journal/JournalActions.h"

#include "reading/ReadingState.h"
#include "ui/journal/NoteDialog.h"
#include "ui/widgets/MessageBox.h"

#include <QDir>
#include <QPointer>

namespace velmora {

namespace {

QString shown(const QString& fileName)
{
    return QDir::toNativeSeparators(fileName);
}

// Tells the user what opening found; false when the journal cannot be used. failure holds %1 for
// the journal's file and %2 for the reason.
bool reportOpening(
    QWidget* parent, const JournalStore& journal, const JournalOpening& opening, const QString& failure)
{
    if (!opening.setAsideAs.isEmpty()) {
        MessageBox::information(parent,
            QStringLiteral("The journal %1 is damaged or is not a journal at all, so it has been moved aside "
                           "as %2, where nothing in it is lost. A new, empty journal starts in its place.")
                .arg(shown(journal.fileName()), shown(opening.setAsideAs)));
    }
    if (opening.outcome == JournalOpening::Outcome::Failed) {
        MessageBox::critical(parent, failure.arg(shown(journal.fileName()), opening.reason));
        return false;
    }
    return true;
}

const QString keepFailure = QStringLiteral("The reading could not be kept in the journal %1.\n%2");

} // namespace

void keepInJournal(
    QWidget* parent, JournalStore& journal, const ReadingState& state, const std::function<void()>& onKept)
{
    // A journal that is there is opened now, to ask about a reading kept before; a missing one is
    // made only once there is something to keep.
    if (!reportOpening(parent, journal, journal.open(JournalStore::OpenMode::ExistingOnly), keepFailure))
        return;
    const CurrentReading reading = state.current;
    const QList<qint16> cards = state.spreadDraw;
    if (journal.holds(reading, cards)
        && !MessageBox::askYesNo(
            parent, QStringLiteral("This reading is already in your journal. Keep it again?")))
        return;

    QPointer<QWidget> over = parent;
    NoteDialog::ask(parent, [over, &journal, reading, cards, onKept](const QString& note) {
        if (!reportOpening(over, journal, journal.open(JournalStore::OpenMode::CreateIfMissing), keepFailure))
            return;
        const JournalResult kept = journal.keep(reading, cards, note);
        if (!kept.ok) {
            MessageBox::critical(over, keepFailure.arg(shown(journal.fileName()), kept.reason));
            return;
        }
        if (onKept)
            onKept();
    });
}

bool openJournalForBrowsing(QWidget* parent, JournalStore& journal)
{
    return reportOpening(parent, journal, journal.open(JournalStore::OpenMode::ExistingOnly),
        QStringLiteral("The journal %1 cannot be opened.\n%2"));
}

} // namespace velmora
