#pragma once

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class LibraryScanJob;

// The MP3 library: scans a folder of MP3 files into the catalogue, shows the catalogue's artists with their
// selection marks, and stores and restores the favourites. Opened modally by the recording window.
class Library : public QDialog
{
    Q_OBJECT
public:
    explicit Library(QWidget* parent = nullptr);

    bool scanning() const { return m_scanning; }

    QLineEdit* Dir1() const { return m_dir1; }
    QCheckBox* Check1() const { return m_check1; }
    QPushButton* CmdStart() const { return m_cmdStart; }
    QLabel* LblResult() const { return m_lblResult; }
    QProgressBar* ScanProgress() const { return m_progress; }
    // The files the last scan skipped, each with its reason; hidden while there are none.
    QTreeWidget* LstSkipped() const { return m_lstSkipped; }
    QPushButton* CmdDupl() const { return m_cmdDupl; }
    QListWidget* List1() const { return m_list; }
    QLineEdit* LblNew() const { return m_lblNew; }
    QPushButton* CmdAdd() const { return m_cmdAdd; }
    QPushButton* CmdSelAll() const { return m_cmdSelAll; }
    QPushButton* CmdDesel() const { return m_cmdDesel; }
    QPushButton* CmdDel() const { return m_cmdDel; }
    QPushButton* CmdFiles() const { return m_cmdFiles; }
    QPushButton* CmdStore() const { return m_cmdStore; }
    QPushButton* CmdRestore() const { return m_cmdRestore; }
    QRadioButton* optSelTrack(int n) const;
    QPushButton* CmdEnd() const { return m_cmdEnd; }

    // Starts a scan of the folder in Dir1 (the start button); while one runs, the button cancels it. The
    // scan reads on a worker thread; the window stays free and scanFinished() follows.
    void startScan();
    void RefreshArtistList();

signals:
    // Sent when the window closes: whether a selected artist exists (the recorder's library option).
    void selectionAvailable(bool available);
    // The catalogue changed; the recording window re-reads it.
    void catalogueChanged();
    // A scan started by startScan() ended (completely, cancelled or at an error).
    void scanFinished();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void load();
    void chooseFolder();
    void refreshFolder();
    void listItemChanged(QListWidgetItem* item);
    void addArtist();
    void setAll(bool selected);
    void cleanUp();
    void showFiles();
    void showDuplicates();
    void scanProgress(int entriesDone, int filesSeen, int titlesAdded);
    void fileSkipped(const QString& path, const QString& reason);
    void scanEnded(bool ok, const QString& error);
    void setScanControlsEnabled(bool enabled);
    void store();
    void restore();
    // Stores the selection in the favourites file; asks first when `ask` is set. False when writing failed.
    bool ExportFavorites(bool ask);
    void storeSettings();
    void finish();
    void showError(const QString& text);

    bool m_scanning = false;
    bool m_suppressListCheck = false;
    bool m_finished = false;

    QLineEdit* m_dir1 = nullptr;
    QPushButton* m_cmdBrowse = nullptr;
    QPushButton* m_cmdRefr = nullptr;
    QCheckBox* m_check1 = nullptr;
    QPushButton* m_cmdStart = nullptr;
    QLabel* m_lblResult = nullptr;
    QProgressBar* m_progress = nullptr;
    QTreeWidget* m_lstSkipped = nullptr;
    QPushButton* m_cmdDupl = nullptr;
    LibraryScanJob* m_job = nullptr;
    QListWidget* m_list = nullptr;
    QLineEdit* m_lblNew = nullptr;
    QPushButton* m_cmdAdd = nullptr;
    QPushButton* m_cmdSelAll = nullptr;
    QPushButton* m_cmdDesel = nullptr;
    QPushButton* m_cmdDel = nullptr;
    QPushButton* m_cmdFiles = nullptr;
    QPushButton* m_cmdStore = nullptr;
    QPushButton* m_cmdRestore = nullptr;
    QButtonGroup* m_optSelTrack = nullptr;
    QPushButton* m_cmdEnd = nullptr;
};
