#pragma once

#include "files/ReadingFile.h"

#include <QMainWindow>
#include <QScopedPointer>

class QMenu;

namespace Ui {
class MainForm;
}

namespace velmora {

class LinkLabel;
struct InstalledDeck;
struct ReadingProblem;
enum class BrandLabel;

// The personal details form: a name and a birth date from three lists, the button that starts
// the reading and the one that reopens a saved reading. The form holds the details and shows
// what is wrong with them; the reading is made (and the details checked) by the core, through
// the application flow, which listens to the signals.
class MainForm : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainForm(QWidget* parent = nullptr);
    ~MainForm() override;

    // The details as the form holds them: the name as typed, the date as its lists' entries.
    ReadingDetails details() const;
    // Puts details into the form as a saved reading holds them: the name as it is, and for each
    // list the entry equal to the text; a text that is no entry leaves that list as it was.
    void showDetails(const ReadingDetails& details);
    // Tells the user what keeps the details from a reading, over the form; a missing name takes
    // the keyboard into the name box, a date problem leaves the focus where it is.
    void showProblem(const ReadingProblem& problem);

    // Brings one of the two promotional labels to the front (they overlap exactly); the other is
    // hidden behind it.
    void showBrandLabel(BrandLabel label);
    void showCobrandLabel();
    void showFullBrandLabel();
    bool isCobrandLabelInFront() const;

    // The form closes as part of a reading start: that close is no request to end the program.
    void closeForReading();

Q_SIGNALS:
    void readingRequested();
    void openReadingRequested();
    void aboutRequested();
    // File, Journal.
    void journalRequested();
    // A deck of the Deck menu, by its id.
    void deckChosen(const QString& deckId);
    // The user closed the form (close box or File, Exit) other than for a reading.
    void closedByUser();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Return on a date list starts the reading.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillLists();
    void applyLook();
    void connectLinks();
    void addDeckMenu();
    // The Deck menu as it is opened: the decks installed now, by name, the chosen one checked.
    void fillDeckMenu();

    QScopedPointer<Ui::MainForm> m_ui;
    QMenu* m_deckMenu = nullptr;
    bool m_closingForReading = false;
};

} // namespace velmora
