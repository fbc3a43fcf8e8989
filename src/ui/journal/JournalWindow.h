#pragma once

#include "platform/Result.h"

#include <QTimer>
#include <QWidget>

class QLabel;
class QLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;

namespace velmora {

class JournalListModel;
class JournalSpreadView;
class JournalStore;

// The journal of kept readings: the list, newest first, a search over names and notes once the
// user pauses in typing, and for the selected reading its nine cards and its note, which is saved
// when the user leaves the box. Open (or a double click, or Return in the list) asks the
// application flow to show the reading with its kept spread; Delete asks, then deletes it.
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
    // 0 when nothing is selected.
    qint64 selectedReadingId() const;
    void selectReading(qint64 readingId);
    // Runs a search the user's typing has started at once, without waiting for the pause.
    void runPendingSearch();
    bool searchPending() const { return m_searchPause.isActive(); }

    // Room for the list's five columns beside the cards.
    QSize sizeHint() const override { return {980, 640}; }

    QTableView* list() const { return m_list; }
    JournalListModel* model() const { return m_model; }
    JournalSpreadView* spreadView() const { return m_cards; }

Q_SIGNALS:
    void openRequested(qint64 readingId);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QLayout* buildSearchRow();
    QLabel* buildList();
    QLabel* buildReadingPane();
    void buildButtons();
    void addShortcuts();
    void arrangeLayout(QLayout* searchRow, QLabel* listLabel, QLabel* noteLabel);
    void sizeColumns();
    void search();
    void showSelected();
    void showNote(const QString& note, bool cut);
    void saveNote();
    void openSelected();
    void deleteSelected();
    void showListState();

    JournalStore& m_journal;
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
    // The reading the note box holds for saving (0 when its note cannot be changed here), and its
    // note as the journal has it.
    qint64 m_noteReading = 0;
    QString m_storedNote;
    bool m_selecting = false;
    // Why the list could not be read, when it could not.
    Result<void> m_listFailure;
};

} // namespace velmora
