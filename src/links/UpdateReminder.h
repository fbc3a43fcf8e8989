#pragma once

#include "links/WebLinks.h"

#include <QString>
#include <functional>

class QSettings;

namespace velmora {

class Clock;

// The start-up offer of the download page. The last time the offer was made (or the program
// first ran) is kept, scrambled, in the per-user settings; once that lies more than fourteen
// calendar days away, in either direction, the user is asked whether to look for an update.
// The asking and the opening are handed in, so that this logic stays free of windows.
class UpdateReminder
{
public:
    // Asks the question with Yes and No; true when the user answers Yes.
    using AskYesNo = std::function<bool(const QString& question)>;
    // Opens a page of the maker's web site.
    using OpenPage = std::function<void(WebPage page)>;

    UpdateReminder(const Clock& clock, QSettings& settings, AskYesNo ask, OpenPage openPage);

    // One start-up's turn of the reminder. A settings file that cannot be parsed is written anew
    // with today's date, as on a first run. A settings store that cannot be read or written ends
    // it silently: the program starts as usual.
    void run();

    // The question, lines separated by a carriage return.
    static QString question();
    // The settings key of the stored date and time (scrambled), under the "Settings" section.
    static QString settingsKey();
    // Days on either side of the stored date within which the reminder stays quiet.
    static constexpr int quietDays = 14;

private:
    void storeNow();
    void storeNow(QSettings& settings) const;
    void replaceDamagedStore();

    const Clock& m_clock;
    QSettings& m_settings;
    AskYesNo m_ask;
    OpenPage m_openPage;
};

} // namespace velmora
