#pragma once

#include "core/UserPrompt.h"
#include "gui/ui/MessageBoxPrompt.h"
#include "zapit/TransferJob.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

// The small modal transfer window in which longer jobs run: an import job runs the zapit import.
// Other jobs (the receiver's telnet jobs) come with a starter of their own.
class DLprogress : public QDialog, public UserPrompt
{
    Q_OBJECT
public:
    // Called when the window loads; the job closes the window when done.
    using JobStarter = std::function<void(DLprogress& window)>;

    // Without a starter the window runs the import that `job` describes.
    explicit DLprogress(const TransferJob& job, QWidget* parent = nullptr, const JobStarter& starter = {});

    const TransferJob& job() const { return m_job; }
    // Where an import job finds its files: the picked file and the folder of the downloaded ".tmp" files.
    void setImportFiles(const QString& chosenFile, const QString& tmpFolder);
    bool importCompleted() const { return m_importCompleted; }
    // Ends the job and closes the window; registered jobs call it when they are done.
    void finishJob();

    QLabel* progLbl() const { return m_progLbl; }
    QLabel* xFile() const { return m_xFile; }
    QProgressBar* progBar() const { return m_progBar; }
    QPushButton* cmdAbort() const { return m_cmdAbort; }

    void setStatus(const QString& text) override;
    void setDetail(const QString& text) override;
    void setProgressMaximum(int maximum) override;
    void setProgressValue(int value) override;
    void message(Icon icon, const QString& text) override;
    Answer ask(Icon icon, const QString& text, const QString& title = QString(),
        Buttons buttons = Buttons::YesNoCancel) override;
    void setBusy(bool busy) override;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void reject() override; // no closing by Escape while a job runs

private:
    void runImport();
    void centre();
    void letEventsRun();

    TransferJob m_job;
    QString m_chosenFile;
    QString m_tmpFolder;
    bool m_importCompleted = false;
    bool m_finished = false;
    QLabel* m_progLbl = nullptr;
    QLabel* m_xFile = nullptr;
    QProgressBar* m_progBar = nullptr;
    QPushButton* m_cmdAbort = nullptr;
    QTimer m_timer1;
    QElapsedTimer m_sinceEvents;
    MessageBoxPrompt m_boxes;
};
