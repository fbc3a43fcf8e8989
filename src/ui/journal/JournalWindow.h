#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;

namespace velmora {

class JournalListModel;
class JournalSpreadView;
class JournalStore;

// The journal of kept readings: the list, newest first, a search over names and notes as the user
// types, and for the selected reading its nine cards and its note, which is saved when the user
// leaves the box. Open (or a double click, or Return in the list) asks the application flow to
// show the reading with its kept spread; Delete asks, then deletes it.
class JournalWindow : public QWidget
{
    Q_OBJECT

public:
    explicit JournalWindow(JournalStore& journal, QWidget* parent = nullptr);
    ~JournalWindow() override;

    // Reads the list again (after a keep elsewhere), keeping the selected reading where it still is.
    void refresh();
    // 0 when nothing is selected.
    qint64 selectedReadingId() const;
    void selectReading(qint64 readingId);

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
    void buildLayout();
    void sizeColumns();
    void showSelected();
    void saveNote();
    void openSelected();
    void deleteSelected();
    void showListState();

    JournalStore& m_journal;
    JournalListModel* m_model = nullptr;
    QLineEdit* m_search = nullptr;
    QTableView* m_list = nullptr;
    QLabel* m_empty = nullptr;
    QLabel* m_heading = nullptr;
    JournalSpreadView* m_cards = nullptr;
    QPlainTextEdit* m_note = nullptr;
    QPushButton* m_open = nullptr;
    QPushButton* m_delete = nullptr;
    // The reading the note box holds, and its note as the journal has it.
    qint64 m_noteReading = 0;
    QString m_storedNote;
    bool m_selecting = false;
};

} // namespace velmora
