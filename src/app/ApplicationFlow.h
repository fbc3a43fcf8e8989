#pragma once

#include "reading/ReadingState.h"

#include <QObject>
#include <QPointer>
#include <memory>

namespace velmora {

class Clock;
class ExitAppeal;
class JournalStore;
struct JournalPerson;
class JournalWindow;
class MainForm;
class RandomGenerator;
class ResultWindow;

// The order in which the windows appear: start-up, a reading, Back, and the end of the run.
// Holds the reading on screen, which it takes whole from the core (reading/MakeReading.h) and
// hands to the windows. Only one of the personal details form and the result window is open at
// a time; closing either by the user's hand leads through the exit appeal to exitProgram, while
// the two transitions of a reading (the form closing when the reading opens, and Back) do not.
class ApplicationFlow : public QObject
{
    Q_OBJECT

public:
    ApplicationFlow(const Clock& clock, RandomGenerator& random, QObject* parent = nullptr);
    ~ApplicationFlow() override;

    // Start-up after the single-instance test: seed the generator, the update reminder, the deck
    // the Deck menu chose last (unless the run has its own), the personal details form, and the
    // choice of its promotional label.
    void start();
    // The run shows its cards in the deck chosen for it (--deck), not in the one the settings keep;
    // its faults are told once the form is on the screen.
    void keepDeckOfTheRun() { m_deckOfTheRun = true; }
    // Deck on the details form: every picture from now on in that deck, the choice kept in the
    // settings, and a deck's faults told over the form, once for each choice.
    void chooseDeckFromMenu(const QString& deckId);
    // Start-up with a reading file named on the command line (so also a double click on the file
    // in a file manager): the same start, then the file opens exactly as "Open Previously Saved
    // Reading" opens a chosen file, with the same checks and messages.
    void start(const QString& readingFile);

    // A reading file handed over by a second start of the program (a double click on a file while
    // this copy runs), and the window showing it comes to the front. With the details form in
    // front the file opens as "Open Previously Saved Reading" opens a chosen file; with a reading
    // on the screen it opens as on a new form, into the result window, and a refused file leaves
    // that reading as it was, the message shown over it. While a dialog is open in front (a
    // message, the about box, the report window) the file waits for that dialog to finish; while
    // the exit appeal is open the run is ending, and only the appeal comes to the front.
    void openHandedOverFile(const QString& readingFile);

    // The Show Tarot Numerology Reading step: the reading of the form's details, shown in the
    // result window, and the form closed; refused details are told on the form.
    void startReading();
    // Back from the result window: a new personal details form, then the result window closes.
    void goBack();
    // Closes every window of the program and ends the run (ended() is emitted once).
    void exitProgram();
    // Brings one of the form's two promotional labels to the front, with even odds.
    void chooseBrandLabel();

    // File, Journal on the form or the result window: the journal window, opened once and brought
    // to the front after that.
    void showJournal(QWidget* over);
    // Open in the journal window: the kept reading with the spread it was kept with, its numbers
    // and profiles worked out again from its details. It opens in a new result window, and the
    // window that was open (the form or the previous result window) closes as for a reading.
    void openKeptReading(qint64 readingId);
    // New Reading for This Person in the journal window: their name and birth date made into a
    // reading as Show makes one (today's numbers and year ahead, a new draw), opened as a kept
    // reading opens; details the form would refuse are told over the journal window.
    void startReadingFor(const JournalPerson& person);
    // "Enter Your Own Cards…" on the spread page: the dialog, modal over the result window; on OK
    // the reading's spread becomes the cards entered, and nothing else of the reading changes.
    void enterOwnCards();
    // "Draw Again" on the spread page: the reading with a new spread drawn by Velmora.
    void drawAgain();
    // The journal of kept readings, opened when first needed.
    JournalStore& journal();

    const ReadingState& state() const { return m_state; }
    MainForm* mainForm() const;
    ResultWindow* resultWindow() const;
    ExitAppeal* exitAppeal() const;
    JournalWindow* journalWindow() const;
    bool hasEnded() const { return m_ended; }

Q_SIGNALS:
    void ended();

private:
    // The start-up offer of the download page, at most once every fifteen days.
    void runUpdateReminder();
    // The about box, modal over the window that asked for it.
    void showAboutBox(QWidget* over);
    // The report window, modal over the result window.
    void showReportWindow(ResultWindow* over);
    MainForm* showNewMainForm();
    ResultWindow* createResultWindow();
    // "Open Previously Saved Reading" with a file chosen or handed over: its details go into the
    // form, which then starts the reading as Show does.
    void openFileInForm(const QString& readingFile);
    // Puts a reading on the screen in a result window and closes the details form for it.
    void showReading(ResultWindow* window, ReadingState reading);
    // A reading from the journal window, in a result window of its own; the one that showed
    // another reading closes as for Back.
    void showInNewResultWindow(ReadingState reading);
    // A handed-over file waits for the dialog in front to finish; the last file handed over is
    // the one that opens.
    void waitForDialog(QWidget* dialog, const QString& readingFile);
    void openWaitingFile();
    void showExitAppeal();
    // The deck the settings keep, chosen again at start-up (true when it was); one no longer
    // installed leaves the built-in deck.
    bool restoreDeck();
    // Tells what is wrong with the chosen deck over the window, when anything is.
    void tellDeckFaults(QWidget* over);
    void journalReplaced();

    const Clock& m_clock;
    RandomGenerator& m_random;
    ReadingState m_state;
    QPointer<MainForm> m_form;
    QPointer<ResultWindow> m_result;
    QPointer<ExitAppeal> m_appeal;
    std::unique_ptr<JournalStore> m_journal;
    QPointer<JournalWindow> m_journalWindow;
    QString m_waitingFile;
    QPointer<QWidget> m_waitingFor;
    bool m_exiting = false;
    bool m_deckOfTheRun = false;
    bool m_ended = false;
};

} // namespace velmora
