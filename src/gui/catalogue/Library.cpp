/*
 * Builds the library dialog with three parts: a scan section that hands a folder to a
 * LibraryScanJob and shows its progress, counts and skipped files; an artist list whose checkboxes
 * mirror each artist's selected flag in the catalogue; and a keep-automatically option stored in
 * settings. Actions that change the catalogue reload the list through RefreshArtistList, and most
 * of them emit catalogueChanged. While m_scanning is set, the start button cancels the scan, the
 * other scan controls are disabled and the window refuses to close; scanEnded clears that state.
 * Selecting all, selecting none and cleaning up first offer to export the favourites through
 * ExportFavorites. Closing runs finish once, which stores the folder settings and reports whether
 * any artist is selected.
 */
#include "gui/catalogue/Library.h"

#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueText.h"
#include "catalogue/CatalogueTexts.h"
#include "catalogue/Favorites.h"
#include "catalogue/LibraryScan.h"
#include "catalogue/LibraryScanJob.h"
#include "core/CoreTexts.h"
#include "core/Settings.h"
#include "core/SettingsKeys.h"
#include "gui/catalogue/DuplicateList.h"
#include "gui/catalogue/Tracklist.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
using Caption = CatalogueTexts::LibraryCaption;

// Keeps the many caption lookups in the constructor short; it only forwards to CatalogueTexts.
QString caption(Caption item)
{
    return CatalogueTexts::libraryCaption(item);
}

// The widgets are brought up to date every so many entries, not after each of 100,000.
constexpr int ShowEvery = 32;
} // namespace

// Builds three group boxes (scan, artists, keep-automatically) and the OK row, and wires every
// button. It calls load() last, so the restored settings and the artist list land in widgets that
// are already connected.
Library::Library(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Library"));
    setModal(true);

    auto* frame1 = new QGroupBox(this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    m_dir1 = new QLineEdit(frame1);
    m_dir1->setObjectName(QStringLiteral("Dir1"));
    m_cmdBrowse = new QPushButton(QStringLiteral("…"), frame1);
    m_cmdBrowse->setObjectName(QStringLiteral("Drive1"));
    m_cmdRefr = new QPushButton(frame1);
    m_cmdRefr->setObjectName(QStringLiteral("CmdRefr"));
    m_check1 = new QCheckBox(frame1);
    m_check1->setObjectName(QStringLiteral("Check1"));
    m_cmdStart = new QPushButton(frame1);
    m_cmdStart->setObjectName(QStringLiteral("CmdStart"));
    m_lblResult = new QLabel(frame1);
    m_lblResult->setObjectName(QStringLiteral("LblResult"));
    m_lblResult->setWordWrap(true);
    m_progress = new QProgressBar(frame1);
    m_progress->setObjectName(QStringLiteral("ScanProgress"));
    // A range of 0..1 at value 0 is the idle state. startScan switches the bar to 0..0 (busy),
    // scanListed sets the real count, and scanEnded puts it back to 0..1 at value 1.
    m_progress->setRange(0, 1);
    m_progress->setValue(0);
    m_progress->setTextVisible(false);
    m_lstSkipped = new QTreeWidget(frame1);
    m_lstSkipped->setObjectName(QStringLiteral("LstSkipped"));
    m_lstSkipped->setHeaderLabels(
        {CatalogueTexts::skippedFileColumn(), CatalogueTexts::skippedReasonColumn()});
    m_lstSkipped->setRootIsDecorated(false);
    m_lstSkipped->setUniformRowHeights(true);
    // Stays hidden until fileSkipped adds the first row; startScan empties it and hides it again.
    m_lstSkipped->setVisible(false);
    auto* f1 = new QGridLayout(frame1);
    f1->addWidget(m_dir1, 0, 0, 1, 2);
    f1->addWidget(m_cmdBrowse, 0, 2);
    f1->addWidget(m_cmdRefr, 0, 3);
    f1->addWidget(m_check1, 1, 0, 1, 2);
    f1->addWidget(m_cmdStart, 1, 2, 1, 2);
    f1->addWidget(m_progress, 2, 0, 1, 4);
    f1->addWidget(m_lblResult, 3, 0, 1, 4);
    f1->addWidget(m_lstSkipped, 4, 0, 1, 4);

    auto* frame2 = new QGroupBox(this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    auto* label1 = new QLabel(caption(Caption::Favorites), frame2);
    label1->setObjectName(QStringLiteral("Label1"));
    auto* label3 = new QLabel(caption(Caption::NewArtist), frame2);
    label3->setObjectName(QStringLiteral("Label3"));
    m_list = new QListWidget(frame2);
    m_list->setObjectName(QStringLiteral("List1"));
    m_lblNew = new QLineEdit(frame2);
    m_lblNew->setObjectName(QStringLiteral("LblNew"));
    m_cmdAdd = new QPushButton(QStringLiteral("+"), frame2);
    m_cmdAdd->setObjectName(QStringLiteral("CmdAdd"));
    m_cmdAdd->setToolTip(caption(Caption::AddArtist));
    // Stays disabled until the new-artist box holds text; the textChanged handler keeps it in
    // step.
    m_cmdAdd->setEnabled(false);
    m_cmdSelAll = new QPushButton(caption(Caption::SelectAll), frame2);
    m_cmdSelAll->setObjectName(QStringLiteral("CmdSelAll"));
    m_cmdDesel = new QPushButton(caption(Caption::SelectNone), frame2);
    m_cmdDesel->setObjectName(QStringLiteral("CmdDesel"));
    m_cmdDel = new QPushButton(caption(Caption::CleanUp), frame2);
    m_cmdDel->setObjectName(QStringLiteral("CmdDel"));
    m_cmdFiles = new QPushButton(QStringLiteral("♫"), frame2);
    m_cmdFiles->setObjectName(QStringLiteral("CmdFiles"));
    m_cmdFiles->setToolTip(CatalogueTexts::showArtistTracks());
    m_cmdStore = new QPushButton(caption(Caption::StoreSelection), frame2);
    m_cmdStore->setObjectName(QStringLiteral("CmdStore"));
    m_cmdRestore = new QPushButton(caption(Caption::LoadSelection), frame2);
    m_cmdRestore->setObjectName(QStringLiteral("CmdRestore"));
    m_cmdDupl = new QPushButton(CatalogueTexts::showDuplicates(), frame2);
    m_cmdDupl->setObjectName(QStringLiteral("CmdDupl"));
    m_cmdDupl->setToolTip(CatalogueTexts::showDuplicatesTip());
    auto* f2 = new QGridLayout(frame2);
    f2->addWidget(label1, 0, 0, 1, 3);
    f2->addWidget(m_list, 1, 0, 7, 2);
    f2->addWidget(m_cmdFiles, 1, 2);
    f2->addWidget(m_cmdSelAll, 2, 2);
    f2->addWidget(m_cmdDesel, 3, 2);
    f2->addWidget(m_cmdStore, 4, 2);
    f2->addWidget(m_cmdRestore, 5, 2);
    f2->addWidget(m_cmdDupl, 6, 2);
    f2->addWidget(m_cmdDel, 7, 2);
    f2->addWidget(label3, 8, 0);
    f2->addWidget(m_lblNew, 8, 1);
    f2->addWidget(m_cmdAdd, 8, 2);

    auto* frame3 = new QGroupBox(caption(Caption::KeepAutomatically), this);
    frame3->setObjectName(QStringLiteral("Frame3"));
    m_optSelTrack = new QButtonGroup(this);
    auto* f3 = new QVBoxLayout(frame3);
    const Caption optionCaptions[]
        = {Caption::AllTracksOfSelected, Caption::NewTracksOfSelected, Caption::AllNewTracks};
    // The loop index is also the button id, so ids 0, 1 and 2 follow the order of optionCaptions
    // and match the number stored under Mp3LibSelTrack.
    for (int n = 0; n < 3; ++n) {
        auto* option = new QRadioButton(caption(optionCaptions[n]), frame3);
        option->setObjectName(QStringLiteral("optSelTrack(%1)").arg(n));
        m_optSelTrack->addButton(option, n);
        f3->addWidget(option);
    }

    m_cmdEnd = new QPushButton(QStringLiteral("OK"), this);
    m_cmdEnd->setObjectName(QStringLiteral("CmdEnd"));
    auto* end = new QHBoxLayout;
    end->addStretch();
    end->addWidget(m_cmdEnd);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame1);
    layout->addWidget(frame2, 1);
    layout->addWidget(frame3);
    layout->addLayout(end);

    setWindowTitle(caption(Caption::WindowTitle));
    frame1->setTitle(caption(Caption::ReadCollection));
    frame2->setTitle(caption(Caption::Artists));
    m_cmdRefr->setText(caption(Caption::Refresh));
    m_check1->setText(caption(Caption::Subfolders));
    m_cmdStart->setText(caption(Caption::StartScan));

    connect(m_cmdBrowse, &QPushButton::clicked, this, &Library::chooseFolder);
    connect(m_cmdRefr, &QPushButton::clicked, this, &Library::refreshFolder);
    connect(m_cmdStart, &QPushButton::clicked, this, &Library::startScan);
    connect(m_list, &QListWidget::itemChanged, this, &Library::listItemChanged);
    // A row of -1 means nothing is current, for example after the list was cleared, so the files
    // button is disabled then.
    connect(
        m_list, &QListWidget::currentRowChanged, this, [this](int row) { m_cmdFiles->setEnabled(row >= 0); });
    connect(m_lblNew, &QLineEdit::textChanged, this,
        [this](const QString& text) { m_cmdAdd->setEnabled(!text.isEmpty()); });
    connect(m_cmdAdd, &QPushButton::clicked, this, &Library::addArtist);
    connect(m_cmdSelAll, &QPushButton::clicked, this, [this] { setAll(true); });
    connect(m_cmdDesel, &QPushButton::clicked, this, [this] { setAll(false); });
    connect(m_cmdDel, &QPushButton::clicked, this, &Library::cleanUp);
    connect(m_cmdFiles, &QPushButton::clicked, this, &Library::showFiles);
    connect(m_cmdDupl, &QPushButton::clicked, this, &Library::showDuplicates);
    connect(m_cmdStore, &QPushButton::clicked, this, &Library::store);
    connect(m_cmdRestore, &QPushButton::clicked, this, &Library::restore);
    // idClicked fires only on user clicks, not on setChecked, so load() restoring the option does
    // not write the setting back.
    connect(m_optSelTrack, &QButtonGroup::idClicked, this, [](int n) {
        Settings::write(SettingsKeys::Local, SettingsKeys::Mp3LibSelTrack, QString::number(n));
    });
    connect(m_cmdEnd, &QPushButton::clicked, this, &Library::close);

    // The folder is passed later to start(); this one job object serves every scan.
    m_job = new LibraryScanJob(QString(), this);
    connect(m_job, &LibraryScanJob::scanListed, this, [this](int entries) {
        // Keeps the maximum at least 1, because a range of 0..0 would leave the bar in its busy
        // animation; a tree with 0 entries becomes 0..1.
        m_progress->setRange(0, std::max(entries, 1));
        m_progress->setValue(0);
    });
    connect(m_job, &LibraryScanJob::scanProgress, this, &Library::scanProgress);
    connect(m_job, &LibraryScanJob::fileSkipped, this, &Library::fileSkipped);
    connect(m_job, &LibraryScanJob::scanFinished, this, &Library::scanEnded);

    load();
}

QRadioButton* Library::optSelTrack(int n) const
{
    return qobject_cast<QRadioButton*>(m_optSelTrack->button(n));
}

// Restores the scan folder, the subfolder flag and the keep option from settings, then fills the
// artist list.
void Library::load()
{
    const QString subdir = Settings::read(SettingsKeys::Local, SettingsKeys::Mp3LibSubdir);
    // The folder is restored only when the subfolder setting exists, and then only if
    // LibraryScan::folderReady accepts it; otherwise Dir1 stays empty.
    if (!subdir.isEmpty()) {
        m_check1->setChecked(subdir.toInt() != 0);
        const QString folder = Settings::read(SettingsKeys::Local, SettingsKeys::Mp3Library);
        if (LibraryScan::folderReady(folder))
            m_dir1->setText(folder);
    }
    bool ok = false;
    const int option = Settings::read(SettingsKeys::Local, SettingsKeys::Mp3LibSelTrack).toInt(&ok);
    // Falls back to option 1 when the setting is missing, is not a number or lies outside 0..2.
    // For example, "7" and "" both check the second button.
    if (QAbstractButton* button = m_optSelTrack->button(ok && option >= 0 && option <= 2 ? option : 1))
        button->setChecked(true);
    // Restore is offered only once a favourites file exists at the default path.
    m_cmdRestore->setEnabled(QFile::exists(Favorites::defaultPath()));
    RefreshArtistList();
}

void Library::chooseFolder()
{
    const QString folder
        = QFileDialog::getExistingDirectory(this, caption(Caption::ReadCollection), m_dir1->text());
    if (!folder.isEmpty())
        m_dir1->setText(QDir::toNativeSeparators(folder));
}

// Only checks the folder and reports when it is not ready; nothing else changes.
void Library::refreshFolder()
{
    if (!LibraryScan::folderReady(m_dir1->text()))
        QMessageBox::information(this, CoreTexts::programName(), CatalogueTexts::folderNotReady());
}

// Writes the folder and the subfolder flag as "1" or "0"; the drive key is always written as "0".
void Library::storeSettings()
{
    Settings::write(SettingsKeys::Local, SettingsKeys::Mp3LibDrive, QStringLiteral("0"));
    Settings::write(SettingsKeys::Local, SettingsKeys::Mp3Library, m_dir1->text());
    Settings::write(SettingsKeys::Local, SettingsKeys::Mp3LibSubdir,
        m_check1->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

// Has two roles: it cancels a running scan, or it checks the folder, stores the settings and
// starts the job.
void Library::startScan()
{
    if (m_scanning) {
        // The start button is the cancel button while a scan runs.
        m_job->cancel();
        // Cancelling resets no state here; scanEnded does that once the job reports the end.
        return;
    }
    const QString folder = m_dir1->text();
    if (!LibraryScan::folderReady(folder)) {
        QMessageBox::information(this, CoreTexts::programName(), CatalogueTexts::folderNotReady());
        return;
    }
    // Settings are stored before the job starts, so the folder is kept even if the scan fails
    // later.
    storeSettings();
    m_lblResult->clear();
    m_lstSkipped->clear();
    m_lstSkipped->setVisible(false);
    QString error;
    // When start fails, m_scanning stays false and the controls stay enabled, so the user can try
    // again.
    if (!m_job->start(folder, m_check1->isChecked(), &error)) {
        showError(error);
        return;
    }
    m_scanning = true;
    m_cmdStart->setText(CatalogueTexts::cancelScan());
    setScanControlsEnabled(false);
    // Busy until the tree is listed and the count is known.
    m_progress->setRange(0, 0);
}

// Restore and Add are not simply switched on: they keep the extra conditions that load() and the
// textChanged handler apply. Ending a scan therefore cannot enable Restore without a favourites
// file, or Add with an empty name.
void Library::setScanControlsEnabled(bool enabled)
{
    for (QWidget* w : std::initializer_list<QWidget*>{m_dir1, m_cmdBrowse, m_cmdRefr, m_check1, m_cmdEnd,
             m_cmdDel, m_cmdSelAll, m_cmdDesel, m_cmdDupl})
        w->setEnabled(enabled);
    m_cmdRestore->setEnabled(enabled && QFile::exists(Favorites::defaultPath()));
    m_cmdAdd->setEnabled(enabled && !m_lblNew->text().isEmpty());
}

// Throttles updates. With ShowEvery at 32, entries 32, 64 and 96 refresh the widgets and entries
// 33 to 63 do not. The one exception is the entry that equals the bar's maximum, which always
// refreshes.
void Library::scanProgress(int entriesDone, int filesSeen, int titlesAdded)
{
    if (entriesDone % ShowEvery != 0 && entriesDone != m_progress->maximum())
        return;
    // While the bar is busy (maximum 0, before scanListed), only the label is updated; std::min
    // keeps the value inside the range.
    if (m_progress->maximum() > 0)
        m_progress->setValue(std::min(entriesDone, m_progress->maximum()));
    if (filesSeen > 0)
        m_lblResult->setText(CatalogueTexts::scanCounts(filesSeen, titlesAdded));
}

// Runs for each file the job reports as skipped. The full path is also the tooltip, since the
// column may be narrower than the path.
void Library::fileSkipped(const QString& path, const QString& reason)
{
    auto* item = new QTreeWidgetItem(m_lstSkipped, {QDir::toNativeSeparators(path), reason});
    item->setToolTip(0, item->text(0));
    item->setToolTip(1, reason);
    m_lstSkipped->setVisible(true);
}

// Runs once per scan, whether it completed, was cancelled or failed. ok and error describe a
// failure, while the counts come from the job's result.
void Library::scanEnded(bool ok, const QString& error)
{
    const LibraryScan::Result& result = m_job->result();
    // Puts the bar back to its idle range and shows it full.
    m_progress->setRange(0, 1);
    m_progress->setValue(1);
    m_scanning = false;
    m_cmdStart->setText(caption(Caption::StartScan));
    setScanControlsEnabled(true);
    if (result.filesSeen == 0)
        m_lblResult->setText(CatalogueTexts::noTracksFound());
    else
        m_lblResult->setText(CatalogueTexts::scanCounts(result.filesSeen, result.titlesAdded));
    // When files were skipped, their count goes on a second line of the result label. The columns
    // are sized once here rather than on each added row.
    if (!result.skipped.isEmpty()) {
        m_lblResult->setText(m_lblResult->text() + QLatin1Char('\n')
            + CatalogueTexts::skippedCount(int(result.skipped.size())));
        m_lstSkipped->header()->resizeSections(QHeaderView::ResizeToContents);
    }
    if (!ok)
        showError(error);
    // Even a cancelled or failed scan may have added artists, so the list is reloaded and
    // listeners are told in every case.
    RefreshArtistList();
    emit catalogueChanged();
    emit scanFinished();
}

// Rebuilds the list from Catalogue::artists. Each item holds the artist id in Qt::UserRole and a
// checkbox for the artist's selected flag, and the current row stays where it was.
void Library::RefreshArtistList()
{
    // The row index is kept, not the artist. Row 5 stays row 5 after a reload, and the current row
    // falls back to row 0 when the list has shrunk below 6 entries.
    const int row = m_list->currentRow();
    QVector<ArtistRow> artists;
    QString error;
    if (!Catalogue().artists(false, &artists, &error)) {
        showError(error);
        // On a read error the old list stays as it was.
        return;
    }
    // Creating items and setting their check state emits itemChanged. This flag makes
    // listItemChanged ignore those signals, so loading never writes back to the catalogue.
    m_suppressListCheck = true;
    m_list->clear();
    for (const ArtistRow& artist : artists) {
        auto* item = new QListWidgetItem(UnescapeCatalogueText(artist.interpret), m_list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(artist.selected ? Qt::Checked : Qt::Unchecked);
        item->setData(Qt::UserRole, artist.artistId);
    }
    m_suppressListCheck = false;
    if (m_list->count() == 0) {
        m_cmdFiles->setEnabled(false);
    } else {
        m_list->setCurrentRow(row >= 0 && row < m_list->count() ? row : 0);
        m_cmdFiles->setEnabled(true);
    }
}

// Writes the user's checkbox change for one artist to the catalogue, keyed by the id stored in
// Qt::UserRole.
void Library::listItemChanged(QListWidgetItem* item)
{
    if (m_suppressListCheck)
        return;
    QString error;
    const bool checked = item->checkState() == Qt::Checked;
    if (!Catalogue().setArtistSelected(item->data(Qt::UserRole).toInt(), checked, &error)) {
        showError(error);
        m_suppressListCheck = true;
        // After a failed write the checkbox is flipped back, with the flag set so that the revert
        // is not written again.
        item->setCheckState(checked ? Qt::Unchecked : Qt::Checked);
        m_suppressListCheck = false;
    }
}

// Finds or adds the typed artist in the catalogue and makes its row current.
void Library::addArtist()
{
    // The name is trimmed before escaping, so a name of only spaces fails the empty check.
    const QString name = EscapeCatalogueText(m_lblNew->text().trimmed());
    if (name.isEmpty())
        return;
    int artistId = 0;
    QString error;
    if (!Catalogue().findOrAddArtist(name, &artistId, nullptr, &error)) {
        showError(error);
        return;
    }
    RefreshArtistList();
    // The loop does not stop at the first match, so the last row with that id becomes current.
    for (int row = 0; row < m_list->count(); ++row) {
        if (m_list->item(row)->data(Qt::UserRole).toInt() == artistId)
            m_list->setCurrentRow(row);
    }
    m_lblNew->clear();
}

// Returns true when the export succeeded, and also when nothing was exported because nothing was
// selected or the user answered No; callers go on in those cases. It returns false only on a
// catalogue or write error, which stops setAll and cleanUp.
bool Library::ExportFavorites(bool ask)
{
    Catalogue catalogue;
    if (ask) {
        bool any = false;
        QString error;
        if (!catalogue.anyArtistSelected(&any, &error)) {
            showError(error);
            return false;
        }
        // Nothing selected: nothing worth keeping, and an older file is not overwritten with nothing.
        if (!any)
            return true;
        if (QMessageBox::question(this, CoreTexts::programName(),
                CatalogueTexts::storeFavoritesFirstQuestion(), QMessageBox::Yes | QMessageBox::No)
            != QMessageBox::Yes)
            return true;
    }
    QString error;
    // With ask false, as from store(), the export runs even when no artist is selected.
    if (!Favorites(catalogue).exportTo(Favorites::defaultPath(), nullptr, &error)) {
        showError(error);
        return false;
    }
    // A favourites file now exists, so restoring becomes possible.
    m_cmdRestore->setEnabled(true);
    return true;
}

// Offers to save the favourites first, then marks every artist selected or unselected in one
// catalogue call.
void Library::setAll(bool selected)
{
    if (!ExportFavorites(true))
        return;
    QString error;
    if (!Catalogue().setAllArtistsSelected(selected, &error))
        showError(error);
    // The list is reloaded even after an error, so the checkboxes show what the catalogue actually
    // holds.
    RefreshArtistList();
}

// Asks for confirmation, offers to save the favourites, then runs the catalogue clean-up under a
// wait cursor.
void Library::cleanUp()
{
    if (QMessageBox::question(this, CoreTexts::programName(), CatalogueTexts::cleanUpQuestion(),
            QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    if (!ExportFavorites(true))
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString error;
    const bool ok = Catalogue().cleanUp(&error);
    // The normal cursor comes back before any error box appears.
    QApplication::restoreOverrideCursor();
    if (!ok)
        showError(error);
    RefreshArtistList();
    emit catalogueChanged();
}

// Opens the track list for the current artist. The tag is the artist id followed by 'L', so artist
// 42 gives "42L".
void Library::showFiles()
{
    QListWidgetItem* item = m_list->currentItem();
    if (!item)
        return;
    Tracklist tracklist(this);
    tracklist.setTag(QString::number(item->data(Qt::UserRole).toInt()) + QLatin1Char('L'));
    tracklist.exec();
    // The track list can change the artist's selected flag, so the list is reloaded after it
    // closes.
    RefreshArtistList();
}

// The dialog lives on the stack, so the connection below ends when it does.
void Library::showDuplicates()
{
    DuplicateList list(Settings::read(SettingsKeys::Local, SettingsKeys::Mp3RecordDir), this);
    // Deleting a title in the duplicate list changes the catalogue, so the artist list is reloaded
    // and the change is passed on.
    connect(&list, &DuplicateList::catalogueChanged, this, [this] {
        RefreshArtistList();
        emit catalogueChanged();
    });
    list.exec();
}

// Exports without asking and, on success, names the folder that holds the favourites file.
void Library::store()
{
    if (ExportFavorites(false))
        QMessageBox::information(this, CoreTexts::programName(),
            CatalogueTexts::favoritesStoredIn(
                QDir::toNativeSeparators(QFileInfo(Favorites::defaultPath()).absolutePath())));
}

// Asks for confirmation, then imports the favourites file into the catalogue. A failed import
// shows as a warning, and the list is reloaded either way.
void Library::restore()
{
    if (QMessageBox::information(this, CoreTexts::programName(), CatalogueTexts::replaceFavoritesQuestion(),
            QMessageBox::Ok | QMessageBox::Cancel)
        != QMessageBox::Ok)
        return;
    Catalogue catalogue;
    QString error;
    if (!Favorites(catalogue).importFrom(Favorites::defaultPath(), nullptr, &error))
        QMessageBox::warning(this, CoreTexts::programName(), error);
    RefreshArtistList();
}

void Library::showError(const QString& text)
{
    QMessageBox::critical(this, CoreTexts::programName(), text);
}

// Runs only once per dialog, although closeEvent and reject both lead here: OK and the title bar
// go through closeEvent, and Esc goes through reject.
void Library::finish()
{
    if (m_finished)
        return;
    m_finished = true;
    // Errors while closing are not shown.
    storeSettings();
    bool any = false;
    Catalogue().anyArtistSelected(&any);
    emit selectionAvailable(any);
    emit catalogueChanged();
}

void Library::closeEvent(QCloseEvent* event)
{
    // A running scan keeps the window open; the start button cancels it.
    if (m_scanning) {
        event->ignore();
        return;
    }
    // finish runs before the base class accepts the event, so the settings are written and the
    // signals sent while the window is still open.
    finish();
    QDialog::closeEvent(event);
}

// While a scan runs, Esc and other rejections are swallowed, as in closeEvent; the dialog stays
// open until the scan ends or is cancelled.
void Library::reject()
{
    if (m_scanning)
        return;
    finish();
    QDialog::reject();
}
