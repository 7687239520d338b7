/*
 * Builds the recorder main window in code and acts as the view of its RecordingSession. It drives
 * the session and receives the session's callbacks through the public setters and the stopped,
 * receiverFailed and namingLost signals. load() must follow construction: it reads the settings,
 * checks the receiver's HTTP version, fills the genre and service lists and asks for the current
 * service. Recording starts and stops through the checkable Check1 button, and a requested stop
 * finishes in liveStopped once the capture has closed. Errors gather in one non-modal box. The
 * background mode hides the top-level windows behind a tray icon and brings back only this window
 * and the encoder.
 */
#include "gui/recorder/Aufnahme.h"

#include "catalogue/CatalogueText.h"
#include "catalogue/CatalogueTexts.h"
#include "catalogue/TrackQuery.h"
#include "catalogue/TrackRow.h"
#include "core/Settings.h"
#include "core/SettingsKeys.h"
#include "db/Database.h"
#include "encoding/EncodingState.h"
#include "encoding/LameTrackEncoder.h"
#include "gui/Workbench.h"
#include "gui/audio/frmWaveEdit.h"
#include "gui/catalogue/Library.h"
#include "gui/catalogue/Tracklist.h"
#include "gui/encoding/frmVBLame.h"
#include "gui/receiver/ReceiverWindowCommands.h"
#include "gui/recorder/LevelMeter.h"
#include "gui/recorder/frmDevices.h"
#include "gui/ui/HelpPage.h"
#include "gui/ui/frmAbout.h"
#include "platform/Clock.h"
#include "receiver/HttpRequest.h"
#include "receiver/ReceiverState.h"
#include "receiver/ReceiverTexts.h"
#include "recorder/MusicChannels.h"
#include "recorder/MusicServiceChoice.h"
#include "recorder/ProgrammeInfo.h"
#include "recorder/RecorderStatus.h"
#include "recorder/RecorderTexts.h"
#include "recorder/RecordingSettings.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QTime>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Used only for the initial window size, converted from twips.
constexpr int TwipsPerPixel = 15;
// Time limit of the HTTP version request in load().
constexpr int VersionTimeoutMs = 5000;
// White marks new text and pink marks an artist or title the catalogue knows (titleTaken). The
// 12-pixel squares of labels 8 and 10 show the same two colours as a legend, and light yellow is
// used for the album and year boxes.
const QString White = QStringLiteral("background-color: rgb(255, 255, 255);");
const QString Pink = QStringLiteral("background-color: rgb(255, 192, 255);");
const QString LightYellow = QStringLiteral("background-color: rgb(255, 255, 192);");

} // namespace

// Registers itself with the workbench as the recorder window before any control exists; the signal
// hookups follow the build steps because they use the controls.
Aufnahme::Aufnahme(Workbench& workbench, QWidget* parent)
    : QMainWindow(parent)
    , m_workbench(workbench)
    , m_session(this, this, workbench.clock())
{
    setObjectName(QStringLiteral("Aufnahme"));
    // Every accepted close deletes the window, including the closes done by switchTo and by a
    // failed load.
    setAttribute(Qt::WA_DeleteOnClose);
    m_workbench.setWindow(Workbench::Window::Recorder, this);
    buildControls();
    buildMenus();
    applyTexts();
    connect(&m_session, &RecordingSession::stopped, this, &Aufnahme::liveStopped);
    // receiverFailed carries no text, and the empty string makes receiverError use the standard
    // "receiver not answering" text.
    connect(&m_session, &RecordingSession::receiverFailed, this, [this] { receiverError(QString()); });
    connect(&m_session, &RecordingSession::namingLost, this, [this](const QString& reason) {
        setWarnText(m_session.engine().inTrack() ? RecorderTexts::noTitleInfoRecording()
                                                 : RecorderTexts::noTitleInfoSplitting());
        errorBox(reason);
    });
    // The one-second tick drives the clock display and the event progress bar. It runs only
    // between startRecording and a stop or a close.
    m_clock.setInterval(1000);
    connect(&m_clock, &QTimer::timeout, this, &Aufnahme::clockTick);
    // A fetched or edited channel list changes the radio services on offer.
    connect(&m_workbench, &Workbench::channelDataChanged, this, [this] { fillServices(currentChannelId()); });
    connect(&m_workbench, &Workbench::channelsEdited, this, [this] { fillServices(currentChannelId()); });
}

// The tray icon is a child of the window; it is hidden here so it does not stay in the
// notification area while the window is destroyed.
Aufnahme::~Aufnahme()
{
    if (m_tray)
        m_tray->hide();
}

// Builds the controls and layouts: a channel row with the clock, a level frame with the meter,
// track progress, the keep options, track details, the button row and a report line. The label
// array is filled from index 1 to 11.
void Aufnahme::buildControls()
{
    auto* central = new QWidget(this);
    auto named = [](QWidget* w, const char* name) {
        w->setObjectName(QString::fromLatin1(name));
        return w;
    };

    auto* frame4 = new QGroupBox(central);
    named(frame4, "Frame4");
    m_lblKanal = new QLabel(frame4);
    named(m_lblKanal, "LblKanal");
    m_comboChannels = new QComboBox(frame4);
    named(m_comboChannels, "ComboChannels");
    m_comboChannels->setMinimumWidth(200);
    // activated fires only on a user's choice, not on setCurrentIndex; fillServices also guards
    // with m_fillingChannels.
    connect(m_comboChannels, &QComboBox::activated, this, &Aufnahme::channelChosen);
    m_lblUhr = new QLineEdit(frame4);
    named(m_lblUhr, "LblUhr");
    m_lblUhr->setReadOnly(true);
    m_lblUhr->setFocusPolicy(Qt::NoFocus);
    m_lblUhr->setAlignment(Qt::AlignCenter);
    QFont clockFont = m_lblUhr->font();
    clockFont.setPointSizeF(15.75);
    m_lblUhr->setFont(clockFont);
    m_lblUhr->setFixedWidth(130);
    auto* top = new QHBoxLayout(frame4);
    top->addWidget(m_lblKanal);
    top->addWidget(m_comboChannels, 1);
    top->addWidget(m_lblUhr);

    // The labels are created on the central widget, and the layouts reparent them into their
    // frames. Label 3 is moved into Frame1 explicitly.
    for (int i = 1; i <= 11; ++i) {
        m_label[i] = new QLabel(central);
        m_label[i]->setObjectName(QStringLiteral("Label%1").arg(i));
    }
    m_frame2 = new QGroupBox(central);
    named(m_frame2, "Frame2");
    m_progressBar1 = new QProgressBar(m_frame2);
    named(m_progressBar1, "ProgressBar1");
    m_progressBar1->setTextVisible(false);
    m_meter = new LevelMeter(&m_session.engine(), m_frame2);
    named(m_meter, "picPeakVol");
    // The meter's natural size is its twip model's (6,915 × 1,200 twips); never squeeze it flat.
    m_meter->setMinimumHeight(m_meter->sizeHint().height());
    auto* levels = new QVBoxLayout(m_frame2);
    auto* levelRow = new QHBoxLayout;
    levelRow->addWidget(m_label[1]);
    levelRow->addWidget(m_progressBar1, 1);
    levels->addLayout(levelRow);
    levels->addWidget(m_meter, 1);

    m_frame3 = new QGroupBox(central);
    named(m_frame3, "Frame3");
    m_progressBar2 = new QProgressBar(m_frame3);
    named(m_progressBar2, "ProgressBar2");
    m_progressBar2->setTextVisible(false);
    auto* progress = new QHBoxLayout(m_frame3);
    progress->addWidget(m_label[2]);
    progress->addWidget(m_progressBar2, 1);

    m_frame1 = new QGroupBox(central);
    named(m_frame1, "Frame1");
    auto* keep = new QGridLayout(m_frame1);
    for (int i = 0; i < 3; ++i) {
        m_optSel[i] = new QRadioButton(m_frame1);
        m_optSel[i]->setObjectName(QStringLiteral("OptSel%1").arg(i));
        keep->addWidget(m_optSel[i], i, 0);
        // Each button captures its own i, so options 0 to 2 match the values stored under
        // Mp3OptFilter.
        connect(m_optSel[i], &QRadioButton::clicked, this, [this, i] { optionChosen(i); });
    }
    m_label[3]->setParent(m_frame1);
    m_comboGenre = new QComboBox(m_frame1);
    named(m_comboGenre, "ComboGenre");
    m_comboGenre->setMinimumWidth(150);
    connect(m_comboGenre, &QComboBox::activated, this, &Aufnahme::genreChosen);
    keep->addWidget(m_label[3], 0, 1);
    keep->addWidget(m_comboGenre, 1, 1);

    m_frame5 = new QGroupBox(RecorderTexts::trackFrame(), central);
    named(m_frame5, "Frame5");
    m_warnLabel = new QLabel(m_frame5);
    named(m_warnLabel, "WarnLabel");
    m_warnLabel->setWordWrap(true);
    m_warnLabel->setMinimumHeight(34);
    m_endLabel = new QLabel(m_frame5);
    named(m_endLabel, "EndLabel");
    auto box = [&](const char* name, const QString& style) {
        auto* edit = new QLineEdit(m_frame5);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setStyleSheet(style);
        return edit;
    };
    m_txInterpret = box("txInterpret", White);
    m_txTitel = box("txTitel", White);
    m_txAlbum = box("txAlbum", LightYellow);
    m_txJahr = box("txJahr", LightYellow);
    m_txJahr->setMaximumWidth(80);
    m_cmdFiles = new QPushButton(m_frame5);
    named(m_cmdFiles, "CmdFiles");
    m_cmdFiles->setIcon(style()->standardIcon(QStyle::SP_FileDialogListView));
    connect(m_cmdFiles, &QPushButton::clicked, this, &Aufnahme::filesClicked);
    m_cmdInfo = new QPushButton(m_frame5);
    named(m_cmdInfo, "Cmdinfo");
    m_cmdInfo->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    connect(m_cmdInfo, &QPushButton::clicked, this, &Aufnahme::infoClicked);
    auto* details = new QGridLayout(m_frame5);
    details->addWidget(m_warnLabel, 0, 0, 1, 4);
    details->addWidget(m_endLabel, 1, 0, 1, 4);
    details->addWidget(m_label[4], 2, 0);
    details->addWidget(m_txInterpret, 2, 1, 1, 2);
    auto* artistButtons = new QHBoxLayout;
    artistButtons->addWidget(m_cmdFiles);
    artistButtons->addWidget(m_cmdInfo);
    details->addLayout(artistButtons, 2, 3);
    details->addWidget(m_label[5], 3, 0);
    details->addWidget(m_txTitel, 3, 1, 1, 3);
    details->addWidget(m_label[6], 4, 0);
    details->addWidget(m_txAlbum, 4, 1);
    details->addWidget(m_label[7], 4, 2);
    details->addWidget(m_txJahr, 4, 3);
    auto* legend = new QHBoxLayout;
    m_label[8]->setFixedSize(12, 12);
    m_label[8]->setStyleSheet(White + QStringLiteral("border: 1px solid gray;"));
    m_label[10]->setFixedSize(12, 12);
    m_label[10]->setStyleSheet(Pink + QStringLiteral("border: 1px solid gray;"));
    legend->addWidget(m_label[8]);
    legend->addWidget(m_label[9]);
    legend->addSpacing(12);
    legend->addWidget(m_label[10]);
    legend->addWidget(m_label[11]);
    legend->addStretch();
    details->addLayout(legend, 5, 0, 1, 4);

    m_check1 = new QPushButton(central);
    named(m_check1, "Check1");
    // Start and stop follow toggled, not clicked, so a setChecked from the tray menu or from code
    // also runs recordToggled, unless signals are blocked as in releaseToggle.
    m_check1->setCheckable(true);
    m_check1->setMinimumHeight(36);
    connect(m_check1, &QPushButton::toggled, this, &Aufnahme::recordToggled);
    m_check2 = new QCheckBox(central);
    named(m_check2, "Check2");
    m_cmdTrack = new QPushButton(central);
    named(m_cmdTrack, "CmdTrack");
    connect(m_cmdTrack, &QPushButton::clicked, this, [this] {
        m_session.engine().requestManualCut();
        // One request at a time: the next poll of the programme information enables the button again.
        if (!m_session.engine().noEpg())
            m_cmdTrack->setEnabled(false);
    });
    m_cmdRefresh = new QPushButton(central);
    named(m_cmdRefresh, "CmdRefresh");
    connect(m_cmdRefresh, &QPushButton::clicked, this, &Aufnahme::refreshClicked);
    m_cmdExit = new QPushButton(central);
    named(m_cmdExit, "CmdExit");
    connect(m_cmdExit, &QPushButton::clicked, this, &QWidget::close);
    m_lblReport = new QLabel(central);
    named(m_lblReport, "LblReport");

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_check1, 2);
    buttons->addWidget(m_check2);
    buttons->addWidget(m_cmdTrack);
    buttons->addWidget(m_cmdRefresh);
    buttons->addStretch();
    buttons->addWidget(m_cmdExit);

    auto* middle = new QHBoxLayout;
    middle->addWidget(m_frame3, 1);
    middle->addWidget(m_frame1);

    auto* layout = new QVBoxLayout(central);
    layout->addWidget(frame4);
    layout->addWidget(m_frame2, 1);
    layout->addLayout(middle);
    layout->addWidget(m_frame5);
    layout->addLayout(buttons);
    layout->addWidget(m_lblReport);
    setCentralWidget(central);
    // The size comes from the twip model plus a frame allowance: 7125 / 15 + 120 = 595 and 5910 /
    // 15 + 160 = 554 pixels.
    resize(7125 / TwipsPerPixel + 120, 5910 / TwipsPerPixel + 160);
}

// Builds the menu bar and the tray icon's popup menu, which repeats several actions of the bar.
// Object names are set on both the menus and their actions. SetPopupMode(true) starts the popup in
// its idle layout.
void Aufnahme::buildMenus()
{
    auto menu = [this](const char* name, const QString& text) {
        QMenu* m = menuBar()->addMenu(text);
        m->setObjectName(QString::fromLatin1(name));
        m->menuAction()->setObjectName(QString::fromLatin1(name));
        return m;
    };
    auto action = [](QMenu* parent, const char* name, const QString& text) {
        QAction* a = parent->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };

    m_mnuDatei = menu("mnuDatei", RecorderTexts::caption(RecorderTexts::FileMenu));
    connect(action(m_mnuDatei, "mnuTransponder", RecorderTexts::caption(RecorderTexts::ChannelsMenu)),
        &QAction::triggered, this, [this] { switchTo(int(Workbench::Window::Channels)); });
    connect(action(m_mnuDatei, "mnuBouquets", RecorderTexts::caption(RecorderTexts::BouquetsMenu)),
        &QAction::triggered, this, [this] { switchTo(int(Workbench::Window::Bouquets)); });
    m_mnuDatei->addSeparator();
    connect(action(m_mnuDatei, "mnuExit", RecorderTexts::caption(RecorderTexts::ExitMenu)),
        &QAction::triggered, this, &QWidget::close);

    QMenu* settings = menu("mnuEinstellungen", RecorderTexts::caption(RecorderTexts::SettingsMenu));
    connect(action(settings, "mnuFilter", RecorderTexts::caption(RecorderTexts::LibraryMenu)),
        &QAction::triggered, this, &Aufnahme::showLibrary);
    connect(action(settings, "mnuDelChannels", RecorderTexts::caption(RecorderTexts::ClearChannelsMenu)),
        &QAction::triggered, this, &Aufnahme::deleteChannels);
    m_mnuOrdner = action(settings, "mnuOrdner", RecorderTexts::caption(RecorderTexts::RecordFolderMenu));
    connect(m_mnuOrdner, &QAction::triggered, this, &Aufnahme::chooseFolder);
    m_mnuDevices = action(settings, "mnudevices", RecorderTexts::caption(RecorderTexts::DeviceMenu));
    connect(m_mnuDevices, &QAction::triggered, this, &Aufnahme::showDevices);

    QMenu* extras = menu("mnuExtras", RecorderTexts::caption(RecorderTexts::ExtrasMenu));
    // The warning about a missing record folder appears each time Extras opens; the menu still
    // opens afterwards.
    connect(extras, &QMenu::aboutToShow, this, [this] {
        m_txInterpret->setFocus();
        if (m_recordFolder.isEmpty())
            QMessageBox::question(this, windowTitle(), RecorderTexts::recordFolderNotChosen(),
                QMessageBox::StandardButtons(QMessageBox::Ok));
    });
    connect(action(extras, "mnuMP3", RecorderTexts::caption(RecorderTexts::EncodeMenu)), &QAction::triggered,
        this, &Aufnahme::showEncoder);
    m_mnuEdit = action(extras, "mnuEdit", RecorderTexts::caption(RecorderTexts::WaveEditorMenu));
    connect(m_mnuEdit, &QAction::triggered, this, &Aufnahme::editTracks);
    extras->addSeparator();
    m_mnuBackground
        = action(extras, "mnuBackground", RecorderTexts::caption(RecorderTexts::ToBackgroundMenu));
    connect(m_mnuBackground, &QAction::triggered, this, &Aufnahme::toBackground);

    QMenu* help = menu("mnuHelp", QStringLiteral("?"));
    connect(action(help, "mnuHelpSystem", RecorderTexts::helpMenu()), &QAction::triggered, this,
        [this] { HelpPage::openOrExplain(this); });
    connect(action(help, "mnuHelpInfo", RecorderTexts::aboutMenu()), &QAction::triggered, this, [this] {
        frmAbout about(this);
        about.exec();
    });

    // The popup menu of the notification-area icon.
    m_mnuBar = new QMenu(this);
    m_mnuBar->setObjectName(QStringLiteral("mnuBar"));
    m_mnuTrack = action(m_mnuBar, "mnuTrack", RecorderTexts::caption(RecorderTexts::KeepTrack));
    m_mnuTrack->setCheckable(true);
    // The tray's keep entry only mirrors Check2; trayMenuOpening copies its state back before the
    // menu appears.
    connect(m_mnuTrack, &QAction::triggered, this, [this](bool on) { m_check2->setChecked(on); });
    m_mnuAbbr = action(m_mnuBar, "mnuAbbr", RecorderTexts::stopRecordingMenu());
    // The stop and start entries only set the toggle, so recordToggled does the actual work.
    connect(m_mnuAbbr, &QAction::triggered, this, [this] { m_check1->setChecked(false); });
    m_mnuScan = action(m_mnuBar, "mnuScan", RecorderTexts::caption(RecorderTexts::StartRecording));
    connect(m_mnuScan, &QAction::triggered, this, [this] { m_check1->setChecked(true); });
    m_mnuBar->addSeparator();
    m_mnuMP3pop = action(m_mnuBar, "mnuMP3pop", RecorderTexts::caption(RecorderTexts::EncodeMenu));
    connect(m_mnuMP3pop, &QAction::triggered, this, &Aufnahme::showEncoder);
    m_mnuEditpop = action(m_mnuBar, "mnuEditpop", RecorderTexts::caption(RecorderTexts::WaveEditorMenu));
    connect(m_mnuEditpop, &QAction::triggered, this, &Aufnahme::editTracks);
    connect(action(m_mnuBar, "mnuFilterpop", RecorderTexts::caption(RecorderTexts::LibraryMenu)),
        &QAction::triggered, this, &Aufnahme::showLibrary);
    m_mnuOrdnerpop
        = action(m_mnuBar, "mnuOrdnerpop", RecorderTexts::caption(RecorderTexts::RecordFolderMenu));
    connect(m_mnuOrdnerpop, &QAction::triggered, this, &Aufnahme::chooseFolder);
    m_mnuDevicespop = action(m_mnuBar, "mnudevicespop", RecorderTexts::caption(RecorderTexts::DeviceMenu));
    connect(m_mnuDevicespop, &QAction::triggered, this, &Aufnahme::showDevices);
    m_mnuBar->addSeparator();
    connect(action(m_mnuBar, "mnuRestorepop", RecorderTexts::restoreWindowMenu()), &QAction::triggered, this,
        &Aufnahme::restoreFromBackground);
    connect(action(m_mnuBar, "mnuEndepop", RecorderTexts::caption(RecorderTexts::QuitProgram)),
        &QAction::triggered, this, [this] {
            restoreFromBackground();
            close();
        });
    QAction* back = action(m_mnuBar, "mnuBackpop", RecorderTexts::caption(RecorderTexts::ToBackgroundMenu));
    // The popup belongs to the tray icon, which only shows while the window is in the background,
    // so this entry has nothing to do there.
    back->setEnabled(false);
    connect(m_mnuBar, &QMenu::aboutToShow, this, &Aufnahme::trayMenuOpening);
    SetPopupMode(true);
}

// Labels 8 and 10 stay without text; they are the colour squares of the legend.
void Aufnahme::applyTexts()
{
    setWindowTitle(RecorderTexts::recorderCaption());
    m_label[1]->setText(RecorderTexts::caption(RecorderTexts::LevelLabel));
    m_label[2]->setText(RecorderTexts::caption(RecorderTexts::TrackProgressLabel));
    m_label[3]->setText(RecorderTexts::caption(RecorderTexts::GenreLabel));
    m_label[4]->setText(RecorderTexts::caption(RecorderTexts::ArtistLabel));
    m_label[5]->setText(RecorderTexts::caption(RecorderTexts::TitleLabel));
    m_label[6]->setText(RecorderTexts::caption(RecorderTexts::AlbumLabel));
    m_label[7]->setText(RecorderTexts::caption(RecorderTexts::YearLabel));
    m_label[9]->setText(RecorderTexts::caption(RecorderTexts::NewLegend));
    m_label[11]->setText(RecorderTexts::caption(RecorderTexts::InCatalogueLegend));
    m_lblKanal->setText(RecorderTexts::channelLabel());
    m_comboChannels->setToolTip(RecorderTexts::serviceListTip());
    m_check1->setText(RecorderTexts::caption(RecorderTexts::StartRecording));
    m_check2->setText(RecorderTexts::caption(RecorderTexts::KeepTrack));
    m_frame1->setTitle(RecorderTexts::caption(RecorderTexts::AutoKeep));
    const RecorderTexts::Caption options[3]
        = {RecorderTexts::KeepNone, RecorderTexts::KeepAll, RecorderTexts::KeepByLibrary};
    for (int i = 0; i < 3; ++i)
        m_optSel[i]->setText(RecorderTexts::caption(options[i]));
    m_cmdTrack->setText(RecorderTexts::caption(RecorderTexts::SplitTrack));
    m_cmdRefresh->setText(RecorderTexts::caption(RecorderTexts::Refresh));
    m_cmdExit->setToolTip(RecorderTexts::caption(RecorderTexts::QuitProgram));
    m_cmdExit->setText(RecorderTexts::caption(RecorderTexts::EndButton));
    m_cmdInfo->setToolTip(RecorderTexts::caption(RecorderTexts::ArtistInfoTip));
    m_cmdFiles->setToolTip(CatalogueTexts::showArtistTracks());
}

// Prepares the controls from the settings, shows the window, and only then asks the receiver.
// Returns false, after closing the window, when the version request fails; otherwise it fills the
// lists and starts reading the current service.
bool Aufnahme::load()
{
    m_receiverIp = Settings::read(SettingsKeys::Login, SettingsKeys::IP);
    m_lblUhr->clear();
    // The level bar runs from 0 to 22000, the same range setLevelBar clamps to.
    m_progressBar1->setRange(0, 22000);
    m_check2->setEnabled(false);
    m_cmdRefresh->setEnabled(false);

    // Text that does not parse as a number gives 0, and an out-of-range value such as 5 becomes 2,
    // so the array index stays valid.
    const int option
        = std::clamp(Settings::read(SettingsKeys::Local, SettingsKeys::Mp3OptFilter).toInt(), 0, 2);
    m_optSel[option]->setChecked(true);
    m_session.naming().setKeepOption(option);
    m_cmdTrack->setEnabled(false);
    bool anySelected = false;
    // The library option is disabled both when the catalogue query fails and when no artist is
    // selected.
    if (!m_session.catalogue().anyArtistSelected(&anySelected) || !anySelected)
        m_optSel[2]->setEnabled(false);
    ClearTrackFields();

    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        // No way back from a hidden window without a tray: the window only minimises, and says so once.
        m_mnuBackground->setEnabled(false);
        m_warnLabel->setText(RecorderTexts::noTray());
    }

    show();
    m_recordFolder = Settings::read(SettingsKeys::Local, SettingsKeys::Mp3RecordDir);
    CntTracks();
    QCoreApplication::processEvents();

    // The version request checks the connection first and shows the connection window: it stays with the
    // window's receiver state, before anything is recorded.
    if (m_workbench.receiver().state().HttpdVersion == 0
        && !HttpRequest(m_workbench.receiver().state(),
            QStringLiteral("http://") + m_receiverIp + QStringLiteral("/control/info?httpdversion"),
            HttpKind::Version, VersionTimeoutMs)) {
        // Marked as a window switch, so closeEvent does not close the other workbench windows.
        m_switchingWindow = true;
        close();
        return false;
    }
    // The genres are filled before the service is read, so that registerService can select a
    // channel's genre.
    FillGenre();
    // The list is there before the receiver names its service, also when it names none of them.
    fillServices(QString());
    ReadCurrentChannel(true, true);
    return true;
}

// Every text is added to m_shownErrors. While a box is open, a further error is appended to it
// after a blank line instead of opening a second box.
void Aufnahme::errorBox(const QString& text)
{
    m_shownErrors << text;
    if (m_errorBox) {
        // One box at a time; the recording goes on behind it.
        m_errorBox->setText(m_errorBox->text() + QStringLiteral("\n\n") + text);
        return;
    }
    m_errorBox = new QMessageBox(QMessageBox::Critical, QApplication::applicationDisplayName(), text,
        QMessageBox::Ok, isVisible() ? this : nullptr);
    m_errorBox->setObjectName(QStringLiteral("RecorderError"));
    m_errorBox->setAttribute(Qt::WA_DeleteOnClose);
    // open() keeps the box non-modal, and WA_DeleteOnClose deletes it when it is dismissed.
    m_errorBox->open();
}

void Aufnahme::receiverError(const QString& text)
{
    errorBox(text.isEmpty() ? ReceiverTexts::receiverNotAnswering() : text);
}

// Tells whether a receiver answer can be used. The two failure outcomes report themselves, so
// callers only need to return.
bool Aufnahme::serviceAnswered(Outcome outcome)
{
    switch (outcome) {
    case Outcome::NoAnswer:
        receiverError(QString());
        return false;
    case Outcome::NotInList:
        errorBox(RecorderTexts::channelNotFound());
        return false;
    case Outcome::Done:
        break;
    }
    return true;
}

// The request runs asynchronously and the callback runs with the receiver's answer. The EPG is
// ensured only after the service has been taken.
void Aufnahme::ReadCurrentChannel(bool registerAndList, bool thenEnsureEpg)
{
    m_session.receiver().askCurrentService(
        registerAndList, [this, registerAndList, thenEnsureEpg](Outcome outcome, const Service& service) {
            if (!serviceAnswered(outcome))
                return;
            serviceRead(service, registerAndList);
            if (thenEnsureEpg)
                EnsureEpg(false);
        });
}

void Aufnahme::serviceRead(const Service& service, bool registerAndList)
{
    // A service that the session takes as new cannot have a keep decision yet, so the keep box is
    // disabled.
    if (m_session.takeService(service))
        m_check2->setEnabled(false);
    // A mode of 0 leaves the stored receiver mode as it was.
    if (service.mode != 0)
        m_workbench.receiver().state().ReceiverMode = service.mode;
    if (registerAndList)
        registerService(service);
    emit serviceShown();
}

// Looks up the service among the music channels. An unknown service gets a new row with mode 1
// kept and every other mode stored as 2 (mode 3 becomes 2). A known one brings back its stored
// genre only while no catalogue track is matched, so a matched track's genre is not replaced. A
// failed lookup or insert reports and returns before the list is refilled.
void Aufnahme::registerService(const Service& service)
{
    MusicChannels channels;
    MusicChannels::Row row;
    bool found = false;
    QString error;
    if (!channels.byId(service.id, &row, &found, &error)) {
        errorBox(error);
        return;
    }
    if (!found) {
        row.channelId = service.id;
        row.channel = service.name;
        row.mode = service.mode == 1 ? 1 : 2;
        bool added = false;
        if (!channels.ensure(row, &added, &error)) {
            errorBox(error);
            return;
        }
    } else if (m_matchedTrackId == 0) {
        SelectGenre(row.genre);
        m_channelGenre = row.genre;
        m_session.naming().setChannelGenre(row.genre);
    }
    fillServices(service.id);
}

// Rebuilds the channel list from MusicServiceChoice. Each item's data is its index in m_services,
// so separators and the hint item carry none. Example: entries seen, seen, unseen give items 0, 1,
// a separator, then 2, and findData(2) returns combo index 3.
void Aufnahme::fillServices(const QString& currentId)
{
    MusicServiceChoice choice;
    QString error;
    if (!choice.load(m_workbench.receiver().state().HttpdVersion, &error)) {
        errorBox(error);
        return;
    }
    m_services = choice.entries();
    // The flag makes channelChosen ignore this rebuild.
    m_fillingChannels = true;
    m_comboChannels->clear();
    for (int i = 0; i < m_services.size(); ++i) {
        const MusicServiceChoice::Entry& entry = m_services.at(i);
        // A separator is inserted each time a seen entry is followed by an unseen one.
        if (!entry.seen && i > 0 && m_services.at(i - 1).seen)
            m_comboChannels->insertSeparator(m_comboChannels->count());
        m_comboChannels->addItem(entry.seen ? entry.name : RecorderTexts::serviceNotSeen(entry.name), i);
    }
    // When the database has no radio services, a disabled hint entry is appended after a
    // separator, if the list has items.
    if (choice.databaseRadioServices() == 0) {
        if (m_comboChannels->count() > 0)
            m_comboChannels->insertSeparator(m_comboChannels->count());
        m_comboChannels->addItem(RecorderTexts::noRadioServices());
        if (auto* model = qobject_cast<QStandardItemModel*>(m_comboChannels->model()))
            model->item(m_comboChannels->count() - 1)->setEnabled(false);
    }
    const int current = choice.find(currentId);
    // An id missing from the choice leaves the combo box with no selection.
    m_comboChannels->setCurrentIndex(current < 0 ? -1 : m_comboChannels->findData(current));
    m_fillingChannels = false;
}

// Returns null for separators, for the hint item and for stale indices, because their data is
// invalid or lies outside m_services.
const MusicServiceChoice::Entry* Aufnahme::serviceAt(int index) const
{
    const QVariant item = m_comboChannels->itemData(index);
    const int at = item.isValid() ? item.toInt() : -1;
    return at >= 0 && at < m_services.size() ? &m_services.at(at) : nullptr;
}

void Aufnahme::EnsureEpg(bool force)
{
    m_session.ensureEpg(force);
}

// Applies the stored genre of a seen service at once, then asks the receiver to switch and keeps
// the list disabled until the answer comes.
void Aufnahme::channelChosen(int index)
{
    if (m_fillingChannels)
        return;
    const MusicServiceChoice::Entry* entry = serviceAt(index);
    if (!entry)
        return;
    // A copy is taken because fillServices replaces m_services, which would leave the pointer
    // dangling inside the callback.
    const MusicServiceChoice::Entry chosen = *entry;
    if (chosen.seen) {
        MusicChannels::Row row;
        bool found = false;
        QString error;
        if (!MusicChannels().byId(chosen.channelId, &row, &found, &error)) {
            errorBox(error);
            return;
        }
        if (found) {
            SelectGenre(row.genre);
            m_channelGenre = row.genre;
            m_session.naming().setChannelGenre(row.genre);
        }
    }
    const QString switching = RecorderTexts::switchingService(chosen.name);
    const QString before = m_warnLabel->text();
    setWarnText(switching);
    // One switch at a time; the list comes back with the receiver's answer.
    m_comboChannels->setEnabled(false);
    m_session.receiver().askSwitch(chosen.channelId, chosen.mode,
        [this, chosen, switching, before](Outcome outcome, const Service& service) {
            m_comboChannels->setEnabled(true);
            if (outcome != Outcome::Done) {
                setWarnText(RecorderTexts::serviceNotSwitched(chosen.name));
                serviceAnswered(outcome);
                // After a failed switch, the list is rebuilt around the service the session still
                // has.
                fillServices(currentChannelId());
                return;
            }
            // The line had said something else before: it says it again unless the session spoke since.
            if (m_warnLabel->text() == switching)
                setWarnText(before);
            // A service that is being recorded becomes a known music service, as at the start of a recording.
            serviceRead(service, m_recording);
            ClearTrackFields();
            // The previous service's event end, EPG countdown and cut round are reset, so the next
            // poll starts fresh on the new service.
            m_session.engine().eventEnd = QDateTime();
            m_session.engine().epgCountdown = 0;
            m_session.engine().resetCutRound();
            fillServices(service.id);
        });
}

// Clears the progress, the end text and the track and refresh buttons for both directions before
// starting or stopping.
void Aufnahme::recordToggled(bool pressed)
{
    m_progressBar2->setValue(0);
    m_cmdTrack->setEnabled(false);
    m_cmdRefresh->setEnabled(false);
    m_endLabel->clear();
    if (pressed)
        startRecording();
    else
        stopRecording();
}

// The blocker keeps toggled from reaching recordToggled, which would otherwise run stopRecording.
void Aufnahme::releaseToggle()
{
    // Released without running the stop steps: nothing was recorded, so no levels are stored.
    const QSignalBlocker blocker(m_check1);
    m_check1->setChecked(false);
    m_check1->setText(RecorderTexts::caption(RecorderTexts::StartRecording));
}

// Stops before anything is captured when the stored folder is empty, missing or not writable, and
// releases the toggle. Otherwise it locks the file, folder and device menus for the duration of
// the recording and starts the session.
void Aufnahme::startRecording()
{
    m_txInterpret->setFocus();
    m_cmdInfo->setEnabled(false);
    const RecordingSettings settings = RecordingSettings::stored();
    m_recordFolder = settings.recordFolder;
    if (m_recordFolder.isEmpty()) {
        QMessageBox::question(this, windowTitle(), RecorderTexts::recordFolderNotChosen(),
            QMessageBox::StandardButtons(QMessageBox::Ok));
        releaseToggle();
        return;
    }
    const QFileInfo folder(m_recordFolder);
    if (!folder.isDir() || !folder.isWritable()) {
        errorBox(RecorderTexts::folderMissing(m_recordFolder));
        releaseToggle();
        return;
    }

    m_keptTracks.clear();
    m_check1->setText(RecorderTexts::stopToggle());
    m_mnuDatei->setEnabled(false);
    m_mnuOrdner->setEnabled(false);
    m_mnuDevices->setEnabled(false);
    m_warnLabel->setText(RecorderTexts::waitingForTitleInfo());
    ClearTrackFields();
    CntTracks();

    QString error;
    // Stop writes the running track when its keep box is ticked.
    if (!m_session.start(settings, SplitterEngine::RunSettings::AtStop::KeepWhenTicked, true, &error)) {
        // Nothing can be recorded: say why, and return to idle instead of pretending to record.
        errorBox(RecorderTexts::recordingNotStarted(error));
        m_mnuDatei->setEnabled(true);
        m_mnuOrdner->setEnabled(true);
        m_mnuDevices->setEnabled(true);
        m_warnLabel->clear();
        releaseToggle();
        return;
    }
    m_recording = true;
    // The capture runs already: the service is read without waiting for the receiver.
    ReadCurrentChannel(true);
    m_clock.start();
    // An immediate tick shows the time without waiting a full second.
    clockTick();
    SetPopupMode(false);
}

// Resets the controls at once. When the capture still runs, it only requests a stop and leaves
// m_recording set; liveStopped finishes the stop. When no capture runs, the recording ends here
// and recordingStopped is emitted.
void Aufnahme::stopRecording()
{
    m_check1->setText(RecorderTexts::caption(RecorderTexts::StartRecording));
    m_warnLabel->clear();
    m_mnuDatei->setEnabled(true);
    m_mnuOrdner->setEnabled(true);
    m_mnuDevices->setEnabled(true);
    if (m_recording && m_session.live().running()) {
        m_session.engine().requestStop();
        // Pressed again only after the pending track is written and the capture is closed.
        m_check1->setEnabled(false);
    }
    m_clock.stop();
    m_lblUhr->clear();
    m_check2->setChecked(false);
    m_check2->setEnabled(false);
    // The levels are stored on both paths, before the capture has necessarily closed.
    if (m_recording)
        m_session.engine().storeLevels();
    ClearTrackFields();
    SetPopupMode(true);
    if (m_recording && !m_session.live().running()) {
        m_recording = false;
        emit recordingStopped();
    }
}

// Called on the session's stopped signal. If the toggle is still pressed, the capture ended by
// itself: unchecking runs stopRecording, which finds no running capture and so clears m_recording
// and emits recordingStopped. Otherwise the stop was requested earlier and is finished here. Both
// paths recount the tracks and show the stop summary.
void Aufnahme::liveStopped()
{
    m_check1->setEnabled(true);
    // No more levels come: the bar must not stand at the last one.
    m_progressBar1->setValue(0);
    if (m_check1->isChecked()) {
        // The capture ended by itself (sound input gone): the usual stop steps run now.
        m_check1->setChecked(false);
        CntTracks();
        m_warnLabel->setText(RecorderStatus::stopSummary(m_keptTracks, m_recordFolder));
        return;
    }
    m_recording = false;
    CntTracks();
    m_warnLabel->setText(RecorderStatus::stopSummary(m_keptTracks, m_recordFolder));
    emit recordingStopped();
}

// Stops from outside through the toggle, so the usual stop steps run; it does nothing when the
// toggle is not pressed.
void Aufnahme::releaseRecordToggle()
{
    if (m_check1->isChecked())
        m_check1->setChecked(false);
}

// Shows the time and fills the event bar with the seconds already passed. Example: maximum 240 and
// an event end 60 s away give 180. Once the end has passed, the negative remainder clamps to the
// maximum.
void Aufnahme::clockTick()
{
    const QDateTime now = m_workbench.clock().now();
    m_lblUhr->setText(now.time().toString(QStringLiteral("hh:mm:ss")));
    if (m_session.engine().eventEnd.isValid() && m_progressBar2->maximum() > 0) {
        const qint64 left = now.secsTo(m_session.engine().eventEnd);
        m_progressBar2->setValue(
            int(std::clamp<qint64>(m_progressBar2->maximum() - left, 0, m_progressBar2->maximum())));
    }
}

void Aufnahme::refreshClicked()
{
    ReadCurrentChannel(true);
    ClearTrackFields();
    m_session.naming().refresh();
}

// Opens the track list for the first catalogue row matching the artist text and does nothing when
// there is no row or its artist id is not positive. The tag is the artist id, then ";" and the
// matched track id when there is one, then "A": 17 and 42 give "17;42A", and no match gives "17A".
void Aufnahme::filesClicked()
{
    QVector<TrackRow> rows;
    QString error;
    if (!TrackQuery().bySearchKey(SearchKey(m_txInterpret->text()), &rows, &error)) {
        errorBox(error);
        return;
    }
    if (rows.isEmpty() || rows.first().artistId <= 0)
        return;
    Tracklist list(this);
    list.FillDuplicatePanel(m_suggestTitel, m_suggestAlbum);
    QString tag = QString::number(rows.first().artistId);
    if (m_matchedTrackId > 0)
        tag += QLatin1Char(';') + QString::number(m_matchedTrackId);
    list.setTag(tag + QLatin1Char('A'));
    connect(&list, &Tracklist::catalogueChanged, this, &Aufnahme::CntTracks);
    list.exec();
}

void Aufnahme::infoClicked()
{
    const QString address
        = ProgrammeInfo::artistInfoUrl(CatalogueTexts::artistPageAddress(), m_txInterpret->text());
    QDesktopServices::openUrl(QUrl(address, QUrl::StrictMode));
}

// Stores the option as text, as load() reads it back, and tells the naming logic at once.
void Aufnahme::optionChosen(int option)
{
    Settings::write(SettingsKeys::Local, SettingsKeys::Mp3OptFilter, QString::number(option));
    m_session.naming().setKeepOption(option);
}

// Each item's data is the genre number; the list starts with no selection.
void Aufnahme::FillGenre()
{
    m_genres = GenreList::build(
        CatalogueTexts::genreNames(), Settings::read(SettingsKeys::Local, SettingsKeys::GenreHistory));
    m_comboGenre->clear();
    for (const GenreList::Entry& e : std::as_const(m_genres))
        m_comboGenre->addItem(e.text, e.number);
    m_comboGenre->setCurrentIndex(-1);
}

void Aufnahme::SelectGenre(const QString& value)
{
    m_comboGenre->setCurrentIndex(GenreList::find(m_genres, value));
}

// Out-of-range indices and separators clear the selection. The number is formatted as three
// digits, so 7 becomes "007", and choosing the code already chosen last returns early. The history
// is written only when it changes, and the genre is stored for the current service only if that
// service is a seen one. The list is refilled because the history can reorder it, and the number
// is then selected again.
void Aufnahme::genreChosen(int index)
{
    if (index < 0 || index >= m_genres.size() || m_genres.at(index).text == GenreList::Separator) {
        m_comboGenre->setCurrentIndex(-1);
        return;
    }
    const int number = m_genres.at(index).number;
    const QString code = QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0'));
    if (code == m_lastGenreCode)
        return;
    m_lastGenreCode = code;
    const QString history = Settings::read(SettingsKeys::Local, SettingsKeys::GenreHistory);
    const QString updated = GenreList::chosen(history, number);
    if (updated != history)
        Settings::write(SettingsKeys::Local, SettingsKeys::GenreHistory, updated);
    QString error;
    const MusicServiceChoice::Entry* service = serviceAt(m_comboChannels->currentIndex());
    if (service && service->seen && !MusicChannels().setGenre(service->name, QString::number(number), &error))
        errorBox(error);
    FillGenre();
    SelectGenre(QString::number(number));
}

// Also resets the colours to white, disables the artist buttons and forgets the matched catalogue
// track.
void Aufnahme::ClearTrackFields()
{
    m_txInterpret->clear();
    m_txTitel->clear();
    m_txAlbum->clear();
    m_txJahr->clear();
    m_txInterpret->setStyleSheet(White);
    m_txTitel->setStyleSheet(White);
    m_cmdFiles->setEnabled(false);
    m_cmdInfo->setEnabled(false);
    m_matchedTrackId = 0;
}

// Does nothing without a record folder or an open shared database. Otherwise it refreshes the tray
// tip, the minimised caption and the report line with the track count and the folder's free bytes.
void Aufnahme::CntTracks()
{
    if (m_recordFolder.isEmpty() || !Database::isSharedOpen())
        return;
    const int tracks = RecorderStatus::tracksWithFile();
    if (m_tray)
        m_tray->setToolTip(trayTip());
    if (isMinimized())
        setWindowTitle(RecorderStatus::minimisedCaption(tracks));
    m_lblReport->setText(RecorderStatus::reportText(tracks, RecorderStatus::freeBytes(m_recordFolder)));
}

// A running encoding batch takes precedence over the recording tip; a negative track count is
// shown as 0.
QString Aufnahme::trayTip() const
{
    if (m_encodingState.EncodingRunning)
        return RecorderStatus::encodingTip(m_encodingState.EncodingPositionText);
    return RecorderStatus::tipText(std::max(RecorderStatus::tracksWithFile(), 0),
        m_session.engine().inTrack(), m_txInterpret->text(), m_txTitel->text());
}

// Idle shows the folder, encoding, device and start entries; recording shows only the stop and
// keep entries.
void Aufnahme::SetPopupMode(bool idle)
{
    m_mnuOrdnerpop->setVisible(idle);
    m_mnuMP3pop->setVisible(idle);
    m_mnuDevicespop->setVisible(idle);
    m_mnuScan->setVisible(idle);
    m_mnuAbbr->setVisible(!idle);
    m_mnuTrack->setVisible(!idle);
}

// The genre is written as its number in parentheses, such as "(17)", and stays empty with no
// selection or on a separator.
TrackDetails Aufnahme::trackDetails() const
{
    TrackDetails d;
    d.interpret = m_txInterpret->text();
    d.titel = m_txTitel->text();
    d.album = m_txAlbum->text();
    d.jahr = m_txJahr->text();
    const int index = m_comboGenre->currentIndex();
    if (index >= 0 && index < m_genres.size() && m_genres.at(index).text != GenreList::Separator)
        d.genre = QStringLiteral("(%1)").arg(m_genres.at(index).number);
    return d;
}

void Aufnahme::showTrackDetails(const TrackDetails& texts)
{
    m_txInterpret->setText(texts.interpret);
    m_txTitel->setText(texts.titel);
    m_txAlbum->setText(texts.album);
    m_txJahr->setText(texts.jahr);
    SelectGenre(texts.genre);
}

bool Aufnahme::keepTrack() const
{
    return m_check2->isChecked();
}

void Aufnahme::setKeepTrack(bool ticked)
{
    m_check2->setChecked(ticked);
}

void Aufnahme::setKeepEnabled(bool enabled)
{
    m_check2->setEnabled(enabled);
}

void Aufnahme::setInfoEnabled(bool enabled)
{
    m_cmdInfo->setEnabled(enabled);
}

void Aufnahme::setRefreshEnabled(bool enabled)
{
    m_cmdRefresh->setEnabled(enabled);
}

void Aufnahme::setWarnText(const QString& text)
{
    m_warnLabel->setText(text);
}

void Aufnahme::setEndText(const QString& text)
{
    m_endLabel->setText(text);
}

// Values outside the bar's range are clamped: 30000 shows as 22000, and -5 as 0.
void Aufnahme::setLevelBar(int value)
{
    m_progressBar1->setValue(std::clamp(value, 0, 22000));
}

// The level meter is only worth painting while the window can be seen.
bool Aufnahme::meterVisible() const
{
    return isVisible() && !isMinimized();
}

void Aufnahme::resetEventMarkers()
{
    m_session.naming().resetEventMarkers();
}

void Aufnahme::meterChanged()
{
    m_meter->update();
}

void Aufnahme::pollEpg()
{
    m_session.pollEpg();
}

// The names gathered here, with ".wav" appended, feed the stop summary.
void Aufnahme::trackWritten(const WrittenTrack& track)
{
    m_keptTracks << track.baseName + QStringLiteral(".wav");
    CntTracks();
    emit trackSaved(track.baseName);
}

void Aufnahme::showError(const QString& text)
{
    errorBox(text);
}

void Aufnahme::setTrackEnabled(bool enabled)
{
    m_cmdTrack->setEnabled(enabled);
}

// At least 1, so clockTick's test for a positive maximum holds; 0 seconds become 1.
void Aufnahme::setEventProgressMax(int seconds)
{
    m_progressBar2->setMaximum(std::max(seconds, 1));
}

// Pink marks an artist or title the catalogue knows, and the files button needs a known artist.
// The matched id and the suggestions are used later by filesClicked.
void Aufnahme::titleTaken(const ProgrammeInfo::TitleDecision& decision)
{
    m_txInterpret->setStyleSheet(decision.artistKnown ? Pink : White);
    m_txTitel->setStyleSheet(decision.titleKnown ? Pink : White);
    m_cmdFiles->setEnabled(decision.artistKnown);
    m_matchedTrackId = decision.matchedTrackId;
    m_suggestTitel = decision.suggestTitel;
    m_suggestAlbum = decision.suggestAlbum;
    if (m_tray)
        m_tray->setToolTip(trayTip());
}

// Marking a switch keeps closeEvent from closing every workbench window. The deletion caused by
// the close is deferred, so the target fetched beforehand can still be shown.
void Aufnahme::switchTo(int role)
{
    QWidget* target = m_workbench.window(static_cast<Workbench::Window>(role));
    m_switchingWindow = true;
    close();
    if (target)
        target->show();
}

void Aufnahme::chooseFolder()
{
    const QString folder
        = QFileDialog::getExistingDirectory(this, RecorderTexts::folderPrompt(), m_recordFolder);
    // A cancelled dialog returns an empty path, which leaves the stored folder as it was.
    if (folder.isEmpty())
        return;
    Settings::write(SettingsKeys::Local, SettingsKeys::Mp3RecordDir, folder);
    m_recordFolder = folder;
    CntTracks();
}

void Aufnahme::showDevices()
{
    frmDevices devices(this);
    devices.run();
}

void Aufnahme::showLibrary()
{
    Library library(this);
    connect(&library, &Library::selectionAvailable, this, [this](bool available) {
        // Only the option's availability follows the selection; the user's choice stays stored.
        m_optSel[2]->setEnabled(available);
    });
    connect(&library, &Library::catalogueChanged, this, &Aufnahme::CntTracks);
    library.exec();
}

// Creates the encoding window on first use and returns it on later calls. The new window deletes
// on close, is registered with the workbench and gets the wave editor attached. If it fails to
// load, the error is reported, the window closed and null returned.
frmVBLame* Aufnahme::ensureEncoder()
{
    if (m_encoder)
        return m_encoder;
    auto* encoder = new frmVBLame(&m_encodingList, LameTrackEncoder::encoder(), m_encodingState);
    encoder->setAttribute(Qt::WA_DeleteOnClose);
    m_encoder = encoder;
    encoder->setRecordingWindow(this);
    m_workbench.setWindow(Workbench::Window::Encoder, encoder);
    frmWaveEdit::attachTo(encoder);
    // A finished batch can add files, so the track count is refreshed when the batch stops.
    connect(encoder, &frmVBLame::batchRunningChanged, this, [this](bool running) {
        if (m_tray)
            m_tray->setToolTip(trayTip());
        if (!running)
            CntTracks();
    });
    QString error;
    if (!encoder->load(&error)) {
        errorBox(error);
        encoder->close();
        return nullptr;
    }
    return encoder;
}

void Aufnahme::showEncoder()
{
    frmVBLame* encoder = ensureEncoder();
    if (!encoder)
        return;
    encoder->showNormal();
    encoder->raise();
}

void Aufnahme::editTracks()
{
    // Taken before ensureEncoder, so only an encoder opened here is closed again when there is
    // nothing to edit.
    const bool wasOpen = m_encoder;
    frmVBLame* encoder = ensureEncoder();
    if (!encoder)
        return;
    QVector<TrackRow> rows;
    if (!TrackQuery().all(&rows) || rows.isEmpty()) {
        QMessageBox::information(this, windowTitle(), RecorderTexts::noTracksToEdit());
        if (!wasOpen)
            encoder->close();
        return;
    }
    // The reload flag is set before the editor opens, so that it reads the current track list.
    m_encodingState.EditorReloadRequested = true;
    frmWaveEdit::open(encoder);
}

void Aufnahme::deleteChannels()
{
    if (QMessageBox::question(this, windowTitle(), RecorderTexts::clearChannelsQuestion(),
            QMessageBox::Ok | QMessageBox::Cancel)
        != QMessageBox::Ok)
        return;
    QString error;
    // The current session's service is spared, and the list is rebuilt around it.
    if (!MusicChannels().deleteAllExcept(m_session.service().id, &error)) {
        errorBox(error);
        return;
    }
    fillServices(m_session.service().id);
}

// Does nothing without a system tray. The tray icon is created once with the popup as its menu,
// and a click or double click restores. Every visible top-level window except the popup is hidden
// and remembered.
void Aufnahme::toBackground()
{
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;
    if (!m_tray) {
        m_tray = new QSystemTrayIcon(windowIcon(), this);
        m_tray->setObjectName(QStringLiteral("Picture1"));
        m_tray->setContextMenu(m_mnuBar);
        connect(m_tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
            if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
                restoreFromBackground();
        });
    }
    m_hiddenWindows.clear();
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows) {
        if (w->isVisible() && w->isWindow() && w != m_mnuBar) {
            m_hiddenWindows << w;
            w->hide();
        }
    }
    m_tray->setToolTip(trayTip());
    m_tray->show();
}

// Windows destroyed while hidden are null and skipped. The following show() brings back this
// window even when it was not among the hidden ones.
void Aufnahme::restoreFromBackground()
{
    if (m_tray)
        m_tray->hide();
    // Only the recorder and the encoding window come back; the editing windows stay where they were.
    for (const QPointer<QWidget>& w : std::as_const(m_hiddenWindows)) {
        if (w && (w == this || w == m_encoder))
            w->show();
    }
    m_hiddenWindows.clear();
    show();
    raise();
    activateWindow();
}

// Copies the keep box's state and availability into the tray entry just before the menu appears.
void Aufnahme::trayMenuOpening()
{
    m_mnuTrack->setChecked(m_check2->isChecked());
    m_mnuTrack->setEnabled(m_check2->isEnabled());
    if (m_tray)
        m_tray->setToolTip(trayTip());
}

// Acts only on window-state changes during a recording. Minimising refreshes the counts and,
// through CntTracks, the minimised caption; restoring puts back the normal caption and clears the
// meter.
void Aufnahme::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !m_recording)
        return;
    if (isMinimized()) {
        CntTracks();
    } else {
        setWindowTitle(RecorderTexts::recorderCaption());
        m_session.engine().meter().clear();
    }
}

// Always accepts. A running recording is aborted, the tray icon hidden, and the wave editor closed
// before its encoder.
void Aufnahme::closeEvent(QCloseEvent* event)
{
    m_clock.stop();
    if (m_recording) {
        m_session.abort();
        m_recording = false;
    }
    if (m_tray)
        m_tray->hide();
    if (m_encoder) {
        if (frmWaveEdit* editor = frmWaveEdit::find(m_encoder))
            editor->close();
        m_encoder->close();
    }
    // Closes every workbench window unless this close is a window switch or the workbench is
    // already closing. The flag is then reset for the next close.
    if (!m_switchingWindow && !m_workbench.closing())
        m_workbench.CloseAllWindows();
    m_switchingWindow = false;
    event->accept();
}
