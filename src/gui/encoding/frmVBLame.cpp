/*
 * Encoding window that lets the user pick recorded tracks from a shared EncodingList and hand them
 * to an EncodingBatch that the window owns. load() fills the option boxes and the target from the
 * local settings and builds the list from the record folder. After that, selection changes, target
 * edits and batch signals all end in updateButtons(), which works out every control's enabled
 * state from the target text, the selection and whether the batch is running. onEncodeClicked()
 * collects the selected track ids and the options and starts the batch, or stops a running one.
 * Closing waits for a running batch to stop, then saves the options.
 */
#include "gui/encoding/frmVBLame.h"

#include "catalogue/Catalogue.h"
#include "core/Settings.h"
#include "core/SettingsKeys.h"
#include "encoding/EncoderPresets.h"
#include "encoding/EncodingList.h"
#include "encoding/EncodingState.h"
#include "encoding/EncodingTexts.h"
#include "encoding/LameTrackEncoder.h"
#include "encoding/TargetName.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTableView>
#include <QVBoxLayout>

namespace {
using Caption = EncodingTexts::Caption;
} // namespace

// list and state are only referred to, not owned. The batch is created here on the same list and
// state and owned through m_batch, so its signals can be connected below.
frmVBLame::frmVBLame(
    EncodingList* list, EncodingBatch::TrackEncoder encoder, EncodingState& state, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_list(list)
    , m_state(state)
    , m_batch(std::make_unique<EncodingBatch>(list, std::move(encoder), state))
{
    setObjectName(QStringLiteral("frmVBLame"));
    setWindowTitle(EncodingTexts::caption(Caption::WindowTitle));
    auto* layout = new QVBoxLayout(this);

    auto* presetRow = new QHBoxLayout;
    auto* label1 = new QLabel(EncodingTexts::caption(Caption::Preset));
    label1->setObjectName(QStringLiteral("Label1"));
    m_cboOption = new QComboBox;
    m_cboOption->setObjectName(QStringLiteral("cboOption"));
    // Each preset's id is stored as item data; onEncodeClicked() and updateButtons() read it back
    // through currentData(), not through the index.
    for (const EncoderPresets::Entry& p : EncoderPresets::all()) {
        m_cboOption->addItem(p.name, p.preset);
    }
    m_cboOption->setToolTip(EncodingTexts::presetTip());
    auto* bitRateLabel = new QLabel(EncodingTexts::bitRateLabel());
    m_cboBitRate = new QComboBox;
    m_cboBitRate->setObjectName(QStringLiteral("cboBitRate"));
    // Item data holds the rate in kbps, which load() looks up with findData() and saveOptions()
    // writes back.
    for (int kbps : EncoderPresets::bitRates()) {
        m_cboBitRate->addItem(EncodingTexts::bitRateItem(kbps), kbps);
    }
    m_cboBitRate->setToolTip(EncodingTexts::bitRateTip());
    bitRateLabel->setBuddy(m_cboBitRate);
    presetRow->addWidget(label1);
    presetRow->addWidget(m_cboOption, 1);
    presetRow->addWidget(bitRateLabel);
    presetRow->addWidget(m_cboBitRate);
    layout->addLayout(presetRow);

    m_grid = new QTableView;
    m_grid->setObjectName(QStringLiteral("DataGrid1"));
    m_grid->setModel(m_list);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->horizontalHeader()->setSectionResizeMode(EncodingList::FilenameColumn, QHeaderView::Stretch);
    m_grid->horizontalHeader()->setSectionsClickable(true);
    m_grid->verticalHeader()->hide();
    layout->addWidget(m_grid, 1);

    auto* targetRow = new QHBoxLayout;
    auto* lblZiel = new QLabel(EncodingTexts::caption(Caption::Target));
    lblZiel->setObjectName(QStringLiteral("LblZielordner"));
    m_txtOutputMp3File = new QLineEdit;
    m_txtOutputMp3File->setObjectName(QStringLiteral("txtOutputMp3File"));
    auto* pick = new QPushButton(QStringLiteral("..."));
    pick->setObjectName(QStringLiteral("cmdPickMp3File"));
    targetRow->addWidget(lblZiel);
    targetRow->addWidget(m_txtOutputMp3File, 1);
    targetRow->addWidget(pick);
    layout->addLayout(targetRow);

    m_picOrganize = new QWidget;
    m_picOrganize->setObjectName(QStringLiteral("PicOrganize"));
    auto* organize = new QGridLayout(m_picOrganize);
    organize->addWidget(new QLabel(EncodingTexts::caption(Caption::Folder)), 0, 0);
    organize->addWidget(new QLabel(EncodingTexts::caption(Caption::FileName)), 1, 0);
    // Button k in the folder row passes k to TargetName::appendFolderPlaceholder, so the order of
    // folderCaptions decides which placeholder each button adds.
    const Caption folderCaptions[] = {Caption::Genre, Caption::Artist, Caption::Year, Caption::Album};
    for (int k = 0; k < 4; ++k) {
        auto* b = new QPushButton(EncodingTexts::caption(folderCaptions[k]));
        b->setObjectName(QStringLiteral("cmdO_%1").arg(k));
        organize->addWidget(b, 0, k + 1);
        m_cmdO.append(b);
        connect(b, &QPushButton::clicked, this, [this, k] {
            m_txtOutputMp3File->setText(TargetName::appendFolderPlaceholder(m_txtOutputMp3File->text(), k));
        });
    }
    // The first file-name button pressed passes true for a fresh file part, and later ones pass
    // false. After that the folder buttons stay disabled until onTargetEdited() finds no "/%" left
    // in the target.
    const Caption fileCaptions[] = {Caption::Artist, Caption::Album, Caption::Title};
    for (int k = 0; k < 3; ++k) {
        auto* b = new QPushButton(EncodingTexts::caption(fileCaptions[k]));
        b->setObjectName(QStringLiteral("CmdF_%1").arg(k));
        organize->addWidget(b, 1, k + 1);
        m_cmdF.append(b);
        connect(b, &QPushButton::clicked, this, [this, k] {
            m_txtOutputMp3File->setText(
                TargetName::appendFilePlaceholder(m_txtOutputMp3File->text(), k, !m_filePartStarted));
            m_filePartStarted = true;
            for (QPushButton* o : std::as_const(m_cmdO)) {
                o->setEnabled(false);
            }
        });
    }
    layout->addWidget(m_picOrganize);

    auto* optionsRow = new QGridLayout;
    // Checkbox k stands for bit 1 << k of the stored option flags, so this order must match
    // load(), options() and onEncodeClicked(). The grid puts them two to a row: k = 3 goes to row
    // 3/2 = 1, column 3%2 = 1.
    const Caption checkCaptions[]
        = {Caption::DeleteWav, Caption::Normalise, Caption::RemoveDropouts, Caption::ReplaceMp3};
    for (int k = 0; k < 4; ++k) {
        m_check[k] = new QCheckBox(EncodingTexts::caption(checkCaptions[k]));
        m_check[k]->setObjectName(QStringLiteral("Check%1").arg(k + 1));
        optionsRow->addWidget(m_check[k], k / 2, k % 2);
    }
    layout->addLayout(optionsRow);

    auto* buttons = new QHBoxLayout;
    m_cmdEncode = new QPushButton(EncodingTexts::message(EncodingTexts::EncodeCaption));
    m_cmdEncode->setObjectName(QStringLiteral("cmdEncode"));
    m_cmdWaveEdit = new QPushButton(EncodingTexts::message(EncodingTexts::WaveEditCaption));
    m_cmdWaveEdit->setObjectName(QStringLiteral("cmdWaveEdit"));
    m_cmdSelAll = new QPushButton(EncodingTexts::caption(Caption::SelectAll));
    m_cmdSelAll->setObjectName(QStringLiteral("CmdSelAll"));
    m_cmdSelAll->setToolTip(EncodingTexts::selectAllTip());
    m_cmdSelChecked = new QPushButton(EncodingTexts::selectCheckedCaption());
    m_cmdSelChecked->setObjectName(QStringLiteral("CmdSelChecked"));
    m_cmdSelChecked->setToolTip(EncodingTexts::selectCheckedTip());
    m_cmdExit = new QPushButton(EncodingTexts::caption(Caption::Close));
    m_cmdExit->setObjectName(QStringLiteral("CmdExit"));
    buttons->addWidget(m_cmdEncode);
    buttons->addWidget(m_cmdWaveEdit);
    buttons->addWidget(m_cmdSelAll);
    buttons->addWidget(m_cmdSelChecked);
    buttons->addStretch(1);
    buttons->addWidget(m_cmdExit);
    layout->addLayout(buttons);

    m_lblVersionDetails = new QLabel;
    m_lblVersionDetails->setObjectName(QStringLiteral("lblVersionDetails"));
    layout->addWidget(m_lblVersionDetails);
    setVersionText(LameTrackEncoder::versionLine());
    m_progress = new QProgressBar;
    m_progress->setObjectName(QStringLiteral("progress"));
    m_progress->setTextVisible(true);
    // An empty format shows no text on the bar until onProgress() supplies some.
    m_progress->setFormat(QString());
    layout->addWidget(m_progress);

    connect(m_grid->horizontalHeader(), &QHeaderView::sectionClicked, m_list, &EncodingList::headerClicked);
    // Buttons are updated whenever a track is added, so Select all becomes available as soon as a
    // row exists.
    connect(m_list, &EncodingList::trackAdded, this, &frmVBLame::updateButtons);
    connect(m_grid->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &frmVBLame::onSelectionChanged);
    connect(m_txtOutputMp3File, &QLineEdit::textChanged, this, &frmVBLame::onTargetEdited);
    connect(pick, &QPushButton::clicked, this, &frmVBLame::onPickFolder);
    connect(m_cmdEncode, &QPushButton::clicked, this, &frmVBLame::onEncodeClicked);
    connect(m_cmdSelAll, &QPushButton::clicked, this, [this] { selectReady(false); });
    connect(m_cmdSelChecked, &QPushButton::clicked, this, [this] { selectReady(true); });
    // Changing the preset can enable or disable the bit-rate box.
    connect(m_cboOption, &QComboBox::currentIndexChanged, this, &frmVBLame::updateButtons);
    // Acts only when there is a current row. The shared reload flag is set before the signal is
    // emitted.
    connect(m_cmdWaveEdit, &QPushButton::clicked, this, [this] {
        if (m_grid->currentIndex().isValid()) {
            m_state.EditorReloadRequested = true;
            emit waveEditRequested();
        }
    });
    connect(m_cmdExit, &QPushButton::clicked, this, &QWidget::close);
    connect(m_batch.get(), &EncodingBatch::progress, this, &frmVBLame::onProgress);
    connect(m_batch.get(), &EncodingBatch::finished, this, &frmVBLame::onBatchFinished);
    // Results carry a track id, mapped to a row with indexOfId(). When no row has that id, -1
    // skips the scroll and the error message names the id instead of the file name.
    connect(m_batch.get(), &EncodingBatch::trackFinished, this,
        [this](int id, int, int, EncodingBatch::Outcome outcome, const QString& message) {
            const int row = m_list->indexOfId(id);
            if (row >= 0) {
                m_grid->scrollTo(m_list->index(row, 0));
            }
            if (outcome == EncodingBatch::Outcome::Failed) {
                QMessageBox::critical(this, windowTitle(),
                    EncodingTexts::trackFailed(
                        row >= 0 ? m_list->row(row).Filename : QString::number(id), message));
            }
        });
}

frmVBLame::~frmVBLame() = default;

// Returns false, with error filled by EncodingList::build(), when the list cannot be built; the
// option boxes and the target have already been set by then.
bool frmVBLame::load(QString* error)
{
    const int flags
        = Settings::read(SettingsKeys::Local, SettingsKeys::EncodeOptions, SettingsKeys::DefaultEncodeOptions)
              .toInt();
    // Bit k of the stored flags ticks checkbox k: flags 5 = 1 + 4 ticks DeleteWav and
    // RemoveDropouts.
    for (int k = 0; k < 4; ++k) {
        m_check[k]->setChecked(flags & (1 << k));
    }
    // The preset is not read from the settings; each load starts at
    // EncoderPresets::DefaultPosition.
    m_cboOption->setCurrentIndex(EncoderPresets::DefaultPosition);
    const int bitRate = Settings::read(SettingsKeys::Local, SettingsKeys::EncodeBitRate).toInt();
    // A stored rate that EncoderPresets::isBitRate rejects falls back to the default. If
    // findData() still finds no item, it returns -1 and std::max picks the first item.
    m_cboBitRate->setCurrentIndex(std::max(0,
        m_cboBitRate->findData(
            EncoderPresets::isBitRate(bitRate) ? bitRate : EncoderPresets::DefaultBitRate)));
    // An empty save folder falls back to the MP3 library folder.
    QString target = Settings::read(SettingsKeys::Local, SettingsKeys::Mp3SaveDir);
    if (target.isEmpty()) {
        target = Settings::read(SettingsKeys::Local, SettingsKeys::Mp3Library);
    }
    m_txtOutputMp3File->setText(target);
    const QString recordFolder = Settings::read(SettingsKeys::Local, SettingsKeys::Mp3RecordDir);
    if (!m_list->build(recordFolder, QString(), error)) {
        return false;
    }
    m_grid->resizeColumnToContents(EncodingList::TimeColumn);
    if (m_list->rowCount() > 0) {
        // m_loading keeps onSelectionChanged() from asking about a missing WAV for this automatic
        // first selection; refused rows are still deselected.
        m_loading = true;
        m_grid->selectRow(0);
        m_loading = false;
    }
    updateButtons();
    return true;
}

void frmVBLame::setVersionText(const QString& text)
{
    m_lblVersionDetails->setText(text);
}

// Packs the checkboxes into bits the way load() reads them: DeleteWav and Normalise ticked give 1
// + 2 = 3.
int frmVBLame::options() const
{
    int flags = 0;
    for (int k = 0; k < 4; ++k) {
        flags |= m_check[k]->isChecked() ? (1 << k) : 0;
    }
    return flags;
}

void frmVBLame::saveOptions()
{
    Settings::write(SettingsKeys::Local, SettingsKeys::EncodeOptions, QString::number(options()));
    Settings::write(SettingsKeys::Local, SettingsKeys::EncodeBitRate,
        QString::number(m_cboBitRate->currentData().toInt()));
}

// Every control's state is worked out anew on each call, so any handler can call this after it
// changes the target, the selection or the batch state.
void frmVBLame::updateButtons()
{
    const bool running = m_batch->isRunning();
    const bool any = !m_grid->selectionModel()->selectedRows().isEmpty();
    m_picOrganize->setVisible(!m_txtOutputMp3File->text().isEmpty());
    // While a batch runs, the encode button stays enabled because onEncodeClicked() then stops the
    // batch. Otherwise the button needs a target and at least one selected row.
    m_cmdEncode->setEnabled(running || (!m_txtOutputMp3File->text().isEmpty() && any));
    // The wave-editor button follows the encode button: no target, no editing.
    m_cmdWaveEdit->setEnabled(!running && !m_txtOutputMp3File->text().isEmpty() && any);
    m_cmdSelAll->setEnabled(!running && m_list->rowCount() > 0);
    m_cmdSelChecked->setEnabled(!running && m_list->rowCount() > 0);
    // The bit-rate box is enabled only for presets that take a rate, and never during a batch.
    m_cboBitRate->setEnabled(!running && EncoderPresets::takesBitRate(m_cboOption->currentData().toInt()));
}

void frmVBLame::onSelectionChanged()
{
    // Encoded rows and rows deleted from the catalogue cannot be selected.
    if (m_inSelectionChange) {
        return;
    }
    // Deselecting below emits selectionChanged again. The flag makes that nested call return at
    // once, and the rollback resets it when this call ends, whichever way it leaves.
    const QScopedValueRollback guard(m_inSelectionChange, true);
    QItemSelectionModel* selection = m_grid->selectionModel();
    QItemSelection refused;
    for (const QModelIndex& index : selection->selectedRows()) {
        if (!m_list->selectable(index.row())) {
            // The refused range runs from column 0 to the last column, so the whole row is
            // deselected and not just its first cell.
            refused.select(index, m_list->index(index.row(), EncodingList::ColumnCount - 1));
        }
    }
    if (!refused.isEmpty()) {
        selection->select(refused, QItemSelectionModel::Deselect);
    }
    const QModelIndex current = m_grid->currentIndex();
    // The missing-WAV question comes up only outside load(), for a current row that is selected
    // and whose file column holds the WavMissing text.
    if (!m_loading && current.isValid() && selection->isRowSelected(current.row())
        && m_list->row(current.row()).file == EncodingTexts::message(EncodingTexts::WavMissing)) {
        // A copy, so the id stays fixed while setStatus() changes rows in the loop below.
        const EncodingRow row = m_list->row(current.row());
        QMessageBox box(QMessageBox::Question, EncodingTexts::message(EncodingTexts::WavMissing),
            EncodingTexts::deleteMissingTrackQuestion() + QStringLiteral("\n\n") + m_list->wavPath(row),
            QMessageBox::NoButton, this);
        QPushButton* one
            = box.addButton(EncodingTexts::message(EncodingTexts::DeleteThis), QMessageBox::AcceptRole);
        QPushButton* all = box.addButton(
            EncodingTexts::message(EncodingTexts::DeleteAllMissing), QMessageBox::DestructiveRole);
        box.addButton(EncodingTexts::message(EncodingTexts::StopCaption), QMessageBox::RejectRole);
        box.exec();
        // Pressing Stop leaves both tests false, and nothing is deleted.
        const bool deleteAll = box.clickedButton() == all;
        if (box.clickedButton() == one || deleteAll) {
            // With one, only the row holding the current track's id is deleted; with all, every
            // row showing WavMissing goes as well. The first deletion that fails shows its error
            // and ends the loop, so later rows stay as they are.
            for (int i = 0; i < m_list->rowCount(); ++i) {
                const EncodingRow& r = m_list->row(i);
                if ((deleteAll && r.file == EncodingTexts::message(EncodingTexts::WavMissing))
                    || r.id == row.id) {
                    QString error;
                    if (Catalogue().DeleteCatalogueTrack(r.id, m_list->recordFolder(), &error)) {
                        m_list->setStatus(i, EncodingTexts::message(EncodingTexts::Deleted));
                    } else {
                        QMessageBox::critical(this, windowTitle(), error);
                        break;
                    }
                }
            }
            // The current row is deselected even when a deletion failed.
            selection->select(current, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
        }
    }
    // The shared reload flag is set on every selection change handled here, including those where
    // all rows were refused.
    m_state.EditorReloadRequested = true;
    updateButtons();
}

void frmVBLame::selectReady(bool checkedOnly)
{
    QItemSelectionModel* selection = m_grid->selectionModel();
    // Clearing first drops selected rows that are not ready. clearSelection() and select() each
    // call onSelectionChanged() again through the selection model.
    selection->clearSelection();
    QItemSelection all;
    for (int i = 0; i < m_list->rowCount(); ++i) {
        // With checkedOnly, a row also needs its Bearbeitet flag.
        if (m_list->readyToEncode(i) && (!checkedOnly || m_list->row(i).Bearbeitet)) {
            all.select(m_list->index(i, 0), m_list->index(i, EncodingList::ColumnCount - 1));
        }
    }
    selection->select(all, QItemSelectionModel::Select);
    updateButtons();
}

void frmVBLame::onPickFolder()
{
    const QString fallback = Settings::read(SettingsKeys::Local, SettingsKeys::Mp3Library);
    // The dialog opens at a folder TargetName derives from the current target text. Its fallback
    // is the MP3 library, or the home folder when that setting is empty. Cancelling returns an
    // empty string, which changes nothing.
    const QString folder = QFileDialog::getExistingDirectory(this, EncodingTexts::pickFolderPrompt(),
        TargetName::dialogStartFolder(
            m_txtOutputMp3File->text(), fallback.isEmpty() ? QDir::homePath() : fallback));
    if (!folder.isEmpty()) {
        // When the text differs, setText() reaches onTargetEdited() through textChanged, which
        // updates the buttons.
        m_txtOutputMp3File->setText(folder);
        // The chosen folder is the user's target from now on, also after closing without encoding.
        Settings::write(SettingsKeys::Local, SettingsKeys::Mp3SaveDir, folder);
    }
}

void frmVBLame::onTargetEdited()
{
    // With no "/%" in the target, the file-name part counts as not started: the next file button
    // starts it afresh and the folder buttons work again.
    if (!m_txtOutputMp3File->text().contains(QStringLiteral("/%"))) {
        m_filePartStarted = false;
        for (QPushButton* o : std::as_const(m_cmdO)) {
            o->setEnabled(true);
        }
    }
    updateButtons();
}

void frmVBLame::onEncodeClicked()
{
    // The same button stops a running batch. Its caption returns only in onBatchFinished().
    if (m_batch->isRunning()) {
        m_batch->stop();
        return;
    }
    // The target and options are saved before the batch starts, so they persist even when encoding
    // is stopped.
    Settings::write(SettingsKeys::Local, SettingsKeys::Mp3SaveDir, m_txtOutputMp3File->text());
    saveOptions();
    // Ids are taken before clearSelection(), which would otherwise leave nothing to collect.
    QVector<int> ids;
    for (const QModelIndex& index : m_grid->selectionModel()->selectedRows()) {
        ids.append(m_list->row(index.row()).id);
    }
    m_grid->clearSelection();
    EncodingBatch::Options o;
    o.targetText = m_txtOutputMp3File->text();
    o.preset = m_cboOption->currentData().toInt();
    // The box's rate goes through bitRateFor() together with the preset, since not every preset
    // takes the box's rate.
    o.bitRate = EncoderPresets::bitRateFor(o.preset, m_cboBitRate->currentData().toInt());
    o.deleteWav = m_check[0]->isChecked();
    o.normalise = m_check[1]->isChecked();
    o.removeDropouts = m_check[2]->isChecked();
    o.replaceExisting = m_check[3]->isChecked();
    // A positive setting is capped at defaultJobs(): 16 with a default of 4 gives 4. A missing or
    // non-numeric setting reads as 0 and is passed on as 0.
    const int jobs = Settings::read(SettingsKeys::Local, SettingsKeys::EncodeJobs).toInt();
    o.jobs = jobs > 0 ? std::min(jobs, EncodingBatch::defaultJobs()) : 0;
    m_cmdEncode->setText(EncodingTexts::message(EncodingTexts::StopCaption));
    // While the recording window is hidden, this window hides too for the run.
    if (recordingWindowHidden()) {
        hide();
    }
    // Emitted before start(), so listeners learn of the batch before any signal the batch itself
    // sends.
    emit batchRunningChanged(true);
    m_batch->start(ids, o);
    updateButtons();
}

void frmVBLame::onProgress(const QString& text, qint64 value, qint64 maximum)
{
    // A maximum of 0 is raised to 1, so the bar keeps a real range instead of Qt's busy display
    // for 0..0.
    m_progress->setMaximum(static_cast<int>(std::max<qint64>(1, maximum)));
    m_progress->setValue(static_cast<int>(value));
    m_progress->setFormat(text);
}

void frmVBLame::onBatchFinished()
{
    m_cmdEncode->setText(EncodingTexts::message(EncodingTexts::EncodeCaption));
    emit batchRunningChanged(false);
    updateButtons();
    // Set by closeEvent() when the user closed during a batch; this close goes through
    // closeEvent() again, now with no batch running.
    if (m_closeAfterBatch) {
        close();
    }
}

void frmVBLame::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Minimised with the recording window hidden (in the tray), the window goes to the tray as well.
    if (event->type() == QEvent::WindowStateChange && isMinimized() && recordingWindowHidden()) {
        // The hide is queued so that it runs after the state change has been handled, not inside
        // the event.
        QMetaObject::invokeMethod(this, &QWidget::hide, Qt::QueuedConnection);
    }
}

void frmVBLame::closeEvent(QCloseEvent* event)
{
    // The wave editor lives on this window's list: it goes first, offering a changed track for saving.
    if (QWidget* editor = findChild<QWidget*>(QStringLiteral("frmWaveEdit"), Qt::FindDirectChildrenOnly);
        editor && editor->isVisible()) {
        // Only a visible direct child named frmWaveEdit is closed.
        editor->close();
    }
    // A running batch is stopped first; the window closes when its workers are done.
    if (m_batch->isRunning()) {
        // The close is refused for now, and onBatchFinished() repeats it once the batch has
        // stopped.
        m_closeAfterBatch = true;
        m_batch->stop();
        event->ignore();
        return;
    }
    // Options are saved only on a close that actually goes through.
    saveOptions();
    event->accept();
}
