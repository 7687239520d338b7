#pragma once

#include "catalogue/Catalogue.h"
#include "catalogue/LibraryScan.h"
#include "catalogue/LibraryScanReporter.h"
#include "core/PostedCalls.h"

#include <QObject>

#include <atomic>
#include <memory>

class QThread;

// A collection scan that leaves its thread's event loop free: the files are read on a worker thread, and
// each batch is entered on this object's thread in one short transaction when it arrives, so a recording
// that writes to the same connection between events never finds a transaction left open.
class LibraryScanJob : public QObject, private LibraryScanReporter
{
    Q_OBJECT
public:
    explicit LibraryScanJob(const QString& connectionName = QString(), QObject* parent = nullptr);
    // Stops the reader and waits for it.
    ~LibraryScanJob() override;

    // False with the reason when the folder cannot be read; otherwise finished() follows.
    bool start(const QString& folder, bool withSubfolders, QString* error);
    // Ends the scan after the entry being entered; what was entered so far stays.
    void cancel();
    bool running() const { return m_running; }
    const LibraryScan::Result& result() const { return m_result; }

signals:
    // scanProgress and fileSkipped are sent while a batch's transaction is open: their listeners show, they
    // do not write to the database.
    // How many entries the scan will hand over, once the tree is listed.
    void scanListed(int entries);
    // After every entry: how many were handled, and the counts of the catalogue.
    void scanProgress(int entriesDone, int filesSeen, int titlesAdded);
    void fileSkipped(const QString& path, const QString& reason);
    // The scan ended (completely, cancelled or at a database error); result() holds the counts.
    void scanFinished(bool ok, const QString& error);

private:
    void progress(int filesSeen, int titlesAdded) override;
    void skipped(const QString& path, const QString& reason) override;
    bool cancelRequested() override { return m_cancelRequested; }

    void enterBatch(int generation, const LibraryScan::Batch& batch);
    void finish(bool ok, const QString& error);
    void stopReader();

    Catalogue m_catalogue;
    LibraryScan m_scan;
    LibraryScan::Result m_result;
    std::unique_ptr<QThread> m_reader;
    PostedCalls* m_fromReader = new PostedCalls(this); // the reader's batches, in order
    std::atomic_bool m_stop{false};
    bool m_running = false;
    bool m_cancelRequested = false;
    bool m_entering = false;
    // Calls still queued by an earlier scan's reader carry its number and are ignored.
    int m_generation = 0;
    int m_entriesDone = 0;
};
