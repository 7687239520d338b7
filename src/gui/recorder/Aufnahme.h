#pragma once

#include "encoding/EncodingList.h"
#include "encoding/EncodingState.h"
#include "receiver/ReceiverControl.h"
#include "recorder/EpgNaming.h"
#include "recorder/GenreList.h"
#include "recorder/MusicServiceChoice.h"
#include "recorder/RecordingSession.h"
#include "recorder/SplitterHost.h"

#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <memory>

class LevelMeter;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMessageBox;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSystemTrayIcon;
class Workbench;
class frmVBLame;

// The radio recorder's window: the music service the receiver plays, the record toggle, the level meter,
// the details of the track being recorded and the way to the neighbouring windows. The recording session
// does the work; this window shows its state and turns clicks into its calls.
class Aufnahme : public QMainWindow, public SplitterHost, public NamingHost
{
    Q_OBJECT

public:
    explicit Aufnahme(Workbench& workbench, QWidget* parent = nullptr);
    ~Aufnahme() override;

    // The window's loading: texts, options, the receiver's version, service and programme information.
    // False when the receiver did not answer; the window has then closed itself.
    bool load();

    // Public methods other windows call after they change the catalogue.
    void CntTracks();
    void FillGenre();

    // Asks the receiver which service plays, without waiting; serviceShown() follows the answer. With
    // thenEnsureEpg the receiver then loads that service's programme information.
    void ReadCurrentChannel(bool registerAndList, bool thenEnsureEpg = false);
    void EnsureEpg(bool force) override;
    void SelectGenre(const QString& value);
    void ClearTrackFields();
    void SetPopupMode(bool idle);

    // Whether a recording runs (the toggle is pressed and capture was started).
    bool recording() const { return m_recording; }
    RecordingSession& session() { return m_session; }
    SplitterEngine& engine() { return m_session.engine(); }
    EpgNaming& naming() { return m_session.naming(); }
    LiveSplitter& live() { return m_session.live(); }
    QString currentChannelId() const { return m_session.service().id; }
    QString currentChannelName() const { return m_session.service().name; }
    QString nextChannelId() const { return m_session.service().nextId; }
    QSystemTrayIcon* trayIcon() const { return m_tray; }
    // Errors shown during this window's life (also the one of a lost receiver), for the user and tests.
    const QStringList& shownErrors() const { return m_shownErrors; }
    const QStringList& keptTracks() const { return m_keptTracks; }

    // SplitterHost
    TrackDetails trackDetails() const override;
    void clearTrackDetails() override { ClearTrackFields(); }
    void showTrackDetails(const TrackDetails& texts) override;
    bool keepTrack() const override;
    void setKeepTrack(bool ticked) override;
    void setKeepEnabled(bool enabled) override;
    void setInfoEnabled(bool enabled) override;
    void setRefreshEnabled(bool enabled) override;
    void setWarnText(const QString& text) override;
    void setEndText(const QString& text) override;
    void setLevelBar(int value) override;
    bool meterVisible() const override;
    void meterChanged() override;
    void pollEpg() override;
    void resetEventMarkers() override;
    void trackWritten(const WrittenTrack& track) override;
    void showError(const QString& text) override;
    void releaseRecordToggle() override;

    // NamingHost
    void setTrackEnabled(bool enabled) override;
    void setEventProgressMax(int seconds) override;
    void titleTaken(const ProgrammeInfo::TitleDecision& decision) override;

signals:
    // A track was written (its base name); the recording goes on.
    void trackSaved(const QString& baseName);
    // Recording has ended: the pending track is written and the capture closed.
    void recordingStopped();
    // The receiver's answer about the playing service has been taken.
    void serviceShown();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildMenus();
    void buildControls();
    void applyTexts();

    using Outcome = ReceiverControl::Outcome;
    using Service = ReceiverControl::Service;
    void serviceRead(const Service& service, bool registerAndList);
    void registerService(const Service& service);
    void receiverError(const QString& text);
    // False after saying why when a reading of the playing service brought none.
    bool serviceAnswered(Outcome outcome);
    void errorBox(const QString& text);

    // Fills the service list and selects the service with this id.
    void fillServices(const QString& currentId);
    // The entry of the service list's item; null for the separator and the hint.
    const MusicServiceChoice::Entry* serviceAt(int index) const;
    void channelChosen(int index);
    void recordToggled(bool pressed);
    void startRecording();
    void stopRecording();
    void releaseToggle();
    void liveStopped();
    void refreshClicked();
    void filesClicked();
    void infoClicked();
    void genreChosen(int index);
    void optionChosen(int option);
    void clockTick();

    void switchTo(int role);
    void chooseFolder();
    void showDevices();
    void showLibrary();
    void showEncoder();
    // The encoding window, made and loaded when it is not open; null when it cannot load.
    frmVBLame* ensureEncoder();
    void editTracks();
    void deleteChannels();
    void toBackground();
    void restoreFromBackground();
    void trayMenuOpening();
    QString trayTip() const;

    Workbench& m_workbench;
    RecordingSession m_session;
    EncodingList m_encodingList;
    // Shared with the encoding window and the wave editor, which never outlive this window's list.
    EncodingState m_encodingState;
    QPointer<frmVBLame> m_encoder;

    QString m_receiverIp;
    QString m_recordFolder;
    QString m_channelGenre;
    QString m_lastGenreCode;
    QString m_suggestTitel;
    QString m_suggestAlbum;
    int m_matchedTrackId = 0;
    bool m_fillingChannels = false;
    bool m_switchingWindow = false;
    bool m_recording = false;
    QStringList m_shownErrors;
    // The files of the tracks kept in this run, for the summary after Stop.
    QStringList m_keptTracks;
    QVector<GenreList::Entry> m_genres;
    // The services of the service list; its items hold their index.
    QVector<MusicServiceChoice::Entry> m_services;
    QPointer<QMessageBox> m_errorBox;
    QTimer m_clock;

    QComboBox* m_comboChannels = nullptr;
    QLabel* m_lblKanal = nullptr;
    QLineEdit* m_lblUhr = nullptr;
    QGroupBox* m_frame1 = nullptr;
    QGroupBox* m_frame2 = nullptr;
    QGroupBox* m_frame3 = nullptr;
    QGroupBox* m_frame5 = nullptr;
    QLabel* m_label[12] = {};
    QProgressBar* m_progressBar1 = nullptr;
    QProgressBar* m_progressBar2 = nullptr;
    LevelMeter* m_meter = nullptr;
    QRadioButton* m_optSel[3] = {};
    QComboBox* m_comboGenre = nullptr;
    QLabel* m_warnLabel = nullptr;
    QLabel* m_endLabel = nullptr;
    QLineEdit* m_txInterpret = nullptr;
    QLineEdit* m_txTitel = nullptr;
    QLineEdit* m_txAlbum = nullptr;
    QLineEdit* m_txJahr = nullptr;
    QPushButton* m_check1 = nullptr;
    QCheckBox* m_check2 = nullptr;
    QPushButton* m_cmdTrack = nullptr;
    QPushButton* m_cmdRefresh = nullptr;
    QPushButton* m_cmdFiles = nullptr;
    QPushButton* m_cmdInfo = nullptr;
    QPushButton* m_cmdExit = nullptr;
    QLabel* m_lblReport = nullptr;

    QMenu* m_mnuDatei = nullptr;
    QAction* m_mnuOrdner = nullptr;
    QAction* m_mnuDevices = nullptr;
    QAction* m_mnuBackground = nullptr;
    QAction* m_mnuEdit = nullptr;
    QSystemTrayIcon* m_tray = nullptr;
    QMenu* m_mnuBar = nullptr;
    QAction* m_mnuTrack = nullptr;
    QAction* m_mnuAbbr = nullptr;
    QAction* m_mnuScan = nullptr;
    QAction* m_mnuMP3pop = nullptr;
    QAction* m_mnuEditpop = nullptr;
    QAction* m_mnuOrdnerpop = nullptr;
    QAction* m_mnuDevicespop = nullptr;
    QList<QPointer<QWidget>> m_hiddenWindows;
};
