/*
 * Shows one artist's titles from the catalogue in a sortable, read-only grid. The opener sets a
 * tag before exec; showEvent then runs activate, which parses the tag, queries the tracks, fills
 * the model and selects the requested title. A checkbox writes the artist's selected flag back to
 * the catalogue. An optional similar-title panel, filled by FillDuplicatePanel, copies its title
 * or album into line edits of the opener found by object name.
 */
#include "gui/catalogue/Tracklist.h"

#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueGenre.h"
#include "catalogue/CatalogueText.h"
#include "catalogue/CatalogueTexts.h"
#include "catalogue/TrackQuery.h"
#include "core/CoreTexts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// Column order of the model. The first four values also index the fields array in headerClicked,
// and IdColumn holds the hidden title id.
enum Column
{
    AlbumColumn,
    TitelColumn,
    JahrColumn,
    GenreColumn,
    IdColumn
};

// Every cell is read-only; the grid's NoEditTriggers blocks editing as well.
QStandardItem* cell(const QString& text)
{
    auto* item = new QStandardItem(text);
    item->setEditable(false);
    return item;
}
} // namespace

// The opener is both the Qt parent and the widget whose line edits copyTo fills. The window flags
// give a fixed-size dialog with only a title bar and a close button.
Tracklist::Tracklist(QWidget* opener)
    : QDialog(opener,
        Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_opener(opener)
{
    setObjectName(QStringLiteral("Tracklist"));
    setModal(true);

    // Five columns in the order of Column; the year header stays empty here and is set in
    // activate.
    m_model = new QStandardItemModel(0, 5, this);
    m_model->setHorizontalHeaderLabels({QStringLiteral("Album"), CatalogueTexts::titleColumn(), QString(),
        QStringLiteral("Genre"), QStringLiteral("id")});
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("TrackDataGrid"));
    m_grid->setModel(m_model);
    // The id column stays in the model for selectId and selectedId but is not shown.
    m_grid->setColumnHidden(IdColumn, true);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setSectionsClickable(true);
    m_grid->setMinimumWidth(560);

    m_picCmd = new QWidget(this);
    m_picCmd->setObjectName(QStringLiteral("PicCmd"));
    m_check1 = new QCheckBox(m_picCmd);
    m_check1->setObjectName(QStringLiteral("Check1"));
    m_lblFiles = new QLabel(m_picCmd);
    m_lblFiles->setObjectName(QStringLiteral("lblFiles"));
    m_picDup = new QWidget(m_picCmd);
    m_picDup->setObjectName(QStringLiteral("PicDup"));
    m_lblDup = new QLabel(m_picDup);
    m_lblDup->setObjectName(QStringLiteral("LblDup"));
    m_lblTitel = new QLabel(m_picDup);
    m_lblTitel->setObjectName(QStringLiteral("LblTitel"));
    m_txtTitel = new QLineEdit(m_picDup);
    m_txtTitel->setObjectName(QStringLiteral("txtTitel"));
    m_txtTitel->setReadOnly(true);
    m_cmdTitel = new QPushButton(QStringLiteral("↵"), m_picDup);
    m_cmdTitel->setObjectName(QStringLiteral("CmdTitel"));
    m_lblAlbum = new QLabel(m_picDup);
    m_lblAlbum->setObjectName(QStringLiteral("LblAlbum"));
    m_txtAlbum = new QLineEdit(m_picDup);
    m_txtAlbum->setObjectName(QStringLiteral("txtAlbum"));
    m_txtAlbum->setReadOnly(true);
    m_cmdAlbum = new QPushButton(QStringLiteral("↵"), m_picDup);
    m_cmdAlbum->setObjectName(QStringLiteral("CmdAlbum"));
    m_cmdExit = new QPushButton(QStringLiteral("OK"), m_picCmd);
    m_cmdExit->setObjectName(QStringLiteral("CmdExit"));

    auto* dup = new QGridLayout(m_picDup);
    dup->setContentsMargins(0, 0, 0, 0);
    dup->addWidget(m_lblDup, 0, 0, 1, 3);
    dup->addWidget(m_lblTitel, 1, 0);
    dup->addWidget(m_txtTitel, 1, 1);
    dup->addWidget(m_cmdTitel, 1, 2);
    dup->addWidget(m_lblAlbum, 2, 0);
    dup->addWidget(m_txtAlbum, 2, 1);
    dup->addWidget(m_cmdAlbum, 2, 2);
    auto* cmd = new QVBoxLayout(m_picCmd);
    cmd->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    row->addWidget(m_check1);
    row->addStretch();
    row->addWidget(m_lblFiles);
    cmd->addLayout(row);
    cmd->addWidget(m_picDup);
    auto* exitRow = new QHBoxLayout;
    exitRow->addStretch();
    exitRow->addWidget(m_cmdExit);
    cmd->addLayout(exitRow);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_grid);
    layout->addWidget(m_picCmd);
    // The similar-title panel starts hidden. It stays visible only if FillDuplicatePanel received
    // a title or album and the tag ends in 'A' or 'W'.
    m_picDup->hide();

    connect(m_grid->horizontalHeader(), &QHeaderView::sectionClicked, this, &Tracklist::headerClicked);
    connect(m_check1, &QCheckBox::toggled, this, &Tracklist::checkChanged);
    // The names given are those of line edits expected in the opener; copyTo does nothing when no
    // line edit has that name.
    connect(m_cmdTitel, &QPushButton::clicked, this,
        [this] { copyTo(QStringLiteral("txTitel"), m_txtTitel->text()); });
    connect(m_cmdAlbum, &QPushButton::clicked, this,
        [this] { copyTo(QStringLiteral("txAlbum"), m_txtAlbum->text()); });
    connect(m_cmdExit, &QPushButton::clicked, this, &QDialog::accept);
}

// An empty title and album hide the panel. Otherwise each half is enabled only when its own text
// is non-empty, so a title without an album leaves the album row shown but disabled.
void Tracklist::FillDuplicatePanel(const QString& titel, const QString& album)
{
    if (titel.isEmpty() && album.isEmpty()) {
        m_picDup->hide();
        return;
    }
    m_txtTitel->setText(UnescapeCatalogueText(titel));
    for (QWidget* w : {static_cast<QWidget*>(m_lblTitel), static_cast<QWidget*>(m_txtTitel),
             static_cast<QWidget*>(m_cmdTitel)})
        w->setEnabled(!titel.isEmpty());
    m_txtAlbum->setText(album);
    for (QWidget* w : {static_cast<QWidget*>(m_lblAlbum), static_cast<QWidget*>(m_txtAlbum),
             static_cast<QWidget*>(m_cmdAlbum)})
        w->setEnabled(!album.isEmpty());
    m_picDup->show();
}

// Loading happens on every show, after the base class has run, so the tag set before exec is the
// one used.
void Tracklist::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    activate();
}

// Parses m_tag, loads the artist's tracks and fills the grid, then applies the default sort and
// selection.
void Tracklist::activate()
{
    // The Tag: number, optionally ";" and a title id, then the opener's letter.
    QString tag = m_tag;
    const QChar letter = tag.isEmpty() ? QChar() : tag.back();
    // For example, "42;7L" gives letter 'L', tag "42;7", artist 42 and title 7. "42" ends in a
    // digit, so nothing is chopped and the title id becomes -1.
    if (!tag.isEmpty() && letter.isLetter())
        tag.chop(1);
    const QStringList parts = tag.split(QLatin1Char(';'));
    m_artistId = parts.value(0).toInt();
    m_selectId = parts.size() > 1 && !parts.at(1).isEmpty() ? parts.at(1).toInt() : -1;
    // Any other letter, or no letter at all, hides the similar-title panel.
    if (letter != QLatin1Char('A') && letter != QLatin1Char('W'))
        m_picDup->hide();

    QVector<TrackRow> rows;
    QString error;
    if (!TrackQuery().byArtist(m_artistId, &rows, &error)) {
        QMessageBox::critical(this, CoreTexts::programName(), error);
        return;
    }
    // The window title, the checkbox and m_selected come from the first row; with no rows they
    // keep their previous values. The QSignalBlocker stops checkChanged from writing the loaded
    // value back.
    if (!rows.isEmpty()) {
        setWindowTitle(UnescapeCatalogueText(rows.first().interpret));
        m_selected = rows.first().selected;
        const QSignalBlocker block(m_check1);
        m_check1->setChecked(m_selected);
    }
    m_model->setHeaderData(JahrColumn, Qt::Horizontal, CatalogueTexts::trackListYear());
    m_check1->setText(CatalogueTexts::trackListFavorite());
    m_lblDup->setText(CatalogueTexts::trackListSimilar());
    m_lblTitel->setText(CatalogueTexts::trackListTitle());
    m_lblAlbum->setText(CatalogueTexts::trackListAlbum());

    // Old rows are removed first, so a repeated show does not append duplicates.
    m_model->removeRows(0, m_model->rowCount());
    for (const TrackRow& row : rows) {
        auto* id = cell(QString());
        // The id is stored as a number rather than text, so it compares and reads back as an int.
        id->setData(row.id, Qt::DisplayRole);
        m_model->appendRow({cell(row.album), cell(UnescapeCatalogueText(row.titel)), cell(row.jahr),
            cell(CatalogueGenre::displayName(row.genre)), id});
    }
    m_grid->resizeColumnsToContents();
    const int n = m_model->rowCount();
    // With zero tracks the count label is left empty.
    m_lblFiles->setText(n == 0 ? QString() : n == 1 ? CatalogueTexts::oneTrack() : CatalogueTexts::tracks(n));

    // "Album, Titel ASC": by title, then (stable) by album.
    m_sort = QStringLiteral("Album");
    m_model->sort(TitelColumn, Qt::AscendingOrder);
    m_model->sort(AlbumColumn, Qt::AscendingOrder);
    selectId(m_selectId);
}

// Sorts by the clicked column and records the choice in m_sort as the field name plus " ASC" or "
// DESC", keeping the selected title where possible.
void Tracklist::headerClicked(int column)
{
    static const char* const fields[] = {"Album", "Titel", "Jahr", "Genre"};
    // Clicks on the hidden id column, or on any column past Genre, are ignored.
    if (column < 0 || column > GenreColumn)
        return;
    const QString field = QString::fromLatin1(fields[column]);
    // Only Album and Titel change direction on a second click; Jahr and Genre always sort ascending.
    Qt::SortOrder order = Qt::AscendingOrder;
    if (m_sort.startsWith(field) && (column == AlbumColumn || column == TitelColumn)
        && !m_sort.endsWith(QLatin1String("DESC")))
        order = Qt::DescendingOrder;
    m_sort = field + (order == Qt::AscendingOrder ? QStringLiteral(" ASC") : QStringLiteral(" DESC"));
    // The selected id is read before sorting and selected again afterwards, because the rows move.
    // With nothing selected, the title id from the tag is tried, and failing that, row 0.
    const int keep = selectedId();
    m_model->sort(column, order);
    selectId(keep > 0 ? keep : m_selectId);
    if (selectedId() == 0 && m_model->rowCount() > 0)
        m_grid->selectRow(0);
}

void Tracklist::checkChanged(bool checked)
{
    // Nothing is written when the box already matches the stored flag.
    if (checked == m_selected)
        return;
    QString error;
    // On failure, the checkbox is reset under a signal blocker so that the reset is not written as
    // well.
    if (!Catalogue().setArtistSelected(m_artistId, checked, &error)) {
        QMessageBox::critical(this, CoreTexts::programName(), error);
        const QSignalBlocker block(m_check1);
        m_check1->setChecked(m_selected);
        return;
    }
    m_selected = checked;
    emit catalogueChanged();
}

// Clears the selection and selects the first row whose hidden id equals id; with no match, for
// example -1, nothing stays selected.
void Tracklist::selectId(int id)
{
    m_grid->clearSelection();
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (m_model->item(row, IdColumn)->data(Qt::DisplayRole).toInt() == id) {
            m_grid->selectRow(row);
            return;
        }
    }
}

// Returns 0 when no row is selected, which headerClicked treats as no selection.
int Tracklist::selectedId() const
{
    const QModelIndexList rows = m_grid->selectionModel()->selectedRows(IdColumn);
    return rows.isEmpty() ? 0 : rows.first().data().toInt();
}

// Does nothing without an opener, or when no line edit with that object name exists among the
// opener's descendants.
void Tracklist::copyTo(const QString& controlName, const QString& text)
{
    if (!m_opener)
        return;
    if (auto* box = m_opener->findChild<QLineEdit*>(controlName))
        box->setText(text);
}
