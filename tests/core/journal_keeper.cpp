// Keeps readings in a journal without end, for the test that kills a process in the middle of a
// keep. After each keep has returned, prints "kept N" (N counting from the first number given) and
// flushes, so the test knows which readings were surely kept when it pulls the plug.
//
//   journal_keeper JOURNAL_FILE FIRST_NUMBER

#include "journal/JournalStore.h"
#include "platform/Clock.h"
#include "reading/CurrentReading.h"

#include <QCoreApplication>
#include <cstdio>

using namespace velmora;

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: journal_keeper JOURNAL_FILE FIRST_NUMBER\n");
        return 2;
    }
    SystemClock clock;
    JournalStore store(QString::fromLocal8Bit(argv[1]), clock);
    const Result<JournalOpening> opening = store.open(JournalStore::OpenMode::CreateIfMissing);
    if (!opening || opening->state != JournalOpening::State::Open) {
        std::fprintf(stderr, "journal_keeper: the journal does not open\n");
        return 1;
    }
    // A long note, so that a keep writes more than one page.
    const QString note = QStringLiteral("A note long enough to spread over pages. ").repeated(200);
    for (int n = QString::fromLatin1(argv[2]).toInt();; ++n) {
        const CurrentReading reading = makeReading(QStringLiteral("Keeper %1").arg(n), QStringLiteral("5"),
            QStringLiteral("March"), QStringLiteral("1980"));
        QList<qint16> cards;
        for (int k = 0; k < 9; ++k)
            cards.append(qint16((n + 7 * k) % 78));
        const Result<qint64> kept = store.keep(reading, cards, note);
        if (!kept) {
            std::fprintf(stderr, "journal_keeper: %s\n", qPrintable(kept.reason()));
            return 1;
        }
        std::printf("kept %d\n", n);
        std::fflush(stdout);
    }
}
