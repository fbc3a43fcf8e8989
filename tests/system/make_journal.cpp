// make_journal FILE: an empty journal at FILE, its tables made by the program's own store at the
// version this build writes, for a system test to fill with readings of its own.
#include "journal/JournalStore.h"
#include "platform/Clock.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: make_journal FILE\n", stderr);
        return 2;
    }
    velmora::SystemClock clock;
    velmora::JournalStore store(QString::fromLocal8Bit(argv[1]), clock);
    const velmora::Result<velmora::JournalOpening> opened
        = store.open(velmora::JournalStore::OpenMode::CreateIfMissing);
    if (!opened || opened->state != velmora::JournalOpening::State::Open) {
        std::fprintf(
            stderr, "make_journal: %s\n", opened ? "opened for reading only" : qPrintable(opened.reason()));
        return 1;
    }
    return 0;
}
