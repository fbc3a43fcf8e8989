#include "ui/journal/JournalWindow.h"

#include "journal/JournalListModel.h"
#include "journal/JournalStore.h"
#include "platform/AppInfo.h"
#include "ui/journal/JournalSpreadView.h"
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

QString shown(const QString& fileName)
{
    return QDir::toNativeSeparators(fileName);
}

} // namespace

JournalWindow::JournalWindow(JournalStore& journal, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_journal(journal)
{
    setObjectName(QStringLiteral("frmJournal"));
    setWindowTitle(appTitle() + QStringLiteral(" Journal"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(verdana(8.25));
    m_model = new JournalListModel(journal, this);
    QLayout* searchRow = buildSearchRow();
    QLabel* listLabel = buildList();
    QLabel* noteLabel = buildReadingPane();
    buildButtons();
    addShortcuts();
    arrangeLayout(searchRow, listLabel, noteLabel);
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
    connect(m_search, &QLineEdit::textChanged, &m_searchPause, qOverload<>(&QTimer::start));

    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(m_search, 1);
    return row;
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
    connect(m_list->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (m_selecting)
            return;
        saveNote();
        showSelected();
    });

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
    m_note->installEventFilter(this);
    label->setBuddy(m_note);

    m_noteCut = new QLabel(this);
    m_noteCut->setObjectName(QStringLiteral("lblNoteCut"));
    m_noteCut->setWordWrap(true);
    m_noteCut->setText(
        QStringLiteral("This note is too long to show whole: only its start is shown. The rest is "
                       "kept unchanged, and the note cannot be edited here."));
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
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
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

void JournalWindow::arrangeLayout(QLayout* searchRow, QLabel* listLabel, QLabel* noteLabel)
{
    auto* left = new QVBoxLayout;
    left->addLayout(searchRow);
    left->addWidget(listLabel);
    left->addWidget(m_list, 1);
    left->addWidget(m_empty);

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

void JournalWindow::refresh()
{
    saveNote();
    const qint64 selected = selectedReadingId();
    m_listFailure = m_model->refresh();
    selectReading(selected);
}

void JournalWindow::reload()
{
    m_noteReading = 0;
    m_listFailure = m_model->refresh();
    selectReading(0);
}

void JournalWindow::search()
{
    m_searchPause.stop();
    saveNote();
    const qint64 selected = selectedReadingId();
    m_listFailure = m_model->setSearch(m_search->text());
    selectReading(selected);
}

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
    const QString birthDate = QStringList{kept->day, kept->month, kept->year}.join(u' ').trimmed();
    m_heading->setText(
        QStringLiteral("%1, born %2\nKept %3").arg(kept->name, birthDate, keptAtText(kept->keptAt)));
    m_cards->showCards(kept->cards);
    m_note->setEnabled(true);
    showNote(kept->note, kept->noteCut);
    // A note shown cut short is never saved back: that would lose the rest of it.
    m_noteReading = kept->noteCut ? 0 : id;
}

void JournalWindow::showNote(const QString& note, bool cut)
{
    m_storedNote = note;
    m_note->setPlainText(note);
    m_note->setReadOnly(cut || m_journal.isReadOnly());
    m_noteCut->setVisible(cut);
}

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
    saveNote();
    Q_EMIT openRequested(id);
}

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
    m_noteReading = 0;
    m_listFailure = m_model->refresh();
    while (m_model->rowCount() <= row && m_model->canFetchMore())
        m_model->fetchMore();
    selectReading(m_model->readingId(qMin(row, m_model->rowCount() - 1)));
}

} // namespace velmora
