/*
 * Shows the journal in a window: a people list that filters a list of kept readings, a search box,
 * and a pane with the selected reading's heading, cards and note. Two models over the same
 * JournalStore feed the two tables. Changing the person, the search or the selection re-queries
 * the list model, then reselects a reading by its id through selectReading, which fills the pane
 * through showSelected. The note box is saved back by saveNote before anything replaces it: on
 * leaving a row, refreshing, searching, copying, restoring, opening or closing. m_noteReading
 * holds the id that the note box may be saved to, or 0 when it must not be saved. m_selecting and
 * m_choosingPerson mute the selection handlers while the window sets a row itself.
 */
#include "ui/journal/JournalWindow.h"

#include "journal/JournalListModel.h"
#include "journal/JournalPeopleModel.h"
#include "journal/JournalStore.h"
#include "platform/AppInfo.h"
#include "ui/journal/JournalCopies.h"
#include "ui/journal/JournalSpreadView.h"
#include "ui/patterns/PatternsWindow.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/MessageBox.h"
#include "ui/widgets/WindowPlacement.h"

#include <QCloseEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

namespace velmora {

namespace {

// Used when the button is built, and again by showChosenPerson to put the tip back after a person
// with no whole birth date.
QString newReadingTip()
{
    return QStringLiteral(
        "A new reading of the chosen person's name and birth date, with today's numbers and a new draw");
}

// Gives file names in the platform's form, with backslashes on Windows, for the messages below.
QString shown(const QString& fileName)
{
    return QDir::toNativeSeparators(fileName);
}

} // namespace

// The models are made before the build steps that set them on their views, and every widget exists
// before the tab order, the shortcuts and the layout use it.
JournalWindow::JournalWindow(JournalStore& journal, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_journal(journal)
{
    setObjectName(QStringLiteral("frmJournal"));
    setWindowTitle(appTitle() + QStringLiteral(" Journal"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(verdana(8.25));
    m_model = new JournalListModel(journal, this);
    m_peopleModel = new JournalPeopleModel(journal, this);
    QLabel* peopleLabel = buildPeople();
    QLayout* searchRow = buildSearchRow();
    QLabel* listLabel = buildList();
    QLabel* noteLabel = buildReadingPane();
    buildButtons();
    addShortcuts();
    arrangeLayout(searchRow, peopleLabel, listLabel, noteLabel);
    // Tab goes round in reading order, down the left column and then the right; the window opens
    // with the focus in the search box, ready for a name.
    QWidget* const order[] = {m_people, m_newReading, m_patternsButton, m_search, m_list, m_export, m_backUp,
        m_restore, m_note, m_open, m_delete, m_close};
    // Pairs neighbouring widgets: twelve widgets make eleven calls.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    m_search->setFocus();
    // No reading is selected yet, so refresh falls back to the first row when the journal holds
    // any.
    refresh();
    centreOnScreen(this);
}

JournalWindow::~JournalWindow() = default;

QLayout* JournalWindow::buildSearchRow()
{
    auto* label = new QLabel(QStringLiteral("&Search:"), this);
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("txtSearch"));
    m_search->setAccessibleName(QStringLiteral("Search the journal"));
    m_search->setAccessibleDescription(
        QStringLiteral("Shows the readings whose name or note holds the text"));
    m_search->setPlaceholderText(QStringLiteral("A name, or words of a note"));
    m_search->setClearButtonEnabled(true);
    label->setBuddy(m_search);
    // Each key starts the pause again; the search runs once the user stops typing.
    m_searchPause.setSingleShot(true);
    m_searchPause.setInterval(searchPauseMs);
    connect(&m_searchPause, &QTimer::timeout, this, &JournalWindow::search);
    // qOverload picks the start() that takes no interval, so the interval set above applies.
    connect(m_search, &QLineEdit::textChanged, &m_searchPause, qOverload<>(&QTimer::start));

    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(m_search, 1);
    return row;
}

QLabel* JournalWindow::buildPeople()
{
    auto* label = new QLabel(QStringLiteral("Peop&le:"), this);
    m_people = new QTableView(this);
    m_people->setObjectName(QStringLiteral("lstPeople"));
    m_people->setAccessibleName(QStringLiteral("People"));
    m_people->setAccessibleDescription(QStringLiteral(
        "Everyone, then each person the journal holds readings of; choosing one shows only theirs"));
    m_people->setModel(m_peopleModel);
    m_people->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_people->setSelectionMode(QAbstractItemView::SingleSelection);
    m_people->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_people->setTabKeyNavigation(false);
    m_people->setWordWrap(false);
    m_people->verticalHeader()->hide();
    // One height for every row, as in the list of readings: rows not read are never measured.
    m_people->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The font's line height plus 8 pixels of room.
    m_people->verticalHeader()->setDefaultSectionSize(m_people->fontMetrics().height() + 8);
    // Everyone and six people in sight; the list scrolls for more.
    m_people->setFixedHeight(m_people->horizontalHeader()->sizeHint().height()
        + 7 * m_people->verticalHeader()->defaultSectionSize() + 2 * m_people->frameWidth());
    sizePeopleColumns();
    // A reset puts the header back to its defaults, so the widths are set again each time.
    connect(m_peopleModel, &QAbstractItemModel::modelReset, this, &JournalWindow::sizePeopleColumns);
    label->setBuddy(m_people);
    // refreshPeople sets the row itself and then calls showChosenPerson once, so this handler
    // stays out of that.
    connect(m_people->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (!m_choosingPerson)
            showChosenPerson();
    });

    m_newReading = new QPushButton(QStringLiteral("Ne&w Reading for This Person"), this);
    m_newReading->setObjectName(QStringLiteral("cmdNewReadingForPerson"));
    m_newReading->setToolTip(newReadingTip());
    connect(m_newReading, &QPushButton::clicked, this, &JournalWindow::requestNewReading);
    m_patternsButton = new QPushButton(QStringLiteral("&Patterns…"), this);
    m_patternsButton->setObjectName(QStringLiteral("cmdPatterns"));
    m_patternsButton->setToolTip(QStringLiteral("The cards that come up most, the suits and the readings per "
                                                "month of the chosen person, or everyone"));
    connect(m_patternsButton, &QPushButton::clicked, this, &JournalWindow::showPatterns);
    return label;
}

// The name column takes the width left over. Each other column is as wide as the longest text it
// can hold, plus 24 pixels for padding and the sort mark.
void JournalWindow::sizePeopleColumns()
{
    QHeaderView* header = m_people->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setSectionResizeMode(JournalPeopleModel::NameColumn, QHeaderView::Stretch);
    const QFontMetrics metrics = m_people->fontMetrics();
    const auto widthOf = [&metrics](const QString& text) { return metrics.horizontalAdvance(text) + 24; };
    header->resizeSection(JournalPeopleModel::BirthDateColumn, widthOf(QStringLiteral("28 September 2000")));
    header->resizeSection(JournalPeopleModel::ReadingsColumn, widthOf(QStringLiteral("Readings")));
    header->resizeSection(
        JournalPeopleModel::LastReadingColumn, widthOf(QStringLiteral("28 September 2026")));
}

QLabel* JournalWindow::buildList()
{
    auto* label = new QLabel(QStringLiteral("Kept &readings, newest first:"), this);
    m_list = new QTableView(this);
    m_list->setObjectName(QStringLiteral("lstReadings"));
    m_list->setAccessibleName(QStringLiteral("Kept readings"));
    m_list->setModel(m_model);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setTabKeyNavigation(false);
    m_list->setAlternatingRowColors(true);
    m_list->setWordWrap(false);
    m_list->verticalHeader()->hide();
    // One height for every row: the view never measures rows it has not read.
    m_list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_list->verticalHeader()->setDefaultSectionSize(m_list->fontMetrics().height() + 8);
    sizeColumns();
    // A new query puts the header back to its defaults.
    connect(m_model, &QAbstractItemModel::modelReset, this, &JournalWindow::sizeColumns);
    label->setBuddy(m_list);
    // Return and a double click open the reading (a single click where the desktop opens items so).
    connect(m_list, &QAbstractItemView::activated, this, &JournalWindow::openSelected);
    // The note being left is saved before showSelected gives the box and m_noteReading to the new
    // row.
    connect(m_list->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (m_selecting)
            return;
        saveNote();
        showSelected();
    });

    // Shown only while the list is empty; showListState gives it its text.
    m_empty = new QLabel(this);
    m_empty->setObjectName(QStringLiteral("lblEmpty"));
    m_empty->setWordWrap(true);
    return label;
}

QLabel* JournalWindow::buildReadingPane()
{
    m_heading = new QLabel(this);
    m_heading->setObjectName(QStringLiteral("lblReading"));
    m_heading->setWordWrap(true);
    m_heading->setFont(verdana(9, true));
    // Room for three lines: the name and birth date, which may wrap, and the Kept line.
    m_heading->setMinimumHeight(3 * m_heading->fontMetrics().height());
    m_heading->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_cards = new JournalSpreadView(this);

    auto* label = new QLabel(QStringLiteral("&Note:"), this);
    m_note = new QPlainTextEdit(this);
    m_note->setObjectName(QStringLiteral("txtNote"));
    m_note->setAccessibleName(QStringLiteral("Note"));
    m_note->setAccessibleDescription(
        QStringLiteral("Your note on the selected reading, saved when you leave it"));
    m_note->setTabChangesFocus(true);
    // Watched so that eventFilter can save the note when the box loses focus.
    m_note->installEventFilter(this);
    label->setBuddy(m_note);

    m_noteCut = new QLabel(this);
    m_noteCut->setObjectName(QStringLiteral("lblNoteCut"));
    m_noteCut->setWordWrap(true);
    m_noteCut->setText(
        QStringLiteral("This note is too long to show whole: only its start is shown. The rest is "
                       "kept unchanged, and the note cannot be edited here."));
    // Shown by showNote only for a note that was cut short.
    m_noteCut->hide();
    return label;
}

void JournalWindow::buildButtons()
{
    m_open = new QPushButton(QStringLiteral("&Open"), this);
    m_open->setObjectName(QStringLiteral("cmdOpen"));
    m_open->setToolTip(QStringLiteral("Shows the reading with the spread it was kept with"));
    connect(m_open, &QPushButton::clicked, this, &JournalWindow::openSelected);
    m_delete = new QPushButton(QStringLiteral("&Delete"), this);
    m_delete->setObjectName(QStringLiteral("cmdDelete"));
    connect(m_delete, &QPushButton::clicked, this, &JournalWindow::deleteSelected);
    m_close = new QPushButton(QStringLiteral("&Close"), this);
    m_close->setObjectName(QStringLiteral("cmdClose"));
    // close() goes through closeEvent, which saves the note.
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);

    // The journal's copies; a note being written is saved first, so that the copy holds it.
    m_export = new QPushButton(QStringLiteral("&Export…"), this);
    m_export->setObjectName(QStringLiteral("cmdExport"));
    m_export->setToolTip(
        QStringLiteral("Writes every reading into a CSV file for spreadsheets, or a JSON file"));
    connect(m_export, &QPushButton::clicked, this, [this] {
        saveNote();
        exportJournalAsked(this, m_journal);
    });
    m_backUp = new QPushButton(QStringLiteral("&Back Up…"), this);
    m_backUp->setObjectName(QStringLiteral("cmdBackUp"));
    m_backUp->setToolTip(QStringLiteral("Writes a whole copy of the journal, which Restore… can put back"));
    connect(m_backUp, &QPushButton::clicked, this, [this] {
        saveNote();
        backUpJournalAsked(this, m_journal);
    });
    m_restore = new QPushButton(QStringLiteral("Res&tore…"), this);
    m_restore->setObjectName(QStringLiteral("cmdRestore"));
    m_restore->setToolTip(
        QStringLiteral("Puts a backup in the journal's place, keeping the journal as it is aside"));
    connect(m_restore, &QPushButton::clicked, this, &JournalWindow::restore);
}

void JournalWindow::addShortcuts()
{
    // Keys beside the mnemonics: Delete in the list, Ctrl+F to the search, Escape closes.
    auto* deleteKey = new QShortcut(QKeySequence(QKeySequence::Delete), m_list);
    deleteKey->setContext(Qt::WidgetShortcut);
    connect(deleteKey, &QShortcut::activated, this, &JournalWindow::deleteSelected);
    auto* findKey = new QShortcut(QKeySequence(QKeySequence::Find), this);
    connect(
        findKey, &QShortcut::activated, m_search, [this] { m_search->setFocus(Qt::ShortcutFocusReason); });
    auto* escapeKey = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escapeKey, &QShortcut::activated, this, &QWidget::close);
}

// The left column takes any width to spare, while the right keeps its preferred width. The list
// and the note take the height to spare in their columns.
void JournalWindow::arrangeLayout(
    QLayout* searchRow, QLabel* peopleLabel, QLabel* listLabel, QLabel* noteLabel)
{
    auto* personButtons = new QHBoxLayout;
    personButtons->addWidget(m_newReading);
    personButtons->addWidget(m_patternsButton);
    personButtons->addStretch(1);
    auto* copyButtons = new QHBoxLayout;
    copyButtons->addWidget(m_export);
    copyButtons->addWidget(m_backUp);
    copyButtons->addWidget(m_restore);
    copyButtons->addStretch(1);
    auto* left = new QVBoxLayout;
    left->addWidget(peopleLabel);
    left->addWidget(m_people);
    left->addLayout(personButtons);
    left->addSpacing(6);
    left->addLayout(searchRow);
    left->addWidget(listLabel);
    left->addWidget(m_list, 1);
    left->addWidget(m_empty);
    left->addLayout(copyButtons);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_open);
    buttons->addWidget(m_delete);
    buttons->addStretch(1);
    buttons->addWidget(m_close);
    auto* right = new QVBoxLayout;
    right->addWidget(m_heading);
    right->addWidget(m_cards, 0, Qt::AlignHCenter);
    right->addSpacing(6);
    right->addWidget(noteLabel);
    right->addWidget(m_note, 1);
    right->addWidget(m_noteCut);
    right->addLayout(buttons);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addSpacing(8);
    layout->addLayout(right, 0);
}

void JournalWindow::sizeColumns()
{
    // Widths from the longest texts a column holds, not measured row by row: a journal of
    // 100,000 readings opens as fast as an empty one. The name takes the rest.
    QHeaderView* header = m_list->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setSectionResizeMode(JournalListModel::NameColumn, QHeaderView::Stretch);
    const QFontMetrics metrics = m_list->fontMetrics();
    const auto widthOf = [&metrics](const QString& text) { return metrics.horizontalAdvance(text) + 24; };
    header->resizeSection(
        JournalListModel::KeptAtColumn, widthOf(QStringLiteral("28 September 2026, 23:59")));
    header->resizeSection(JournalListModel::BirthDateColumn, widthOf(QStringLiteral("28 September 2000")));
    header->resizeSection(JournalListModel::LifePathColumn, widthOf(QStringLiteral("Life Path")));
    header->resizeSection(JournalListModel::DestinyColumn, widthOf(QStringLiteral("Destiny")));
    header->resizeSection(JournalListModel::CardsColumn, widthOf(QStringLiteral("Velmora")));
    // Never so narrow that a column hides behind a scroll bar: room for all, and a name.
    int least = widthOf(QStringLiteral("Bartholomew Smith"));
    for (int column :
        {JournalListModel::KeptAtColumn, JournalListModel::BirthDateColumn, JournalListModel::LifePathColumn,
            JournalListModel::DestinyColumn, JournalListModel::CardsColumn})
        least += header->sectionSize(column);
    m_list->setMinimumWidth(
        least + 2 * m_list->frameWidth() + m_list->verticalScrollBar()->sizeHint().width());
}

// The note is saved first, so that the re-read list sees it. The selection is kept by reading id,
// not by row, because rows move when readings come and go.
void JournalWindow::refresh()
{
    saveNote();
    const qint64 selected = selectedReadingId();
    refreshPeople();
    m_listFailure = m_model->refresh();
    selectReading(selected);
}

// Called after a restore, when the journal is another file: ids from before mean nothing, so the
// note box is let go without saving. The person filter is dropped, and the first row is selected.
void JournalWindow::reload()
{
    m_noteReading = 0;
    (void)m_model->setPerson(std::nullopt);
    refreshPeople();
    m_listFailure = m_model->refresh();
    selectReading(0);
}

// Keeps the person who was chosen if they are still listed, and falls back to row 0 otherwise.
// With no person chosen, row 0 is selected as well.
void JournalWindow::refreshPeople()
{
    const std::optional<JournalPerson> chosen = m_model->person();
    m_choosingPerson = true;
    // A failure shows as the list's own, which reads the same journal.
    (void)m_peopleModel->refresh();
    const std::optional<int> row = chosen ? m_peopleModel->rowOf(*chosen) : std::optional<int>(0);
    m_people->setCurrentIndex(m_peopleModel->index(row.value_or(0), JournalPeopleModel::NameColumn));
    m_people->selectRow(row.value_or(0));
    m_choosingPerson = false;
    // Their last reading gone, everyone's are listed.
    if (chosen && !row)
        m_listFailure = m_model->setPerson(std::nullopt);
    // Runs once, with the row now current, while the handler above was muted.
    showChosenPerson();
}

std::optional<JournalPerson> JournalWindow::chosenPerson() const
{
    return m_model->person();
}

// A person the list does not hold leaves the choice as it is. A row that changes goes through the
// selection handler to showChosenPerson.
void JournalWindow::choosePerson(const std::optional<JournalPerson>& person)
{
    const std::optional<int> row = person ? m_peopleModel->rowOf(*person) : std::optional<int>(0);
    if (!row)
        return;
    m_people->setCurrentIndex(m_peopleModel->index(*row, JournalPeopleModel::NameColumn));
    m_people->selectRow(*row);
}

void JournalWindow::showChosenPerson()
{
    const QModelIndex current = m_people->currentIndex();
    const std::optional<JournalPerson> person
        = current.isValid() ? m_peopleModel->person(current.row()) : std::nullopt;
    // Show takes a whole birth date, and so does a reading for a person.
    m_newReading->setEnabled(person && person->hasBirthDate());
    m_newReading->setToolTip(person && !person->hasBirthDate()
            ? QStringLiteral("The journal holds no whole birth date for this person, which a reading needs")
            : newReadingTip());
    // Nothing more to do when the row matches the current filter, as when refreshPeople keeps the
    // same person, so the list is not re-queried.
    if (person == m_model->person())
        return;
    saveNote();
    // The person's readings, their newest selected; the search stays.
    m_listFailure = m_model->setPerson(person);
    // 0 stands for no reading throughout this window, so the first row of the new list is
    // selected.
    selectReading(0);
}

void JournalWindow::requestNewReading()
{
    // Does nothing while no person is chosen.
    if (const std::optional<JournalPerson> person = m_model->person())
        Q_EMIT newReadingRequested(*person);
}

PatternsWindow* JournalWindow::patternsWindow() const
{
    return m_patterns;
}

void JournalWindow::showPatterns()
{
    saveNote();
    // One Patterns window at a time, opened afresh on the person chosen now.
    if (m_patterns)
        m_patterns->close();
    m_patterns = new PatternsWindow(m_journal, m_model->person(), this);
    m_patterns->show();
    m_patterns->raise();
    m_patterns->activateWindow();
}

// The callback runs before the journal is closed: the Patterns window and the list stop using it,
// and m_noteReading is cleared so that no note is written to a closed file. The window reloads
// only when the journal was closed.
void JournalWindow::restore()
{
    saveNote();
    const bool closed = restoreJournalAsked(this, m_journal, [this] {
        // The lists and the Patterns window let go of the journal before it is closed.
        if (m_patterns)
            m_patterns->close();
        m_noteReading = 0;
        m_model->clear();
    });
    if (closed)
        reload();
}

void JournalWindow::search()
{
    // Stopped here, so that a search called directly is not run again when the timer fires, and so
    // that runPendingSearch sees nothing pending.
    m_searchPause.stop();
    saveNote();
    const qint64 selected = selectedReadingId();
    m_listFailure = m_model->setSearch(m_search->text());
    selectReading(selected);
}

// Runs a search still waiting on the pause at once, for callers that need the list to match the
// box now.
void JournalWindow::runPendingSearch()
{
    if (m_searchPause.isActive())
        search();
}

qint64 JournalWindow::selectedReadingId() const
{
    const QModelIndex current = m_list->currentIndex();
    return current.isValid() ? m_model->readingId(current.row()) : 0;
}

// A failed read (found false) or an id that is not in the list gives row -1, then row 0 when the
// list has rows. For example, id 42 on row 3 gives row 3, and a deleted id gives row 0. With an
// empty list nothing is selected and showSelected clears the pane. The error box comes only after
// the pane and the empty-list text are brought up to date.
void JournalWindow::selectReading(qint64 readingId)
{
    // Found again by its id; a reading the list no longer holds gives way to the first one.
    const Result<std::optional<int>> found = m_model->rowOf(readingId);
    int row = found && found->has_value() ? **found : -1;
    if (row < 0 && m_model->rowCount() > 0)
        row = 0;
    if (row >= 0) {
        // The view hears of the new selection; this window shows it once, below.
        m_selecting = true;
        m_list->setCurrentIndex(m_model->index(row, JournalListModel::NameColumn));
        m_list->selectRow(row);
        m_selecting = false;
    }
    showSelected();
    showListState();
    if (!found) {
        MessageBox::critical(this,
            QStringLiteral("The journal %1 cannot be read.\n%2")
                .arg(shown(m_journal.fileName()), found.reason()));
    }
}

// The text is set even while the label is hidden. A failed query comes first; otherwise the text
// depends on whether a search is in force.
void JournalWindow::showListState()
{
    const bool empty = m_model->rowCount() == 0;
    m_empty->setVisible(empty);
    if (!m_listFailure) {
        m_empty->setText(QStringLiteral("The journal cannot be read: %1").arg(m_listFailure.reason()));
    } else if (m_model->search().isEmpty()) {
        m_empty->setText(
            QStringLiteral("No reading is kept yet. On a reading, File, Keep in Journal (Ctrl+K) "
                           "keeps it here with a note."));
    } else {
        m_empty->setText(QStringLiteral("No kept reading has this name or these words in its note."));
    }
}

// Id 0, or a reading that cannot be read, clears the pane and disables Open, Delete and the note
// box. Delete also stays off on a read-only journal.
void JournalWindow::showSelected()
{
    const qint64 id = selectedReadingId();
    // The note alone is read, and no more of it than the box shows.
    const Result<std::optional<KeptReading>> read
        = id ? m_journal.reading(id, noteShownLimit) : Result<std::optional<KeptReading>>(std::nullopt);
    const std::optional<KeptReading> kept = read ? *read : std::nullopt;
    m_open->setEnabled(bool(kept));
    m_delete->setEnabled(kept && !m_journal.isReadOnly());
    if (!kept) {
        m_noteReading = 0;
        m_heading->setText(
            read ? QString() : QStringLiteral("This reading cannot be read: %1").arg(read.reason()));
        m_cards->clear();
        showNote({}, false);
        m_note->setEnabled(false);
        return;
    }
    // Missing parts leave spaces that trim removes at the ends: day "", month "May" and year
    // "1990" give "May 1990".
    const QString birthDate = QStringList{kept->day, kept->month, kept->year}.join(u' ').trimmed();
    m_heading->setText(
        QStringLiteral("%1, born %2\nKept %3").arg(kept->name, birthDate, keptAtText(kept->keptAt)));
    m_cards->showCards(kept->cards);
    m_note->setEnabled(true);
    showNote(kept->note, kept->noteCut);
    // A note shown cut short is never saved back: that would lose the rest of it.
    m_noteReading = kept->noteCut ? 0 : id;
}

// m_storedNote is what saveNote compares with, so a note left unchanged is never written.
void JournalWindow::showNote(const QString& note, bool cut)
{
    m_storedNote = note;
    m_note->setPlainText(note);
    // A cut note and a read-only journal both leave the box readable but not editable.
    m_note->setReadOnly(cut || m_journal.isReadOnly());
    m_noteCut->setVisible(cut);
}

// Writes only when a reading is held and the text differs from what was shown or last saved. A
// failed write leaves m_storedNote as it was, so the next call tries again.
void JournalWindow::saveNote()
{
    if (!m_noteReading || m_note->toPlainText() == m_storedNote)
        return;
    const Result<void> saved = m_journal.setNote(m_noteReading, m_note->toPlainText());
    if (!saved) {
        // The text stays in the box, to be saved again when the user leaves it next.
        MessageBox::critical(this,
            QStringLiteral("The note could not be saved in the journal %1.\n%2")
                .arg(shown(m_journal.fileName()), saved.reason()));
        return;
    }
    m_storedNote = m_note->toPlainText();
}

// After focus leaves the note while a search is in force, the list is queried again: the edited
// note may now match, or no longer match. The event is passed on, not consumed.
bool JournalWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_note && event->type() == QEvent::FocusOut) {
        saveNote();
        // A search over notes may see the reading differently now.
        if (!m_model->search().isEmpty())
            refresh();
    }
    return QWidget::eventFilter(watched, event);
}

void JournalWindow::closeEvent(QCloseEvent* event)
{
    saveNote();
    event->accept();
}

void JournalWindow::openSelected()
{
    const qint64 id = selectedReadingId();
    if (!id)
        return;
    // The note is saved before whoever handles the signal reads the reading.
    saveNote();
    Q_EMIT openRequested(id);
}

// The reading is read with a note limit of 0, for its name and date in the question only. No
// selection returns quietly, and a failed read reports why.
void JournalWindow::deleteSelected()
{
    const qint64 id = selectedReadingId();
    const Result<std::optional<KeptReading>> kept
        = id ? m_journal.reading(id, 0) : Result<std::optional<KeptReading>>(std::nullopt);
    if (!kept) {
        MessageBox::critical(this,
            QStringLiteral("The journal %1 cannot be read.\n%2")
                .arg(shown(m_journal.fileName()), kept.reason()));
        return;
    }
    if (!kept->has_value())
        return;
    const KeptReading& reading = **kept;
    if (!MessageBox::askYesNo(this,
            QStringLiteral("Delete the reading of %1, kept %2, from the journal? Its cards and its note go "
                           "with it.")
                .arg(reading.name, keptAtText(reading.keptAt))))
        return;
    const Result<void> removed = m_journal.remove(id);
    if (!removed) {
        MessageBox::critical(this,
            QStringLiteral("The reading could not be deleted from the journal %1.\n%2")
                .arg(shown(m_journal.fileName()), removed.reason()));
        return;
    }
    // What the note box held goes with the reading; the next reading in the list takes its place.
    const int row = m_list->currentIndex().row();
    // Cleared so that the saves inside the refresh do not write the note of the deleted reading.
    m_noteReading = 0;
    refreshPeople();
    m_listFailure = m_model->refresh();
    // The model may hold fewer rows than the old row number after a refresh. For example, with row
    // 150 and 100 rows held, more are fetched until there are 151 rows or no more to fetch.
    while (m_model->rowCount() <= row && m_model->canFetchMore())
        m_model->fetchMore();
    // With the last row deleted, qMin moves the selection up one: row 9 of what are now 9 rows
    // selects row 8.
    selectReading(m_model->readingId(qMin(row, m_model->rowCount() - 1)));
}

} // namespace velmora
