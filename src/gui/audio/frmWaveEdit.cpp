/*
 * A window that edits one recorded track at a time from the encoding window's list: waveform and
 * selection, playback, cut, silence and undo, the track's catalogue fields, and stepping to the
 * previous or next track. open and attachTo keep it a direct child of the frmVBLame, and it
 * reloads itself on activation whenever EditorReloadRequested is set. activateEditor builds
 * m_editList and picks a track, and LoadEditorTrack fills the fields and starts modPlayWave
 * loading the WAV file. DrawWaves then brings scroll bar, timer, panels and buttons in line with
 * the shared WaveEditState. Enabled buttons come from m_mask filtered by the state in applyMask,
 * and leaving a track goes through ConfirmLeaveTrack, which can save through CmdSave or drop
 * cached edits.
 */
#include "gui/audio/frmWaveEdit.h"

#include "audio/AudioTexts.h"
#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueText.h"
#include "catalogue/CatalogueTexts.h"
#include "core/Settings.h"
#include "core/SettingsKeys.h"
#include "encoding/EncodingList.h"
#include "encoding/EncodingState.h"
#include "gui/audio/WaveEditTexts.h"
#include "gui/audio/WavePicture.h"
#include "gui/catalogue/Tracklist.h"
#include "gui/encoding/frmVBLame.h"
#include "gui/ui/BusyCursor.h"
#include "platform/clsVolume.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QSlider>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// The same colour marks hinted boxes in paint() and the legend swatch, so the legend explains
// them.
const QColor Pink(255, 192, 255);
// The window's place and size on the screen, as saveGeometry() gives it (base64).
const QString GeometryKey = QStringLiteral("WaveEditGeometry");
// Tracks from this size on (about 1.5 minutes of CD audio) are read in the background, picture first.
constexpr qint64 BackgroundBytes = 16 << 20;
// How long the note of a successful save stays in the status bar.
constexpr int NoticeMs = 8000;

// Unhinted boxes get the application's default Base colour, so an earlier pink does not linger.
void paint(QWidget* box, bool pink)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, pink ? Pink : QApplication::palette().color(QPalette::Base));
    box->setPalette(palette);
}
} // namespace

frmWaveEdit* frmWaveEdit::find(frmVBLame* encodingWindow)
{
    // Only direct children are searched; open reuses the one it finds, so each encoding window
    // gets at most one editor. A null window gives null.
    return encodingWindow ? encodingWindow->findChild<frmWaveEdit*>(QString(), Qt::FindDirectChildrenOnly)
                          : nullptr;
}

frmWaveEdit* frmWaveEdit::open(frmVBLame* encodingWindow)
{
    if (!encodingWindow) {
        return nullptr;
    }
    // A track may be encoded from its WAV file right now: nothing is edited while a batch runs.
    if (encodingWindow->encodingState().EncodingRunning) {
        QMessageBox::warning(encodingWindow, WaveEditTexts::caption(WaveEditTexts::WindowTitle),
            WaveEditTexts::encodingRunning());
        return nullptr;
    }
    frmWaveEdit* editor = find(encodingWindow);
    if (!editor) {
        editor = new frmWaveEdit(encodingWindow);
    }
    // Set before showing so activateEditor, called directly below and again on WindowActivate,
    // rebuilds the list; without the flag it returns at once.
    encodingWindow->encodingState().EditorReloadRequested = true;
    // An editor already on screen keeps its place.
    if (!editor->isVisible()) {
        editor->placeOnScreen();
    }
    editor->show();
    editor->raise();
    editor->activateWindow();
    editor->activateEditor();
    return editor;
}

void frmWaveEdit::attachTo(frmVBLame* encodingWindow)
{
    // The encoding window is the context object, so these connections end with it.
    QObject::connect(encodingWindow, &frmVBLame::waveEditRequested, encodingWindow,
        [encodingWindow] { open(encodingWindow); });
    QObject::connect(
        encodingWindow, &frmVBLame::batchRunningChanged, encodingWindow, [encodingWindow](bool running) {
            // A starting batch closes the editor, and closeEvent then asks about unsaved edits.
            if (frmWaveEdit* editor = find(encodingWindow); running && editor) {
                editor->close();
            }
        });
}

// The state is built over this window's own m_audio.
frmWaveEdit::frmWaveEdit(frmVBLame* encodingWindow)
    : QWidget(encodingWindow, Qt::Window)
    , m_vb(encodingWindow)
    , m_list(encodingWindow->list())
    , m_state(&m_audio)
{
    setObjectName(QStringLiteral("frmWaveEdit"));
    // Closing destroys the editor, so find returns null afterwards and open builds a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    m_audio.setRecordingFolder(Settings::read(SettingsKeys::Local, SettingsKeys::Mp3RecordDir));
    m_audio.setBackgroundLoading(BackgroundBytes);
    buildWindow();
    fillLists();
    setupVolume();
    SetButtonStates(WaveEditState::Nothing);
    // The end of playback is handled as a timer tick, where endPlayback runs once the output no
    // longer plays.
    connect(&m_audio, &modPlayWave::playbackFinished, this, &frmWaveEdit::onTimer);
    connect(&m_audio, &modPlayWave::loadProgress, this, &frmWaveEdit::onLoadProgress);
    connect(&m_audio, &modPlayWave::loadFinished, this, &frmWaveEdit::onLoadFinished);
    connect(m_list, &EncodingList::trackAdded, this, &frmWaveEdit::onTrackAdded);
}

void frmWaveEdit::placeOnScreen()
{
    // Decoded from base64, the form closeEvent writes it in.
    const QByteArray stored
        = QByteArray::fromBase64(Settings::read(SettingsKeys::Local, GeometryKey).toLatin1());
    // With nothing stored or a geometry that cannot be restored, the window gets 900 by 600
    // centred on the encoding window.
    if (stored.isEmpty() || !restoreGeometry(stored)) {
        resize(900, 600);
        if (m_vb) {
            move(m_vb->geometry().center() - rect().center());
        }
    }
    QScreen* screen = m_vb && m_vb->screen() ? m_vb->screen() : this->screen();
    if (!screen) {
        return;
    }
    // Room for the window manager's frame, which is not known before the first show.
    const QRect available = screen->availableGeometry().adjusted(0, 0, -8, -40);
    // Shrunk to the available area, but never below minimumSizeHint, so on a very small screen it
    // can still be larger.
    const QSize size = this->size().boundedTo(available.size()).expandedTo(minimumSizeHint());
    resize(size);
    // Keeps the window inside the area; the max keeps the upper bound at or above the lower one
    // when the window is wider than the area. With the area 0..1911 wide and a width of 900, x is
    // held in 0..1011.
    const int x
        = std::clamp(pos().x(), available.left(), std::max(available.left(), available.right() - width()));
    const int y
        = std::clamp(pos().y(), available.top(), std::max(available.top(), available.bottom() - height()));
    move(x, y);
}

void frmWaveEdit::onLoadProgress(qint32 id, int percent)
{
    // Progress of other ids, such as a neighbour being preloaded, and of a track already left is
    // ignored.
    if (id != m_id || !m_trackOpen) {
        return;
    }
    m_loadBar->setValue(percent);
    m_loadBar->show();
    m_picWave->update();
}

void frmWaveEdit::onLoadFinished(qint32 id, const QString& message)
{
    if (id != m_id || !m_trackOpen) {
        return;
    }
    m_loadBar->hide();
    // A non-empty message means the load failed: it is shown and the track unloaded.
    if (!message.isEmpty()) {
        QMessageBox::information(this, WaveEditTexts::caption(WaveEditTexts::WindowTitle), message);
        unloadTrack();
        return;
    }
    DrawWaves();
}

frmWaveEdit::~frmWaveEdit() = default;

void frmWaveEdit::buildWindow()
{
    setWindowTitle(WaveEditTexts::caption(WaveEditTexts::WindowTitle));
    resize(900, 560);
    // Top to bottom: picture, scroll bar, control frame, status bar.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 0);

    // The picture shares m_state, so its selection changes are read here directly.
    m_picWave = new WavePicture(&m_state);
    m_picWave->setHints(
        WaveEditTexts::headMarginHint(), WaveEditTexts::tailMarginHint(), WaveEditTexts::trackHint());
    // Stretch 1 gives the picture all spare height.
    layout->addWidget(m_picWave, 1);
    m_hScrBar = new QScrollBar(Qt::Horizontal);
    m_hScrBar->setObjectName(QStringLiteral("HScrBar"));
    // Shown by DrawWaves only while the view is zoomed.
    m_hScrBar->hide();
    layout->addWidget(m_hScrBar);

    auto* frame1 = new QWidget;
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto* bottom = new QHBoxLayout(frame1);
    bottom->setContentsMargins(0, 0, 0, 0);

    // Views, selection, playback and edits.
    auto* controls = new QGridLayout;
    m_display = new QButtonGroup(this);
    // Not exclusive so every view button can be unchecked after a zoom or scroll; Display checks
    // the chosen one itself.
    m_display->setExclusive(false);
    const QString symbols[4]
        = {QStringLiteral("|◀"), QStringLiteral("▶|"), QStringLiteral("◀▶"), QStringLiteral("[ ]")};
    const WaveEditTexts::Caption views[4] = {WaveEditTexts::ShowStart, WaveEditTexts::ShowEnd,
        WaveEditTexts::ShowAll, WaveEditTexts::ShowSelection};
    // Button ids 0 to 3 are the views passed to showView: track start, track end, all and
    // selection.
    for (int j = 0; j < 4; ++j) {
        auto* b = new QToolButton;
        b->setObjectName(QStringLiteral("Display_%1").arg(j));
        b->setText(symbols[j]);
        b->setCheckable(true);
        b->setToolTip(j == 0 ? WaveEditTexts::showTrackStartTip()
                : j == 1     ? WaveEditTexts::showTrackEndTip()
                             : WaveEditTexts::caption(views[j]));
        b->setAutoRaise(false);
        m_display->addButton(b, j);
        controls->addWidget(b, 0, j);
    }
    // Creates a push button, stores it in the member and returns it for the layout call;
    // auto-default is off for each.
    const auto button = [&](QPushButton** out, const char* name, const QString& text, const QString& tip) {
        auto* b = new QPushButton(text);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(tip);
        b->setAutoDefault(false);
        *out = b;
        return b;
    };
    controls->addWidget(button(&m_cmdSel, "CmdSel", QStringLiteral("|<--->|"),
                            WaveEditTexts::caption(WaveEditTexts::SelectVisible)),
        0, 4);
    controls->addWidget(button(&m_cmdPlay, "CmdPlay", QStringLiteral("▶"),
                            WaveEditTexts::caption(WaveEditTexts::PlaySelection)),
        1, 0);
    controls->addWidget(
        button(&m_cmdPause, "CmdPause", QStringLiteral("❚❚"), WaveEditTexts::caption(WaveEditTexts::Pause)),
        1, 1);
    controls->addWidget(
        button(&m_cmdStop, "CmdStop", QStringLiteral("■"), WaveEditTexts::caption(WaveEditTexts::Stop)), 1,
        2);
    controls->addWidget(
        button(&m_cmdDel, "CmdDel", QStringLiteral("✂"), WaveEditTexts::caption(WaveEditTexts::CutSelection)),
        1, 3);
    controls->addWidget(button(&m_cmdzero, "Cmdzero", QStringLiteral("0"),
                            WaveEditTexts::caption(WaveEditTexts::SilenceSelection)),
        1, 4);
    controls->addWidget(
        button(&m_cmdback, "Cmdback", QStringLiteral("◀◀"), WaveEditTexts::previousTitleTip()), 2, 0);
    controls->addWidget(
        button(&m_cmdforward, "Cmdforward", QStringLiteral("▶▶"), WaveEditTexts::nextTitleTip()), 2, 1);
    controls->addWidget(
        button(&m_cmdUndo, "CmdUndo", WaveEditTexts::undo(), WaveEditTexts::undoTip()), 2, 2, 1, 2);
    m_chkShowEncoded = new QCheckBox(WaveEditTexts::showEncoded());
    m_chkShowEncoded->setObjectName(QStringLiteral("ChkShowEncoded"));
    m_chkShowEncoded->setToolTip(WaveEditTexts::showEncodedTip());
    controls->addWidget(m_chkShowEncoded, 3, 0, 1, 5);
    controls->setRowStretch(4, 1);
    bottom->addLayout(controls);

    // The track's catalogue fields.
    auto* frame2 = new QGroupBox(WaveEditTexts::caption(WaveEditTexts::TrackDetailsFrame));
    frame2->setObjectName(QStringLiteral("Frame2"));
    auto* fields = new QGridLayout(frame2);
    const auto label = [&](const char* name, WaveEditTexts::Caption item, int row) {
        auto* l = new QLabel(WaveEditTexts::caption(item));
        l->setObjectName(QString::fromLatin1(name));
        fields->addWidget(l, row, 0);
    };
    label("Label1", WaveEditTexts::ArtistLabel, 0);
    label("Label2", WaveEditTexts::TitleLabel, 1);
    label("Label3", WaveEditTexts::AlbumLabel, 2);
    label("Label4", WaveEditTexts::YearLabel, 3);
    label("Label5", WaveEditTexts::GenreLabel, 4);
    m_txInterpret = new QComboBox;
    m_txInterpret->setObjectName(QStringLiteral("txInterpret"));
    m_txInterpret->setEditable(true);
    // Typed names are never added; validateArtist reports names not in the list.
    m_txInterpret->setInsertPolicy(QComboBox::NoInsert);
    m_txTitel = new QLineEdit;
    m_txTitel->setObjectName(QStringLiteral("txTitel"));
    m_txAlbum = new QLineEdit;
    m_txAlbum->setObjectName(QStringLiteral("txAlbum"));
    m_txJahr = new QLineEdit;
    m_txJahr->setObjectName(QStringLiteral("txJahr"));
    m_txJahr->setMaxLength(20);
    m_txGenre = new QComboBox;
    m_txGenre->setObjectName(QStringLiteral("txGenre"));
    fields->addWidget(m_txInterpret, 0, 1);
    fields->addWidget(button(&m_cmdinfo, "Cmdinfo", QStringLiteral("i"),
                          WaveEditTexts::caption(WaveEditTexts::ArtistInfoTip)),
        0, 2);
    fields->addWidget(m_txTitel, 1, 1);
    fields->addWidget(
        button(&m_cmdFiles, "CmdFiles", QStringLiteral("…"), CatalogueTexts::showArtistTracks()), 1, 2);
    fields->addWidget(m_txAlbum, 2, 1, 1, 2);
    fields->addWidget(m_txJahr, 3, 1, 1, 2);
    fields->addWidget(m_txGenre, 4, 1, 1, 2);
    m_chkShowDupl = new QCheckBox(WaveEditTexts::caption(WaveEditTexts::ShowSimilar));
    m_chkShowDupl->setObjectName(QStringLiteral("ChkShowDupl"));
    // Checked from the start, so loading a track that has title or album hints opens the track
    // list.
    m_chkShowDupl->setChecked(true);
    fields->addWidget(m_chkShowDupl, 5, 0, 1, 3);
    // The legend of the box colours.
    auto* legend = new QHBoxLayout;
    const auto swatch
        = [&](const char* name, const QColor& colour, const char* textName, WaveEditTexts::Caption item) {
              auto* box = new QLabel;
              box->setObjectName(QString::fromLatin1(name));
              box->setFixedSize(14, 14);
              box->setAutoFillBackground(true);
              box->setFrameShape(QFrame::Box);
              QPalette p = box->palette();
              p.setColor(QPalette::Window, colour);
              box->setPalette(p);
              auto* text = new QLabel(WaveEditTexts::caption(item));
              text->setObjectName(QString::fromLatin1(textName));
              legend->addWidget(box);
              legend->addWidget(text);
          };
    swatch("Label8", Qt::white, "Label9", WaveEditTexts::NormalLegend);
    swatch("Label10", Pink, "Label11", WaveEditTexts::InCatalogueLegend);
    legend->addStretch(1);
    fields->addLayout(legend, 6, 0, 1, 3);
    // Deleting the whole track sits with the track's data, away from cut and silence.
    button(&m_cmdKill, "CmdKill", WaveEditTexts::deleteTitle(),
        WaveEditTexts::caption(WaveEditTexts::DeleteTrack));
    // Right-aligned on the row under the legend.
    fields->addWidget(m_cmdKill, 7, 0, 1, 3, Qt::AlignRight);
    fields->setColumnStretch(1, 1);
    bottom->addWidget(frame2, 1);

    // Volume of the output, save, close.
    auto* right = new QVBoxLayout;
    m_volumeFrame = new QWidget;
    m_volumeFrame->setObjectName(QStringLiteral("Frame3"));
    m_volumeFrame->setToolTip(WaveEditTexts::caption(WaveEditTexts::Volume));
    auto* volume = new QVBoxLayout(m_volumeFrame);
    volume->setContentsMargins(0, 0, 0, 0);
    m_picSlide = new QSlider(Qt::Vertical);
    m_picSlide->setObjectName(QStringLiteral("picSlide"));
    m_picSlide->setToolTip(WaveEditTexts::caption(WaveEditTexts::Volume));
    m_picSlide->setTickPosition(QSlider::TicksLeft);
    volume->addWidget(m_picSlide, 1, Qt::AlignHCenter);
    right->addWidget(m_volumeFrame, 1);
    right->addWidget(button(
        &m_cmdSave, "CmdSave", QStringLiteral("💾"), WaveEditTexts::caption(WaveEditTexts::SaveChanges)));
    // The helper set the symbol; the button shows the save text instead, keeping the tip.
    m_cmdSave->setText(WaveEditTexts::save());
    right->addWidget(button(&m_cmdExit, "CmdExit", WaveEditTexts::caption(WaveEditTexts::Close), QString()));
    bottom->addLayout(right);
    layout->addWidget(frame1);

    auto* statusBar = new QWidget;
    statusBar->setObjectName(QStringLiteral("StatusBar1"));
    auto* status = new QHBoxLayout(statusBar);
    status->setContentsMargins(2, 2, 2, 2);
    // Eight panels: 0 format, 1 position, 2 FLT, 3 length, 4 selection with double stretch, 5
    // creation date and later the play cursor, 6 id, 7 CHK.
    for (int k = 0; k < 8; ++k) {
        m_panels[k] = new QLabel;
        m_panels[k]->setObjectName(QStringLiteral("Panel%1").arg(k + 1));
        m_panels[k]->setFrameShape(QFrame::Panel);
        m_panels[k]->setFrameShadow(QFrame::Sunken);
        status->addWidget(m_panels[k], k == 4 ? 2 : 1);
    }
    m_pointer = new QLabel;
    m_pointer->setObjectName(QStringLiteral("PointerTime"));
    m_pointer->setFrameShape(QFrame::Panel);
    m_pointer->setFrameShadow(QFrame::Sunken);
    status->addWidget(m_pointer, 1);
    m_notice = new QLabel;
    m_notice->setObjectName(QStringLiteral("Notice"));
    status->addWidget(m_notice, 2);
    m_loadBar = new QProgressBar;
    m_loadBar->setObjectName(QStringLiteral("LoadProgress"));
    m_loadBar->setRange(0, 100);
    m_loadBar->setFormat(WaveEditTexts::loadingFormat());
    m_loadBar->hide();
    status->addWidget(m_loadBar, 2);
    m_noticeTimer = new QTimer(this);
    m_noticeTimer->setSingleShot(true);
    m_noticeTimer->setInterval(NoticeMs);
    // A save note disappears NoticeMs after its last restart.
    connect(m_noticeTimer, &QTimer::timeout, m_notice, &QLabel::clear);
    layout->addWidget(statusBar);

    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    // A first interval only; DrawWaves sets it from timerInterval.
    m_timer1->setInterval(20);

    connect(m_display, &QButtonGroup::idClicked, this, &frmWaveEdit::Display);
    connect(m_cmdSel, &QPushButton::clicked, this, &frmWaveEdit::CmdSel);
    connect(m_cmdPlay, &QPushButton::clicked, this, &frmWaveEdit::CmdPlay);
    connect(m_cmdPause, &QPushButton::clicked, this, &frmWaveEdit::CmdPause);
    connect(m_cmdStop, &QPushButton::clicked, this, &frmWaveEdit::CmdStop);
    connect(m_cmdDel, &QPushButton::clicked, this, &frmWaveEdit::CmdDel);
    connect(m_cmdzero, &QPushButton::clicked, this, &frmWaveEdit::Cmdzero);
    connect(m_cmdback, &QPushButton::clicked, this, &frmWaveEdit::Cmdback);
    connect(m_cmdforward, &QPushButton::clicked, this, &frmWaveEdit::Cmdforward);
    connect(m_cmdUndo, &QPushButton::clicked, this, &frmWaveEdit::CmdUndo);
    connect(m_cmdKill, &QPushButton::clicked, this, &frmWaveEdit::CmdKill);
    connect(m_cmdSave, &QPushButton::clicked, this, &frmWaveEdit::CmdSave);
    // Close runs closeEvent, which asks about unsaved edits.
    connect(m_cmdExit, &QPushButton::clicked, this, &QWidget::close);
    connect(m_cmdFiles, &QPushButton::clicked, this, &frmWaveEdit::CmdFiles);
    connect(m_cmdinfo, &QPushButton::clicked, this, &frmWaveEdit::Cmdinfo);
    // Checking the box again reopens the similar-tracks list when there are hints.
    connect(m_chkShowDupl, &QCheckBox::toggled, this, [this](bool checked) {
        if (checked && (!m_fields.TitleHint.isEmpty() || !m_fields.AlbumHint.isEmpty())) {
            CmdFiles();
        }
    });
    connect(m_hScrBar, &QScrollBar::valueChanged, this, &frmWaveEdit::onScroll);
    // The list is rebuilt at once with or without encoded tracks.
    connect(m_chkShowEncoded, &QCheckBox::toggled, this, [this] {
        m_vb->encodingState().EditorReloadRequested = true;
        activateEditor();
    });
    connect(m_timer1, &QTimer::timeout, this, &frmWaveEdit::onTimer);
    connect(m_picWave, &WavePicture::selectionChanged, this, &frmWaveEdit::updateSelectionPanels);
    connect(m_picWave, &WavePicture::selectionReleased, this, &frmWaveEdit::onSelectionReleased);
    connect(m_picWave, &WavePicture::pointerMoved, this, &frmWaveEdit::onPointerMoved);
    // After a wheel zoom the view matches no button, so all are unchecked.
    connect(m_picWave, &WavePicture::zoomed, this, [this] {
        for (QAbstractButton* b : m_display->buttons()) {
            b->setChecked(false);
        }
        DrawWaves();
    });
    connect(m_txInterpret->lineEdit(), &QLineEdit::editingFinished, this, &frmWaveEdit::validateArtist);

    // Keys as users expect them; text boxes keep their own Space, Home, End and Ctrl+Z.
    const auto shortcut = [this](const QKeySequence& keys, auto slot) {
        auto* s = new QShortcut(keys, this);
        connect(s, &QShortcut::activated, this, slot);
    };
    // Space stops a running playback or starts one when Play is enabled.
    shortcut(QKeySequence(Qt::Key_Space), [this] {
        if (m_audio.Playing()) {
            CmdStop();
        } else if (m_cmdPlay->isEnabled()) {
            CmdPlay();
        }
    });
    // Home and End show the track's start and end views.
    shortcut(QKeySequence(Qt::Key_Home), [this] { Display(0); });
    shortcut(QKeySequence(Qt::Key_End), [this] { Display(1); });
    shortcut(QKeySequence::Undo, [this] { CmdUndo(); });
    // Delete only cuts when the cut button is enabled.
    shortcut(QKeySequence(Qt::Key_Delete), [this] {
        if (m_cmdDel->isEnabled()) {
            CmdDel();
        }
    });
}

void frmWaveEdit::fillLists()
{
    m_txGenre->clear();
    // The empty first entry carries NoGenre, which boxes() reads back and clearTrack selects.
    m_txGenre->addItem(QString(), WaveTrackFields::NoGenre);
    for (const WaveTrackFields::Entry& g : WaveTrackFields::genres()) {
        m_txGenre->addItem(g.text, g.number);
    }
    QVector<WaveTrackFields::Entry> artists;
    QString message;
    // A failure is shown and the artist box is filled with whatever was read.
    if (!WaveTrackFields::artists(&artists, &message)) {
        error(message);
    }
    m_txInterpret->clear();
    for (const WaveTrackFields::Entry& a : std::as_const(artists)) {
        m_txInterpret->addItem(a.text, a.number);
    }
    // No artist is preselected; LoadEditorTrack chooses by id.
    m_txInterpret->setCurrentIndex(-1);
}

void frmWaveEdit::setupVolume()
{
    m_volume = std::make_unique<clsVolume>();
    // Without a mixer there is no range to show: the control goes, the editor works on.
    if (!m_volume->error().isEmpty() || m_volume->MaxWaveVolume() <= m_volume->MinWaveVolume()) {
        m_volumeFrame->hide();
        return;
    }
    // The maximum is capped to the largest int so the slider can hold it; values go back to the
    // mixer as quint32.
    const auto top = static_cast<int>(std::min<quint32>(m_volume->MaxWaveVolume(), 0x7fffffff));
    m_picSlide->setRange(static_cast<int>(m_volume->MinWaveVolume()), top);
    // About eight ticks, at least 1 apart: a 0..65535 range gives a tick every 8191.
    m_picSlide->setTickInterval(std::max(1, (top - m_picSlide->minimum()) / 8));
    // A current volume above the cap is shown at the top.
    m_picSlide->setValue(static_cast<int>(std::min<quint32>(m_volume->WaveVolume(), quint32(top))));
    connect(m_picSlide, &QSlider::valueChanged, this,
        [this](int value) { m_volume->setWaveVolume(static_cast<quint32>(value)); });
}

bool frmWaveEdit::volumeShown() const
{
    // isHidden answers correctly even while the window itself is not shown.
    return !m_volumeFrame->isHidden();
}

void frmWaveEdit::error(const QString& text)
{
    // The application name is the title when it has one, else the editor's caption.
    QMessageBox::critical(this,
        QCoreApplication::applicationName().isEmpty() ? WaveEditTexts::caption(WaveEditTexts::WindowTitle)
                                                      : QCoreApplication::applicationName(),
        text);
}

void frmWaveEdit::SetButtonStates(int mask)
{
    // The mask is kept, and applyMask reapplies it on every selection change and redraw.
    m_mask = mask;
    applyMask();
}

void frmWaveEdit::applyMask()
{
    // Delete and silence need a selection in order: SelStart ≤ SelEnd ≤ TotalFrames.
    const int mask = m_state.effectiveMask(m_mask);
    m_cmdPlay->setEnabled(mask & WaveEditState::CmdPlay);
    m_cmdPause->setEnabled(mask & WaveEditState::CmdPause);
    m_cmdStop->setEnabled(mask & WaveEditState::CmdStop);
    m_cmdzero->setEnabled(mask & WaveEditState::Cmdzero);
    m_cmdback->setEnabled(mask & WaveEditState::Cmdback);
    m_cmdforward->setEnabled(mask & WaveEditState::Cmdforward);
    m_cmdDel->setEnabled(mask & WaveEditState::CmdDel);
    m_cmdSave->setEnabled(mask & WaveEditState::CmdSave);
    // Undo follows the state's undo history and playback, not the mask; CmdUndo checks the same.
    m_cmdUndo->setEnabled(m_state.canUndo() && !m_audio.Playing());
    // Without a loaded track nothing may act on one: the views, the selection and the track's own buttons.
    const bool loaded = m_audio.Loaded() && m_trackOpen;
    m_cmdSel->setEnabled(loaded);
    // Deleting also needs a track id.
    m_cmdKill->setEnabled(loaded && m_id != 0);
    for (QAbstractButton* b : m_display->buttons()) {
        b->setEnabled(loaded);
    }
    // The track list and artist page only need a track id, loaded audio or not.
    m_cmdFiles->setEnabled(m_id != 0);
    m_cmdinfo->setEnabled(m_id != 0);
}

EncodingRow* frmWaveEdit::currentRow()
{
    const int index = listIndex();
    // A track that is no longer in the list gives null, and callers stop there.
    return index >= 0 ? const_cast<EncodingRow*>(&m_list->row(index)) : nullptr;
}

int frmWaveEdit::listIndex() const
{
    // Id 0 means no track.
    return m_id ? m_list->indexOfId(m_id) : -1;
}

bool frmWaveEdit::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate) {
        // Each activation tries a reload; activateEditor returns unless one was requested.
        activateEditor();
    }
    return QWidget::event(e);
}

void frmWaveEdit::activateEditor()
{
    // m_activating stops re-entry when a message box or the loading below activates the window
    // again; each return path below clears it.
    if (!m_vb->encodingState().EditorReloadRequested || m_activating) {
        return;
    }
    m_activating = true;
    if (m_vb->encodingState().EncodingRunning) {
        m_activating = false;
        return;
    }
    if (m_trackOpen && !ConfirmLeaveTrack()) {
        // The list is built anew: an edit whose save failed must not come back from the cache as if saved.
        m_audio.DropTrack(m_id);
        m_state.Modified = false;
    }
    QTableView* grid = m_vb->grid();
    const QModelIndexList selected = grid->selectionModel()->selectedRows();
    QString filter;
    // With several grid rows selected they are marked sel in the list, last first, and the edit
    // list is filtered to them; otherwise a single selected row is deselected and editable tracks
    // are listed.
    if (selected.size() > 1) {
        for (auto it = selected.crbegin(); it != selected.crend(); ++it) {
            m_list->setSel(it->row(), true);
        }
        filter = QStringLiteral("sel = True");
    } else {
        if (selected.size() == 1) {
            grid->selectionModel()->select(
                selected.first(), QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
        }
        filter = AudioTexts::editableTracksFilter();
    }
    m_vb->encodingState().EditorReloadRequested = false;
    // Encoded tracks are included only when the list is not limited to a multiple selection.
    const bool withEncoded = selected.size() <= 1 && m_chkShowEncoded->isChecked();
    m_editList.build(*m_list, filter, withEncoded);
    if (m_editList.isEmpty()) {
        clearTrack();
        SetButtonStates(WaveEditState::Nothing);
        // Say why nothing is shown, and how encoded tracks whose WAV files remain can be edited.
        m_picWave->setEmptyText(WaveEditTexts::emptyList(
            m_list->rowCount(), withEncoded ? 0 : WaveEditList::encodedWithWav(*m_list)));
        m_activating = false;
        return;
    }
    m_picWave->setEmptyText(QString());
    const QModelIndex current = grid->currentIndex();
    // The grid's current track is used if it is in the edit list, otherwise the first one.
    int id = current.isValid() ? m_list->row(current.row()).id : 0;
    if (m_editList.indexOfId(id) < 0) {
        id = m_editList.idAt(0);
    }
    m_id = id;
    bool loaded = false;
    {
        const BusyCursor busy;
        loaded = LoadEditorTrack(false);
    }
    // Cleared before the mask and preload, whose events may activate the window again.
    m_activating = false;
    if (!loaded) {
        return;
    }
    const int at = m_editList.indexOfId(m_id);
    SetButtonStates(WaveEditState::openMask(at == 0, at == m_editList.count() - 1));
    // The next track starts loading in the background.
    PreloadNeighbour(true);
}

bool frmWaveEdit::LoadEditorTrack(bool backward)
{
    EncodingRow* row = currentRow();
    if (!row) {
        unloadTrack();
        return false;
    }
    // The neighbours are taken now; Cmdback and Cmdforward fall back to the other one when one is
    // 0.
    m_nextId = m_editList.nextId(m_id);
    m_prevId = m_editList.previousId(m_id);
    bool found = false;
    QString message;
    if (!m_fields.load(*row, &found, &message)) {
        reportMissingEntry(message);
        unloadTrack();
        return false;
    }
    // The count of viewed ends starts anew; ConfirmLeaveTrack marks the row Bearbeitet when it
    // reaches 3.
    m_state.EndsViewed = 0;
    const QModelIndex gridIndex = m_list->index(listIndex(), 0);
    // NoUpdate moves the grid's current row without touching its selection.
    m_vb->grid()->selectionModel()->setCurrentIndex(gridIndex, QItemSelectionModel::NoUpdate);
    m_vb->grid()->scrollTo(gridIndex);

    // The artist is chosen by id; an id not in the box leaves its text empty.
    m_txInterpret->setCurrentIndex(m_txInterpret->findData(row->ArtistID));
    if (m_txInterpret->currentIndex() < 0) {
        m_txInterpret->setEditText(QString());
    }
    paint(m_txInterpret, m_fields.artistHint);
    paint(m_txTitel, m_fields.titleHint);
    m_txTitel->setText(row->Titel);
    m_txAlbum->setText(row->Album);
    m_txJahr->setText(row->Jahr);
    // An unknown genre number falls back to the empty entry.
    m_txGenre->setCurrentIndex(std::max(0, m_txGenre->findData(m_fields.GenreNumber)));
    if ((!m_fields.TitleHint.isEmpty() || !m_fields.AlbumHint.isEmpty()) && m_chkShowDupl->isChecked()) {
        CmdFiles();
    }

    // The WAV file is the row's Filename plus .wav in the recording folder.
    m_trackPath = QDir(m_audio.recordingFolder()).filePath(row->Filename + QStringLiteral(".wav"));
    // The false here is true in PreloadNeighbour; a large track may go on loading after this
    // returns, reported through loadProgress and loadFinished.
    if (!m_audio.LoadTrackAudio(m_trackPath, m_id, false, backward, &message)) {
        QMessageBox::information(this, WaveEditTexts::caption(WaveEditTexts::WindowTitle), message);
        unloadTrack();
        return false;
    }
    m_trackOpen = true;
    m_state.trackLoaded();
    m_loadBar->setValue(m_audio.loadPercent());
    // The load bar shows only while a background load still runs.
    m_loadBar->setVisible(m_audio.loading());
    // Playback timing from the previous track stops before the whole-track view is shown.
    m_timer1->stop();
    Display(2);

    const AudioFormat& format = m_audio.CurrentFormat();
    m_panels[0]->setText(format.channels > 1 ? WaveEditTexts::panelStereo(format.bitsPerSample)
                                             : WaveEditTexts::panelMono(format.bitsPerSample));
    m_panels[1]->setText(WaveEditTexts::panelPosition(m_editList.indexOfId(m_id) + 1, m_editList.count()));
    // FLT tells that the list holds only the selected rows.
    m_panels[2]->setText(
        m_editList.filter() == QLatin1String("sel = True") ? QStringLiteral("FLT") : QString());
    // An unreadable creation date leaves the panel empty.
    const QDate created = QDate::fromString(row->created, Qt::ISODate);
    m_panels[5]->setText(created.isValid()
            ? QStringLiteral("Cr: ") + QLocale().toString(created, QLocale::ShortFormat)
            : QString());
    m_panels[6]->setText(WaveEditTexts::panelId(m_id));
    m_panels[7]->setText(row->Bearbeitet ? QStringLiteral("CHK") : QString());
    // Cleared after the view is set up, so only user edits count as changes.
    m_state.Modified = false;
    m_cmdKill->setEnabled(true);
    applyMask();
    return true;
}

void frmWaveEdit::onTrackAdded()
{
    // A track recorded while the editor is open joins the tracks it steps through at once.
    if (!m_trackOpen) {
        // With no track open, only a visible editor whose list is empty reloads; otherwise nothing
        // happens.
        if (isVisible() && m_editList.isEmpty()) {
            m_vb->encodingState().EditorReloadRequested = true;
            activateEditor();
        }
        return;
    }
    // Rebuilt with the same filter so the new track joins where it belongs.
    m_editList.build(*m_list, m_editList.filter());
    m_nextId = m_editList.nextId(m_id);
    m_prevId = m_editList.previousId(m_id);
    const int at = m_editList.indexOfId(m_id);
    m_panels[1]->setText(WaveEditTexts::panelPosition(at + 1, m_editList.count()));
    // Only an idle editor's step buttons follow; playing and paused masks stay as they are.
    if ((m_mask & WaveEditState::CmdSave) && !(m_mask & WaveEditState::CmdStop)) {
        // Forward is enabled unless the open track is still the last.
        SetButtonStates(at < m_editList.count() - 1 ? m_mask | WaveEditState::Cmdforward
                                                    : m_mask & ~WaveEditState::Cmdforward);
    }
}

void frmWaveEdit::PreloadNeighbour(bool forward)
{
    const int id = forward ? m_editList.nextId(m_id) : m_editList.previousId(m_id);
    const int index = m_list->indexOfId(id);
    if (index < 0) {
        return;
    }
    // Pending events run before the neighbour's load starts.
    QCoreApplication::processEvents();
    // The result is not checked; a neighbour that fails to load is simply not preloaded.
    m_audio.LoadTrackAudio(m_list->wavPath(m_list->row(index)), id, true, !forward);
}

void frmWaveEdit::DrawWaves()
{
    if (!m_audio.Loaded()) {
        return;
    }
    setWindowTitle(WaveEditTexts::trackCaption(QDir::toNativeSeparators(m_trackPath)));
    // With an empty view the title is set but nothing else is redrawn.
    if (m_state.ViewStart == m_state.ViewEnd) {
        return;
    }
    const bool zoomed = m_state.zoomed();
    m_hScrBar->setVisible(zoomed);
    if (zoomed) {
        const WaveEditState::Scroll s = m_state.scroll();
        // Setting range and value would call onScroll, which redraws; the flag stops that.
        m_scrollSuppressed = true;
        m_hScrBar->setRange(s.minimum, s.maximum);
        m_hScrBar->setValue(s.value);
        m_hScrBar->setPageStep(s.largeChange);
        m_hScrBar->setSingleStep(s.smallChange);
        m_scrollSuppressed = false;
    }
    // A running timer is restarted so the new interval applies; a stopped one stays stopped.
    const bool running = m_timer1->isActive();
    m_timer1->setInterval(WaveRenderer::timerInterval(m_state, m_picWave->widthTwips()));
    if (running) {
        m_timer1->start();
    }
    // The play cursor stays hidden until the next tick places it.
    m_picWave->setCursorFrame(-1);
    m_picWave->update();
    updateSelectionPanels();
    applyMask();
}

void frmWaveEdit::updateSelectionPanels()
{
    const quint32 rate = m_audio.CurrentFormat().sampleRate;
    const qint32 start = m_audio.TrackStartFrame();
    m_panels[3]->setText(
        WaveEditTexts::panelLength(WaveEditState::FormatFrames(m_state.SelEnd - m_state.SelStart, rate)));
    m_panels[4]->setText(
        WaveEditTexts::panelSelection(WaveEditState::FormatFrames(m_state.SelStart - start, rate),
            WaveEditState::FormatFrames(m_state.SelEnd - start, rate)));
    applyMask();
}

void frmWaveEdit::onPointerMoved(qint64 frame)
{
    // The pointer time counts from the track start mark.
    m_pointer->setText(WaveEditTexts::pointer(
        WaveEditState::pointerTime(frame - m_audio.TrackStartFrame(), m_audio.CurrentFormat().sampleRate)));
}

void frmWaveEdit::onSelectionReleased(bool marksChanged)
{
    // The selection view button no longer matches after a new selection.
    m_display->button(3)->setChecked(false);
    // A full redraw only when Ctrl moved a track mark; otherwise only the panels and buttons.
    if (marksChanged) {
        DrawWaves();
    }
    updateSelectionPanels();
}

void frmWaveEdit::onScroll(int value)
{
    if (m_scrollSuppressed) {
        return;
    }
    for (QAbstractButton* b : m_display->buttons()) {
        b->setChecked(false);
    }
    m_state.scrollTo(value);
    DrawWaves();
}

void frmWaveEdit::Display(int button)
{
    if (!m_audio.Loaded()) {
        return;
    }
    for (QAbstractButton* b : m_display->buttons()) {
        // Only the chosen view's button stays checked.
        b->setChecked(m_display->id(b) == button);
    }
    m_state.showView(button);
    DrawWaves();
}

void frmWaveEdit::CmdSel()
{
    m_state.selectVisibleTrack();
    DrawWaves();
}

void frmWaveEdit::CmdPlay()
{
    if (!m_audio.Loaded()) {
        return;
    }
    // A new start only when not paused; a paused playback resumes where it stopped.
    if (!m_state.Paused) {
        if (m_audio.Playing()) {
            m_audio.StopPlayback();
        }
        m_audio.ClosePlayback();
        m_audio.setPlayStart(m_state.SelStart);
        m_audio.setPlayEnd(m_state.SelEnd);
    }
    m_state.Paused = false;
    QString message;
    if (m_audio.StartPlayback(&message)) {
        m_timer1->start();
        SetButtonStates(WaveEditState::PlayingMask);
    } else if (!message.isEmpty()) {
        QMessageBox::information(this, WaveEditTexts::caption(WaveEditTexts::WindowTitle), message);
    }
}

void frmWaveEdit::CmdPause()
{
    if (!m_audio.Playing()) {
        return;
    }
    // The timer stops first, and onTimer also returns while Paused.
    m_timer1->stop();
    m_audio.PausePlayback();
    m_state.Paused = true;
    SetButtonStates(WaveEditState::PausedMask);
}

void frmWaveEdit::CmdStop()
{
    endPlayback(true);
}

// onTimer passes false so the output keeps playing what it still holds; Stop passes true.
void frmWaveEdit::endPlayback(bool closeOutput)
{
    if (m_audio.Playing()) {
        m_audio.StopPlayback();
    }
    m_timer1->stop();
    if (closeOutput) {
        m_audio.ClosePlayback();
    }
    m_state.Paused = false;
    // This also clears the creation date LoadEditorTrack put in panel 5.
    m_panels[5]->clear();
    // The next play starts from the selection's start.
    m_audio.setPlayStart(m_state.SelStart);
    m_picWave->setCursorFrame(-1);
    if (m_audio.Loaded()) {
        const int at = m_editList.indexOfId(m_id);
        SetButtonStates(WaveEditState::stepMask(at == 0, at == m_editList.count() - 1));
    }
}

void frmWaveEdit::onTimer()
{
    if (m_state.Paused) {
        return;
    }
    if (m_audio.Playing()) {
        const qint32 p = m_audio.PlaybackPosition();
        // The cursor follows playback while it is inside both the track and the selection. Past
        // that, playback is stopped only when it would run beyond SelEnd.
        if (p < m_audio.TotalFrames() && p < m_state.SelEnd) {
            m_picWave->setCursorFrame(p);
            m_panels[5]->setText(WaveEditTexts::panelCursor(WaveEditState::FormatFrames(
                p - m_audio.TrackStartFrame(), m_audio.CurrentFormat().sampleRate)));
        } else {
            // The output reports what it has taken, ahead of what is heard: a range that ends at the
            // selection's end is left to finish on its own, so its last part is not cut off.
            if (m_state.SelEnd < m_audio.PlayEnd()) {
                m_audio.StopPlayback();
            }
            m_picWave->setCursorFrame(-1);
            m_panels[5]->clear();
        }
        return;
    }
    // The range ended: the output keeps what it still holds until the next start, so the end is heard.
    if (m_timer1->isActive() || m_mask == WaveEditState::PlayingMask) {
        endPlayback(false);
    }
}

// The edit is a state member such as deleteSelection; nothing runs unless the selection is valid.
void frmWaveEdit::editSelection(bool (WaveEditState::*edit)(QString*))
{
    QString message;
    if (!m_state.selectionValid()) {
        return;
    }
    if (!(m_state.*edit)(&message)) {
        error(message);
        return;
    }
    DrawWaves();
}

void frmWaveEdit::CmdDel()
{
    editSelection(&WaveEditState::deleteSelection);
}

void frmWaveEdit::Cmdzero()
{
    editSelection(&WaveEditState::silenceSelection);
}

void frmWaveEdit::CmdUndo()
{
    // No undo during playback.
    if (m_audio.Playing() || !m_state.canUndo()) {
        return;
    }
    QString message;
    if (!m_state.undo(&message)) {
        error(message);
    }
    // The picture is redrawn even after a failed undo.
    DrawWaves();
}

WaveTrackFields::Boxes frmWaveEdit::boxes() const
{
    WaveTrackFields::Boxes b;
    // The artist is matched by text without regard to case; unknown text gives id 0.
    const int artist = m_txInterpret->findText(m_txInterpret->currentText(), Qt::MatchFixedString);
    b.artistId = artist >= 0 ? m_txInterpret->itemData(artist).toInt() : 0;
    b.titel = m_txTitel->text();
    b.album = m_txAlbum->text();
    b.jahr = m_txJahr->text();
    // Without item data the genre is NoGenre.
    b.genre
        = m_txGenre->currentData().isValid() ? m_txGenre->currentData().toInt() : WaveTrackFields::NoGenre;
    return b;
}

bool frmWaveEdit::CmdSave()
{
    EncodingRow* row = currentRow();
    if (!row) {
        return false;
    }
    bool found = false;
    QString message;
    // Only found is used here; whether anything changed does not matter, the fields are saved
    // anyway.
    WaveTrackFields::changed(m_id, boxes(), &found, &message);
    if (!found) {
        reportMissingEntry(message);
        return false;
    }
    const WaveTrackFields::Boxes b = boxes();
    if (!WaveTrackFields::save(m_id, b, &message)) {
        error(message);
        return false;
    }
    EncodingRow updated = *row;
    updated.ArtistID = b.artistId;
    updated.Interpret = b.artistId ? m_txInterpret->currentText() : QString();
    updated.Titel = b.titel;
    // An empty album or year leaves the list's value as it was.
    if (!b.album.isEmpty()) {
        updated.Album = b.album;
    }
    if (!b.jahr.isEmpty()) {
        updated.Jahr = b.jahr;
    }
    // Genres are written in brackets: 17 gives (17), and NoGenre gives (255).
    updated.Genre
        = b.genre == WaveTrackFields::NoGenre ? QStringLiteral("(255)") : QStringLiteral("(%1)").arg(b.genre);
    updated.Bearbeitet = true;
    m_list->updateRow(listIndex(), updated);
    m_panels[7]->setText(QStringLiteral("CHK"));
    QString notice = WaveEditTexts::savedFields();
    // The audio is written only when edited; if that fails the fields are already saved and false
    // is returned.
    if (m_state.Modified) {
        const BusyCursor busy;
        if (!m_audio.SaveTrackAudio(m_trackPath, &message)) {
            error(message);
            return false;
        }
        m_state.saved();
        DrawWaves();
        notice = WaveEditTexts::savedAudio(QFileInfo(m_trackPath).fileName());
    }
    m_notice->setText(notice);
    m_noticeTimer->start();
    return true;
}

// The track's catalogue row is gone: the reason when reading it failed, else that it is missing.
void frmWaveEdit::reportMissingEntry(const QString& message)
{
    if (!message.isEmpty()) {
        error(message);
    } else {
        QMessageBox::warning(
            this, WaveEditTexts::caption(WaveEditTexts::WindowTitle), WaveEditTexts::catalogueEntryMissing());
    }
}

bool frmWaveEdit::ConfirmLeaveTrack()
{
    // With no open track, no file or no list row there is nothing to confirm.
    if (!m_trackOpen || m_trackPath.isEmpty() || !QFileInfo::exists(m_trackPath) || listIndex() < 0) {
        return true;
    }
    bool found = false;
    QString message;
    const bool fieldsChanged = WaveTrackFields::changed(m_id, boxes(), &found, &message);
    // A missing catalogue entry is reported and leaving is allowed.
    if (!found) {
        reportMissingEntry(message);
        return true;
    }
    // When EndsViewed is 3 the row is marked Bearbeitet; a failure is shown but does not stop
    // leaving.
    if (m_state.EndsViewed == 3) {
        if (!m_list->setBearbeitet(listIndex(), true, &message)) {
            error(message);
        }
    }
    // The question comes when either the audio or a field differs.
    if (m_state.Modified || fieldsChanged) {
        const auto answer = QMessageBox::question(this, WaveEditTexts::caption(WaveEditTexts::WindowTitle),
            WaveEditTexts::saveChangesQuestion(), QMessageBox::Yes | QMessageBox::No);
        if (answer == QMessageBox::Yes) {
            if (!CmdSave()) {
                // The edit stays unsaved and shown; the caller stays on the track or drops it.
                return false;
            }
        } else if (m_state.Modified) {
            // Unsaved edits are not shown again when the editor comes back to this track.
            m_audio.DropTrack(m_id);
        }
    }
    // Reached only when the track may be left, whether saved, declined or unchanged.
    m_state.Modified = false;
    return true;
}

void frmWaveEdit::stepTo(int id, bool backward)
{
    // Id 0 means there is no track to step to.
    if (id == 0) {
        return;
    }
    // Playback stops before the question, and before any load.
    CmdStop();
    if (!ConfirmLeaveTrack()) {
        return;
    }
    const BusyCursor busy;
    m_id = id;
    if (!LoadEditorTrack(backward)) {
        return;
    }
    const int at = m_editList.indexOfId(m_id);
    SetButtonStates(WaveEditState::stepMask(at == 0, at == m_editList.count() - 1));
    // The next neighbour in the direction of travel is preloaded.
    PreloadNeighbour(!backward);
}

void frmWaveEdit::Cmdback()
{
    // Without a previous track this steps to the next one instead.
    stepTo(m_prevId ? m_prevId : m_nextId, true);
}

void frmWaveEdit::Cmdforward()
{
    stepTo(m_nextId ? m_nextId : m_prevId, false);
}

void frmWaveEdit::CmdKill()
{
    const int index = listIndex();
    if (index < 0) {
        return;
    }
    // The grid's current row moves to the track before the question, without changing its
    // selection.
    m_vb->grid()->selectionModel()->setCurrentIndex(m_list->index(index, 0), QItemSelectionModel::NoUpdate);
    if (QMessageBox::question(this, WaveEditTexts::caption(WaveEditTexts::WindowTitle),
            WaveEditTexts::deleteTrackQuestion(), QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes) {
        return;
    }
    CmdStop();
    // The file goes first; if it cannot be removed the catalogue is left as it was.
    if (QFileInfo::exists(m_trackPath) && !QFile::remove(m_trackPath)) {
        error(WaveEditTexts::deleteFailed(QDir::toNativeSeparators(m_trackPath)));
        return;
    }
    QString message;
    if (!Catalogue().DeleteCatalogueTrack(m_id, m_audio.recordingFolder(), &message)) {
        error(message);
        return;
    }
    const int killed = m_id;
    // The next track is chosen before the killed one leaves the edit list.
    const int next = m_nextId ? m_nextId : m_prevId;
    m_audio.DropTrack(killed);
    m_list->removeId(killed);
    m_editList.remove(killed);
    m_trackOpen = false;
    // Nothing left to show: the window clears and deleting is disabled.
    if (m_editList.isEmpty() || next == 0) {
        clearTrack();
        SetButtonStates(WaveEditState::Nothing);
        m_cmdKill->setEnabled(false);
        return;
    }
    m_id = next;
    if (!LoadEditorTrack(false)) {
        return;
    }
    const int at = m_editList.indexOfId(m_id);
    // The first argument is whether this was the only track left, not whether it is first.
    SetButtonStates(WaveEditState::openMask(m_editList.count() == 1, at == m_editList.count() - 1));
    PreloadNeighbour(true);
}

void frmWaveEdit::unloadTrack()
{
    // Nothing of the previous track may stay: Kill would delete its file, Save write its fields elsewhere.
    clearTrack();
    // The state is reset after the audio is released.
    m_state.trackLoaded();
    SetButtonStates(WaveEditState::Nothing);
    DrawWaves();
}

void frmWaveEdit::clearTrack()
{
    m_id = 0;
    m_trackOpen = false;
    m_trackPath.clear();
    m_audio.ReleaseAudio();
    m_txInterpret->setCurrentIndex(-1);
    m_txInterpret->setEditText(QString());
    m_txTitel->clear();
    m_txAlbum->clear();
    m_txJahr->clear();
    m_txGenre->setCurrentIndex(0);
    paint(m_txInterpret, false);
    paint(m_txTitel, false);
    for (QLabel* p : m_panels) {
        p->clear();
    }
    m_loadBar->hide();
    m_cmdKill->setEnabled(false);
    setWindowTitle(WaveEditTexts::caption(WaveEditTexts::WindowTitle));
    m_picWave->update();
}

void frmWaveEdit::CmdFiles()
{
    Tracklist tracklist(this);
    // The tracklist is shown modally; this returns once it is closed.
    tracklist.FillDuplicatePanel(m_fields.TitleHint, m_fields.AlbumHint);
    const EncodingRow* row = currentRow();
    // The tag is the artist id and the track id followed by W: artist 12, track 345 gives 12;345W.
    tracklist.setTag(QStringLiteral("%1;%2W").arg(row ? row->ArtistID : 0).arg(m_id));
    tracklist.exec();
}

void frmWaveEdit::Cmdinfo()
{
    // The artist's name is percent-encoded and added to the page address.
    const QString address = CatalogueTexts::artistPageAddress()
        + QString::fromLatin1(QUrl::toPercentEncoding(m_txInterpret->currentText()));
    QDesktopServices::openUrl(QUrl(address));
}

void frmWaveEdit::validateArtist()
{
    const QString text = m_txInterpret->currentText();
    // An empty name is allowed; otherwise it must match a list entry, case ignored.
    if (!text.isEmpty() && m_txInterpret->findText(text, Qt::MatchFixedString) < 0) {
        QMessageBox::critical(
            this, WaveEditTexts::caption(WaveEditTexts::WindowTitle), WaveEditTexts::unknownArtist());
        m_txInterpret->setFocus();
    }
}

void frmWaveEdit::closeEvent(QCloseEvent* event)
{
    // The geometry is stored before hiding, in base64 as placeOnScreen reads it.
    Settings::write(SettingsKeys::Local, GeometryKey, QString::fromLatin1(saveGeometry().toBase64()));
    hide();
    CmdStop();
    // A failed save was shown; the audio is released below, so no unsaved edit can come back.
    ConfirmLeaveTrack();
    m_audio.ReleaseAudio();
    // Closing always goes ahead; the question cannot cancel it.
    event->accept();
}
