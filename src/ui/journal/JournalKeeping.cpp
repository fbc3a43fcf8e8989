#include "ui/journal/JournalKeeping.h"

#include "reading/ReadingState.h"
#include "tables/TarotDeck.h"
#include "ui/journal/NoteDialog.h"
#include "ui/widgets/MessageBox.h"

#include <QDir>
#include <algorithm>

namespace velmora {

namespace {

QString shown(const QString& fileName)
{
    return QDir::toNativeSeparators(fileName);
}

const QString keepFailure = QStringLiteral("The reading could not be kept in the journal %1.\n%2");

void tellSetAside(QWidget* parent, const JournalStore& journal, const QString& setAsideAs)
{
    MessageBox::information(parent,
        QStringLiteral("The journal %1 is damaged or is not a journal at all, so it has been moved aside as "
                       "%2, where nothing in it is lost. A new, empty journal starts in its place.")
            .arg(shown(journal.fileName()), shown(setAsideAs)));
}

// Tells the user what opening found; the opening, or nothing when the journal cannot be used.
// failure holds %1 for the journal's file and %2 for the reason.
std::optional<JournalOpening> reportOpening(QWidget* parent, const JournalStore& journal,
    const Result<JournalOpening>& opening, const QString& failure)
{
    if (!opening) {
        MessageBox::critical(parent, failure.arg(shown(journal.fileName()), opening.reason()));
        return std::nullopt;
    }
    if (!opening->setAsideAs.isEmpty())
        tellSetAside(parent, journal, opening->setAsideAs);
    return *opening;
}

bool holdsUnknownCard(const QList<qint16>& cards)
{
    return std::any_of(
        cards.begin(), cards.end(), [](qint16 card) { return card < 0 || card >= tarotDeckSize; });
}

} // namespace

void keepInJournal(
    QWidget* parent, JournalStore& journal, const ReadingState& state, const std::function<void()>& onChanged)
{
    const CurrentReading reading = state.current;
    const QList<qint16> cards = state.spread.cards;
    // Said before the note is asked for, so that no note is written in vain.
    if (holdsUnknownCard(cards)) {
        MessageBox::critical(parent,
            keepFailure.arg(shown(journal.fileName()),
                QStringLiteral(
                    "This reading holds a card unknown to the deck, so it cannot be kept again: the "
                    "journal keeps only the cards of the deck. It stays in the journal as it was.")));
        return;
    }
    // A journal that is there is opened now, to ask about a reading kept before; a missing one is
    // made only once there is something to keep.
    const bool wasReadOnly = journal.isReadOnly();
    const std::optional<JournalOpening> opening
        = reportOpening(parent, journal, journal.open(JournalStore::OpenMode::ExistingOnly), keepFailure);
    if (wasReadOnly && onChanged)
        onChanged();
    if (!opening)
        return;
    if (opening->state == JournalOpening::State::ReadOnly) {
        MessageBox::critical(parent, keepFailure.arg(shown(journal.fileName()), opening->readOnlyReason));
        return;
    }
    const Result<bool> held = journal.holds(reading, cards);
    if (!held) {
        MessageBox::critical(parent, keepFailure.arg(shown(journal.fileName()), held.reason()));
        return;
    }
    if (*held
        && !MessageBox::askYesNo(
            parent, QStringLiteral("This reading is already in your journal. Keep it again?")))
        return;

    const SpreadOrigin origin = state.spread.origin;
    NoteDialog::ask(
        parent, [&journal, reading, cards, origin, onChanged](QWidget* over, const QString& note) {
            const std::optional<JournalOpening> opened = reportOpening(
                over, journal, journal.open(JournalStore::OpenMode::CreateIfMissing), keepFailure);
            if (!opened)
                return false;
            const Result<qint64> kept = journal.keep(reading, cards, note, origin);
            if (!kept) {
                MessageBox::critical(over, keepFailure.arg(shown(journal.fileName()), kept.reason()));
                return false;
            }
            if (onChanged)
                onChanged();
            return true;
        });
}

bool openJournalForBrowsing(QWidget* parent, JournalStore& journal)
{
    // The window is shown without waiting for every page to be read: nothing is written into the
    // journal before its check has answered (JournalStore), and damage found then is told through
    // tellOfDamageFound.
    const std::optional<JournalOpening> opening = reportOpening(parent, journal,
        journal.open(JournalStore::OpenMode::ExistingOnly, JournalStore::PageCheck::InBackground),
        QStringLiteral("The journal %1 cannot be opened.\n%2"));
    if (opening && opening->state == JournalOpening::State::ReadOnly) {
        MessageBox::information(parent,
            QStringLiteral("The journal %1 can be read, but not changed: %2")
                .arg(shown(journal.fileName()), opening->readOnlyReason));
    }
    return bool(opening);
}

bool tellOfDamageFound(QWidget* parent, JournalStore& journal)
{
    const std::optional<JournalDamage> report = journal.takeDamageReport();
    if (!report)
        return false;
    if (report->failure.isEmpty())
        tellSetAside(parent, journal, report->setAsideAs);
    else
        MessageBox::critical(parent,
            QStringLiteral("The journal %1 cannot be used.\n%2")
                .arg(shown(journal.fileName()), report->failure));
    return true;
}

} // namespace velmora
