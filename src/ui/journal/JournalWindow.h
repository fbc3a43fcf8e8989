#pragma once

#include "journal/JournalPerson.h"
#include "platform/Result.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <optional>

class QLabel;
class QLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;

namespace velmora {

class JournalListModel;
class JournalPeopleModel;
class JournalSpreadView;
class JournalStore;
class PatternsWindow;

// The journal of kept readings: the people it holds ("Everyone" first), the list of the chosen
// person's readings (everyone's at first), newest first, a search over names and notes once the
// user pauses in typing, and for the selected reading its nine cards and its note, which is saved
// when the user leaves the box. Open (or a double click, or Return in the list) asks the
// application flow to show the reading with its kept spread; Delete asks, then deletes it. For
// the chosen person, New Reading for This Person asks the flow for a new reading of their details,
// and Patterns… shows the patterns of their cards (or everyone's). Export…, Back Up… and
// Restore… copy the journal out and back.
class JournalWindow : public QWidget
{
    Q_OBJECT

public:
    // The pause in typing after which the search runs, as desktop search fields wait.
    static constexpr int searchPauseMs = 150;
    // The most of a note the box shows; a longer note is kept as it is and not edited here.
    static constexpr int noteShownLimit = 100000;

    explicit JournalWindow(JournalStore& journal, QWidget* parent = nullptr);
    ~JournalWindow() override;

    // Reads the list again (after a keep elsewhere), keeping the selected reading where it still is.
    void refresh();
    // Reads the list afresh after the journal's file was found damaged and set aside: what the
    // window showed, and the note box held, belonged to that file and is not saved into the new one.
    void reload();
    // The person whose readings the list shows; nothing for everyone.
    std::optional<JournalPerson> chosenPerson() const;
    // Shows only the readings of a person (everyone's for nothing), as choosing them in the list does.
    void choosePerson(const std::optional<JournalPerson>& person);
    // 0 when nothing is selected.
    qint64 selectedReadingId() const;
    void selectReading(qint64 readingId);
    // Runs a search the user's typing has started at once, without waiting for the pause.
    void runPendingSearch();
    bool searchPending() const { return m_searchPause.isActive(); }

    // Room for the list's five columns beside the cards, and for the people above the list.
    QSize sizeHint() const override { return {980, 760}; }

    QTableView* list() const { return m_list; }
    JournalListModel* model() const { return m_model; }
    QTableView* peopleList() const { return m_people; }
    JournalPeopleModel* peopleModel() const { return m_peopleModel; }
    // The Patterns window Patterns… opened, while it is open.
    PatternsWindow* patternsWindow() const;
    JournalSpreadView* spreadView() const { return m_cards; }

Q_SIGNALS:
    void openRequested(qint64 readingId);
    // New Reading for This Person: a reading of their name and birth date, as Show makes one.
    void newReadingRequested(const JournalPerson& person);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QLayout* buildSearchRow();
    QLabel* buildPeople();
    QLabel* buildList();
    QLabel* buildReadingPane();
    void buildButtons();
    void addShortcuts();
    void arrangeLayout(QLayout* searchRow, QLabel* peopleLabel, QLabel* listLabel, QLabel* noteLabel);
    void sizeColumns();
    void sizePeopleColumns();
    // Reads the people again, keeping the chosen person while the journal holds readings of theirs.
    void refreshPeople();
    void showChosenPerson();
    void requestNewReading();
    void showPatterns();
    void restore();
    void search();
    void showSelected();
    void showNote(const QString& note, bool cut);
    void saveNote();
    void openSelected();
    void deleteSelected();
    void showListState();

    JournalStore& m_journal;
    JournalPeopleModel* m_peopleModel = nullptr;
    QTableView* m_people = nullptr;
    QPushButton* m_newReading = nullptr;
    QPushButton* m_patternsButton = nullptr;
    QPointer<PatternsWindow> m_patterns;
    JournalListModel* m_model = nullptr;
    QLineEdit* m_search = nullptr;
    QTimer m_searchPause;
    QTableView* m_list = nullptr;
    QLabel* m_empty = nullptr;
    QLabel* m_heading = nullptr;
    JournalSpreadView* m_cards = nullptr;
    QPlainTextEdit* m_note = nullptr;
    QLabel* m_noteCut = nullptr;
    QPushButton* m_open = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_close = nullptr;
    QPushButton* m_export = nullptr;
    QPushButton* m_backUp = nullptr;
    QPushButton* m_restore = nullptr;
    // The reading the note box holds for saving (0 when its note cannot be changed here), and its
    // note as the journal has it.
    qint64 m_noteReading = 0;
    QString m_storedNote;
    bool m_selecting = false;
    bool m_choosingPerson = false;
    // Why the list could not be read, when it could not.
    Result<void> m_listFailure;
};

} // namespace velmora
