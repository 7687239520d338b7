#pragma once

#include "platform/AudioFormat.h"
#include "recorder/PendingTrack.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QString>

#include <span>

// The audio of the track in progress, streamed to a file in the recording folder while recording, so that a
// process that dies keeps it: a WAV header, then the words that no track file holds yet. Every buffer is
// written at once (a killed process loses nothing the kernel has) and synced at least every 2 s (a power
// loss loses at most that). The file stays locked (flock) while its process lives; a clean end deletes
// it, a dead process leaves it for JournalRecovery. Beside it a small side file names the track.
class CaptureJournal
{
public:
    static constexpr qint64 SyncIntervalMs = 2000;

    CaptureJournal() = default;
    ~CaptureJournal();
    CaptureJournal(const CaptureJournal&) = delete;
    CaptureJournal& operator=(const CaptureJournal&) = delete;

    // Creates a new journal of this process in `folder`; false with a German error.
    bool open(const QString& folder, const AudioFormat& format, QString* error);
    bool isOpen() const { return m_fd >= 0; }
    QString path() const { return m_path; }
    // Words the journal holds.
    qint64 words() const { return m_words; }

    // Appends captured words; false (with the error, once) when the disk refuses them.
    bool append(std::span<const qint16> words, QString* error);
    // Only the newest `words` words still need the journal (the rest is in a track file or was dropped on
    // purpose): the journal starts again with them. Written to a new file that replaces the old by rename,
    // so a kill in between leaves one whole journal.
    bool keepLast(qint64 words, QString* error);
    // The names of the track the journal holds, as far as they are known; rewritten when they change.
    void setDetails(const TrackDetails& texts, const QDateTime& start);

    // A clean end: the journal and its side file are deleted.
    void discard();
    // Closes without deleting: the next start rescues what it holds.
    void keep();

    static QString suffix() { return QStringLiteral(".journal"); }
    static QString sidePath(const QString& journalPath) { return journalPath + QStringLiteral(".info"); }

private:
    bool writeAll(int fd, const char* data, qint64 size);
    void close();

    int m_fd = -1;
    QString m_folder;
    QString m_path;
    AudioFormat m_format;
    qint64 m_words = 0;
    QElapsedTimer m_sinceSync;
    bool m_failed = false;
    TrackDetails m_texts;
    QDateTime m_start;
    bool m_detailsWritten = false;
};
