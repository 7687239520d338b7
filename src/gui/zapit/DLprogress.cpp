/*
 * Builds the progress dialog for a transfer job, which is also the user prompt that the import
 * code reports to. A single-shot timer, or a given starter, starts runImport once the dialog
 * exists. runImport runs a ZapitImport on the dialog's own thread, and the status, detail and
 * progress calls pump events so that the dialog repaints while the import works. Message boxes and
 * the wait cursor go through an embedded MessageBoxPrompt. The dialog closes by accepting through
 * finishJob, and reject is ignored until then.
 */
#include "gui/zapit/DLprogress.h"

#include "zapit/ZapitImport.h"
#include "zapit/ZapitTexts.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

DLprogress::DLprogress(const TransferJob& job, QWidget* parent, const JobStarter& starter)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_job(job)
    , m_boxes(this)
{
    setObjectName(QStringLiteral("DLprogress"));
    setWindowTitle(ZapitTexts::downloadTitle());
    setModal(true);

    QFont bold = font();
    bold.setBold(true);
    m_progLbl = new QLabel(this);
    m_progLbl->setObjectName(QStringLiteral("ProgLbl"));
    m_progLbl->setFont(bold);
    m_xFile = new QLabel(this);
    m_xFile->setObjectName(QStringLiteral("XFile"));
    m_xFile->setFont(bold);
    m_progBar = new QProgressBar(this);
    m_progBar->setObjectName(QStringLiteral("ProgBar"));
    m_progBar->setTextVisible(false);
    // A range of 0 to 1 instead of 0 to 0, because QProgressBar shows a busy indicator when
    // minimum and maximum are equal.
    m_progBar->setRange(0, 1);
    m_progBar->setValue(0);
    m_cmdAbort = new QPushButton(ZapitTexts::transferCancel(), this);
    m_cmdAbort->setObjectName(QStringLiteral("Cmd_Abort"));
    m_cmdAbort->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_progLbl);
    layout->addWidget(m_xFile);
    layout->addWidget(m_progBar);
    layout->addWidget(m_cmdAbort, 0, Qt::AlignHCenter);
    setFixedSize(420, 150);

    m_timer1.setObjectName(QStringLiteral("Timer1"));
    m_timer1.setSingleShot(true);
    connect(&m_timer1, &QTimer::timeout, this, &DLprogress::runImport);

    // A given starter replaces the timer, and the starter decides when and whether runImport runs.
    if (starter) {
        starter(*this);
        return;
    }
    // The 50 ms delay lets the caller's exec start the event loop and show the dialog before the
    // import blocks it.
    m_timer1.start(50);
}

void DLprogress::setImportFiles(const QString& chosenFile, const QString& tmpFolder)
{
    m_chosenFile = chosenFile;
    m_tmpFolder = tmpFolder;
}

void DLprogress::runImport()
{
    // Jobs of any other kind finish at once without work.
    if (m_job.kind == TransferJob::Kind::Import) {
        setBusy(true);
        // Starting the clock is what allows setProgressValue to pump events; before this it never
        // does.
        m_sinceEvents.start();
        ZapitImport import(*this);
        m_importCompleted = import.ImportZapitFiles(m_job.importMode, m_chosenFile, m_tmpFolder);
        setBusy(false);
    }
    finishJob();
}

void DLprogress::finishJob()
{
    // Set before accept, so that reject works from then on.
    m_finished = true;
    accept();
}

void DLprogress::setStatus(const QString& text)
{
    m_progLbl->setText(text);
    letEventsRun();
}

void DLprogress::setDetail(const QString& text)
{
    m_xFile->setText(text);
    letEventsRun();
}

void DLprogress::setProgressMaximum(int maximum)
{
    // Floored at 1 for the same reason as in the constructor: a maximum of 0 would turn the bar
    // into a busy indicator.
    m_progBar->setRange(0, qMax(1, maximum));
}

void DLprogress::setProgressValue(int value)
{
    m_progBar->setValue(qBound(m_progBar->minimum(), value, m_progBar->maximum()));
    // Events run at most about every 100 ms from progress updates, while status and detail changes
    // always run them.
    if (m_sinceEvents.isValid() && m_sinceEvents.elapsed() > 100)
        letEventsRun();
}

void DLprogress::message(Icon icon, const QString& text)
{
    m_boxes.message(icon, text);
}

UserPrompt::Answer DLprogress::ask(Icon icon, const QString& text, const QString& title, Buttons buttons)
{
    return m_boxes.ask(icon, text, title, buttons);
}

void DLprogress::setBusy(bool busy)
{
    m_boxes.setBusy(busy);
}

void DLprogress::letEventsRun()
{
    // The import runs on the window's thread; the window still repaints while it works.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_sinceEvents.restart();
}

void DLprogress::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    centre();
}

void DLprogress::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    centre();
}

void DLprogress::centre()
{
    // The dialog is centred on the available area of its screen on each show and resize; without a
    // screen it stays where it is.
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

void DLprogress::reject()
{
    // Escape and other rejects are ignored while the job runs.
    if (m_finished)
        QDialog::reject();
}
