#include "catalogue/LibraryScanJob.h"

#include "catalogue/CatalogueTexts.h"

#include <QThread>

LibraryScanJob::LibraryScanJob(const QString& connectionName, QObject* parent)
    : QObject(parent)
    , m_catalogue(connectionName)
    , m_scan(m_catalogue, this)
{
}

LibraryScanJob::~LibraryScanJob()
{
    stopReader();
}

void LibraryScanJob::stopReader()
{
    m_stop = true;
    if (m_reader) {
        m_reader->wait();
        m_reader.reset();
    }
}

bool LibraryScanJob::start(const QString& folder, bool withSubfolders, QString* error)
{
    if (m_running)
        return false;
    if (!LibraryScan::folderReady(folder)) {
        if (error)
            *error = CatalogueTexts::folderNotReadable(folder);
        return false;
    }
    // A cancelled reader may still be ending its last file.
    stopReader();
    m_stop = false;
    m_result = LibraryScan::Result();
    m_cancelRequested = false;
    m_entriesDone = 0;
    m_running = true;
    const int generation = ++m_generation;
    // Batches reach this thread as posted calls, in order, and the end after the last of them; calls still
    // queued when this object is gone are dropped with it.
    m_reader.reset(QThread::create([this, folder, withSubfolders, generation] {
        LibraryScan::read(folder, withSubfolders, LibraryScan::WindowBatches, m_stop,
            [this, generation](LibraryScan::Batch&& batch) {
                m_fromReader->post(
                    [this, generation, batch = std::move(batch)] { enterBatch(generation, batch); });
            });
        m_fromReader->post([this, generation] {
            if (generation == m_generation)
                finish(true, QString());
        });
    }));
    m_reader->start();
    return true;
}

void LibraryScanJob::cancel()
{
    if (!m_running)
        return;
    m_cancelRequested = true;
    m_stop = true;
    // Inside a batch (a listener of scanProgress cancels), the batch stops at this entry, commits and ends
    // the scan itself.
    if (m_entering)
        return;
    m_result.cancelled = true;
    // Batches read but not entered are given up; the ones entered stay.
    finish(true, QString());
}

void LibraryScanJob::enterBatch(int generation, const LibraryScan::Batch& batch)
{
    if (!m_running || generation != m_generation)
        return;
    if (batch.listed >= 0)
        emit scanListed(batch.listed);
    QString error;
    m_entering = true;
    const bool ok = m_scan.enter(batch, &m_result, &error);
    m_entering = false;
    if (!ok) {
        m_stop = true;
        finish(false, error);
        return;
    }
    if (m_result.cancelled)
        finish(true, QString());
}

void LibraryScanJob::finish(bool ok, const QString& error)
{
    if (!m_running)
        return;
    m_running = false;
    m_stop = true;
    emit scanFinished(ok, error);
}

void LibraryScanJob::progress(int filesSeen, int titlesAdded)
{
    emit scanProgress(++m_entriesDone, filesSeen, titlesAdded);
}

void LibraryScanJob::skipped(const QString& path, const QString& reason)
{
    emit fileSkipped(path, reason);
}
