#pragma once

#include "encoding/EncodingBatch.h"

#include <QPointer>
#include <QWidget>

class EncodingList;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;
class QWidget;

// The encoding window: the list of recorded tracks, preset, target and pattern, options, and the batch.
// All logic lives in EncodingList, TargetName and EncodingBatch.
class frmVBLame : public QWidget
{
    Q_OBJECT
public:
    // The list and the encoding state are shared with the wave editor and the recording window; the window
    // owns neither.
    frmVBLame(EncodingList* list, EncodingBatch::TrackEncoder encoder, EncodingState& state,
        QWidget* parent = nullptr);
    ~frmVBLame() override;

    // Fills the window from the settings and the catalogue (the window's Load).
    bool load(QString* error = nullptr);
    EncodingBatch& batch() { return *m_batch; }
    void setVersionText(const QString& text);
    // The recording window: while it is hidden, this window hides when a batch starts or it is minimised.
    void setRecordingWindow(QWidget* window) { m_recordingWindow = window; }
    QTableView* grid() const { return m_grid; }
    EncodingList* list() const { return m_list; }
    EncodingState& encodingState() const { return m_state; }

signals:
    // The user asked for the wave editor on the current row.
    void waveEditRequested();
    // A batch started (true) or ended (false): the recording window's edit menus follow it.
    void batchRunningChanged(bool running);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void updateButtons();
    void onSelectionChanged();
    void onEncodeClicked();
    // "Alle auswählen" selects every row ready to encode; with checkedOnly only those ticked in the check
    // column, so that selection and check can agree.
    void selectReady(bool checkedOnly);
    void onPickFolder();
    void onTargetEdited();
    void onProgress(const QString& text, qint64 value, qint64 maximum);
    void onBatchFinished();
    void saveOptions();
    int options() const;

    EncodingList* m_list;
    EncodingState& m_state;
    std::unique_ptr<EncodingBatch> m_batch;
    QTableView* m_grid = nullptr;
    QComboBox* m_cboOption = nullptr;
    QComboBox* m_cboBitRate = nullptr;
    QLineEdit* m_txtOutputMp3File = nullptr;
    QWidget* m_picOrganize = nullptr;
    QList<QPushButton*> m_cmdO;
    QList<QPushButton*> m_cmdF;
    QCheckBox* m_check[4] = {};
    QPushButton* m_cmdEncode = nullptr;
    QPushButton* m_cmdWaveEdit = nullptr;
    QPushButton* m_cmdSelAll = nullptr;
    QPushButton* m_cmdSelChecked = nullptr;
    QPushButton* m_cmdExit = nullptr;
    QLabel* m_lblVersionDetails = nullptr;
    QProgressBar* m_progress = nullptr;
    bool m_filePartStarted = false;
    bool m_closeAfterBatch = false;
    bool m_loading = false;
    bool m_inSelectionChange = false;
    QPointer<QWidget> m_recordingWindow;

    bool recordingWindowHidden() const { return m_recordingWindow && !m_recordingWindow->isVisible(); }
};
