#pragma once

#include <QMainWindow>
#include <QScopedPointer>

namespace Ui {
class MainForm;
}

namespace velmora {

class LinkLabel;

// The personal details form: a name and a birth date from three lists, the button that starts
// the reading and the one that reopens a saved reading. The form checks the details itself;
// what a reading start does belongs to the application flow, which listens to the signals.
class MainForm : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainForm(QWidget* parent = nullptr);
    ~MainForm() override;

    QString typedName() const;
    QString dayText() const;
    QString monthText() const;
    QString yearText() const;

    // Puts details into the form as a saved reading holds them: the name as it is, and for each
    // list the entry equal to the text; a text that is no entry leaves that list as it was.
    void setName(const QString& name);
    void selectDay(const QString& day);
    void selectMonth(const QString& month);
    void selectYear(const QString& year);

    // Checks the details on the form; on a problem shows its message and returns false.
    bool validateDetails();

    // Brings one of the two promotional labels to the front (they overlap exactly); the other is
    // hidden behind it.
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
    // The user closed the form (close box or File, Exit) other than for a reading.
    void closedByUser();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void fillLists();
    void applyLook();
    void connectLinks();

    QScopedPointer<Ui::MainForm> m_ui;
    bool m_closingForReading = false;
};

} // namespace velmora
