#pragma once

#include "audio/WaveEditList.h"
#include "audio/WaveEditState.h"
#include "audio/WaveTrackFields.h"
#include "audio/modPlayWave.h"
#include "encoding/EncodingRow.h"

#include <QWidget>

#include <memory>

class EncodingList;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QScrollBar;
class QSlider;
class QTimer;
class QToolButton;
class WavePicture;
class clsVolume;
class frmVBLame;

// The wave editor: steps through the tracks of the encoding window's list, shows a track with its margins,
// plays, moves the track's ends, cuts and silences ranges, edits the catalogue fields and saves.
// It lives as a child window of the encoding window, whose grid and list it follows.
class frmWaveEdit : public QWidget
{
    Q_OBJECT
public:
    // Opens the editor on the encoding window's current row (creating it when needed), as the encoding
    // window's and the recording window's edit commands do. Null when it cannot open (a batch is running).
    static frmWaveEdit* open(frmVBLame* encodingWindow);
    // The open editor of an encoding window, or null.
    static frmWaveEdit* find(frmVBLame* encodingWindow);
    // Lets the encoding window open the editor from its button and close it when a batch starts.
    static void attachTo(frmVBLame* encodingWindow);

    explicit frmWaveEdit(frmVBLame* encodingWindow);
    ~frmWaveEdit() override;

    // Size and place for a first show: the stored geometry, or one that fits; always wholly on the screen.
    void placeOnScreen();
    // Rebuilds the list and loads the current row when EditorReloadRequested is set (the activation).
    void activateEditor();
    void DrawWaves();

    // Read by tests and the screenshot tool.
    int buttonMask() const { return m_mask; }
    int currentId() const { return m_id; }
    QString TrackPath() const { return m_trackPath; }
    modPlayWave& audio() { return m_audio; }
    WaveEditState& state() { return m_state; }
    WavePicture* picture() const { return m_picWave; }
    const WaveTrackFields& fields() const { return m_fields; }
    bool volumeShown() const;

    // The commands, as their buttons run them.
    void CmdPlay();
    void CmdPause();
    void CmdStop();
    void CmdDel();
    void Cmdzero();
    // Saves fields and changed audio; false (after showing why) when anything failed.
    bool CmdSave();
    void Cmdback();
    void Cmdforward();
    void CmdKill();
    void CmdSel();
    void CmdUndo();
    void Display(int button);
    // Asks to save a changed track before it is left; false only when the user chose to save and the
    // save failed: the edit then stays marked unsaved.
    bool ConfirmLeaveTrack();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildWindow();
    void fillLists();
    void setupVolume();
    void SetButtonStates(int mask);
    void applyMask();
    bool LoadEditorTrack(bool backward);
    void PreloadNeighbour(bool forward);
    void onTrackAdded();
    void stepTo(int id, bool backward);
    void updateSelectionPanels();
    void onTimer();
    void onLoadProgress(qint32 id, int percent);
    void onLoadFinished(qint32 id, const QString& message);
    void endPlayback(bool closeOutput);
    void onScroll(int value);
    void onSelectionReleased(bool marksChanged);
    void onPointerMoved(qint64 frame);
    void CmdFiles();
    void Cmdinfo();
    void validateArtist();
    EncodingRow* currentRow();
    int listIndex() const;
    WaveTrackFields::Boxes boxes() const;
    void clearTrack();
    // After a failed load: no path, no audio, empty fields, every track button off.
    void unloadTrack();
    void error(const QString& text);
    void reportMissingEntry(const QString& message);
    // Runs an edit of the selection (when there is a valid one) and shows the result.
    void editSelection(bool (WaveEditState::*edit)(QString*));

    frmVBLame* m_vb;
    EncodingList* m_list;
    modPlayWave m_audio;
    WaveEditState m_state;
    WaveEditList m_editList;
    WaveTrackFields m_fields;
    std::unique_ptr<clsVolume> m_volume;
    QString m_trackPath;
    int m_id = 0;
    int m_nextId = 0;
    int m_prevId = 0;
    int m_mask = 0;
    bool m_trackOpen = false;
    bool m_scrollSuppressed = false;
    bool m_activating = false;

    WavePicture* m_picWave = nullptr;
    QScrollBar* m_hScrBar = nullptr;
    QTimer* m_timer1 = nullptr;
    QLabel* m_panels[8] = {};
    QLabel* m_pointer = nullptr;
    QComboBox* m_txInterpret = nullptr;
    QLineEdit* m_txTitel = nullptr;
    QLineEdit* m_txAlbum = nullptr;
    QLineEdit* m_txJahr = nullptr;
    QComboBox* m_txGenre = nullptr;
    QButtonGroup* m_display = nullptr;
    QPushButton* m_cmdSel = nullptr;
    QPushButton* m_cmdPlay = nullptr;
    QPushButton* m_cmdPause = nullptr;
    QPushButton* m_cmdStop = nullptr;
    QPushButton* m_cmdback = nullptr;
    QPushButton* m_cmdforward = nullptr;
    QPushButton* m_cmdDel = nullptr;
    QPushButton* m_cmdzero = nullptr;
    QPushButton* m_cmdSave = nullptr;
    QPushButton* m_cmdKill = nullptr;
    QPushButton* m_cmdExit = nullptr;
    QPushButton* m_cmdFiles = nullptr;
    QPushButton* m_cmdinfo = nullptr;
    QPushButton* m_cmdUndo = nullptr;
    QCheckBox* m_chkShowDupl = nullptr;
    QCheckBox* m_chkShowEncoded = nullptr;
    QLabel* m_notice = nullptr;
    QTimer* m_noticeTimer = nullptr;
    QProgressBar* m_loadBar = nullptr;
    QSlider* m_picSlide = nullptr;
    QWidget* m_volumeFrame = nullptr;
};
