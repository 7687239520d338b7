/*
 * Holds up to SlotCount tracks in slots. Each slot has a byte block laid out as head margin, track
 * and tail margin, plus its format, frame marks, summary and an optional background reader.
 * LoadTrackAudio fills a slot either by reading synchronously or by starting a TrackReader, and
 * pollLoads, driven by a timer, feeds each arrival into the summary through applyProgress.
 * makeCurrent copies a slot's format and marks into members that the edit, copy and play methods
 * use on the current block. SaveTrackAudio writes the marks back into the slot. Editing, saving
 * and playing are refused while the current track is still loading.
 */
#include "audio/modPlayWave.h"

#include "audio/AudioTexts.h"
#include "audio/TrackReader.h"
#include "audio/WaveOutput.h"
#include "core/SafeSave.h"
#include "platform/WavLayout.h"
#include "recorder/MarginFile.h"
#include "recorder/WriteWavHeader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QThread>
#include <QTimer>
#include <QtEndian>

#include <cstring>
#include <limits>
#include <new>

namespace {

void setError(QString* error, const QString& text)
{
    if (error) {
        *error = text;
    }
}

} // namespace

modPlayWave::modPlayWave(QObject* parent)
    : QObject(parent)
    , m_output(new WaveOutput(this))
{
    // Queued: the flag changes only on this object's thread, between two events, never under the editor.
    connect(m_output, &WaveOutput::done, this, &modPlayWave::OnWaveOutDone, Qt::QueuedConnection);
    // The timer is started by each background load and stops itself once no slot has a reader.
    m_loadTimer = new QTimer(this);
    m_loadTimer->setInterval(40);
    connect(m_loadTimer, &QTimer::timeout, this, &modPlayWave::pollLoads);
}

modPlayWave::~modPlayWave()
{
    // The readers write into the blocks: they stop before the blocks go.
    for (Slot& s : m_slots) {
        emptySlot(s);
    }
}

void modPlayWave::emptySlot(Slot& slot)
{
    if (slot.reader) {
        // The reader is cancelled before Slot() drops the block it writes into.
        slot.reader->cancel();
    }
    slot = Slot();
}

bool modPlayWave::refuseWhileLoading(QString* error) const
{
    if (loading()) {
        setError(error, AudioTexts::stillLoading());
        return true;
    }
    return false;
}

int modPlayWave::loadPercent() const
{
    const Slot& s = current();
    // Reports 100 when nothing is loading or the size is unknown, which also avoids dividing by
    // zero.
    if (!m_loaded || !s.reader || s.reader->bytes() <= 0) {
        return 100;
    }
    return static_cast<int>(s.reader->bytesRead() * 100 / s.reader->bytes());
}

bool modPlayWave::applyProgress(Slot& s, bool finishing, QString* error)
{
    TrackReader& reader = *s.reader;
    if (finishing) {
        reader.wait();
    }
    const qint64 align = s.format.blockAlign;
    const bool done = reader.finished();
    // The preview is applied once. It only fills blocks that real data has not yet summarised. For
    // example, with summarisedTo at 1024, block 3 (frames 768–1023) is skipped and block 4 is set.
    if (!s.previewShown && reader.previewReady()) {
        for (const TrackReader::PreviewPeak& p : reader.preview()) {
            // Blocks already read hold their true peaks.
            if ((p.block + 1) * WaveSummary::BaseBlock > s.summarisedTo) {
                s.summary.setPeaks(p.block, p.peaks);
            }
        }
        s.previewShown = true;
    }
    // On a read error, the slot is emptied and `true` is returned as finished. m_loaded is cleared
    // only if this slot was the one shown.
    if (done && !reader.error().isEmpty()) {
        setError(error, reader.error());
        const bool wasCurrent = &s == &current() && m_loaded;
        emptySlot(s);
        if (wasCurrent) {
            m_loaded = false;
        }
        return true;
    }
    // Whole base blocks of what arrived, from the head margin on; the tail margin was there from the start.
    const qint64 arrived = s.trackStartFrame + reader.bytesRead() / align;
    const qint64 limit = done ? s.totalFrames : arrived / WaveSummary::BaseBlock * WaveSummary::BaseBlock;
    if (limit > s.summarisedTo) {
        s.summary.setRawLimit(done ? s.totalFrames : arrived);
        s.summary.update(s.block, s.summary.frames(), s.summarisedTo, limit - 1);
        s.summarisedTo = limit;
    }
    if (done) {
        s.summary.setRawLimit(s.totalFrames);
        // The reader thread is joined before the pointer is dropped.
        reader.wait();
        s.reader.reset();
    }
    return done;
}

void modPlayWave::pollLoads()
{
    bool any = false;
    for (Slot& s : m_slots) {
        if (!s.reader) {
            continue;
        }
        const qint32 id = s.id;
        QString error;
        if (applyProgress(s, false, &error)) {
            emit loadFinished(id, error);
        } else {
            any = true;
            // Uses at least 1 as the divisor when the reader's size is unknown.
            const int percent
                = static_cast<int>(s.reader->bytesRead() * 100 / std::max<qint64>(1, s.reader->bytes()));
            emit loadProgress(id, percent);
        }
    }
    if (!any) {
        m_loadTimer->stop();
    }
}

bool modPlayWave::finishLoading(QString* error)
{
    // With no reader running, the result is just whether a track is loaded.
    if (!m_loaded || !current().reader) {
        return m_loaded;
    }
    const qint32 id = current().id;
    QString message;
    // Passing `true` waits for the reader to end before the remaining data is summarised.
    applyProgress(current(), true, &message);
    setError(error, message);
    emit loadFinished(id, message);
    return message.isEmpty();
}

void modPlayWave::waitForPreview()
{
    Slot& s = current();
    // Polls every millisecond until the preview is ready, then applies progress once so that the
    // preview peaks appear.
    while (m_loaded && s.reader && !s.reader->previewReady()) {
        QThread::msleep(1);
    }
    if (m_loaded && s.reader) {
        const qint32 id = s.id;
        QString error;
        if (applyProgress(s, false, &error)) {
            emit loadFinished(id, error);
        }
    }
}

QString modPlayWave::marginFilePath(qint32 id) const
{
    return MarginFile::path(m_recordingFolder, id);
}

const QByteArray& modPlayWave::currentAudio() const
{
    return current().block;
}

void modPlayWave::makeCurrent(int slotIndex)
{
    const Slot& s = m_slots.at(static_cast<std::size_t>(slotIndex));
    // The edit methods change these copies only; the slot keeps its own marks until SaveTrackAudio
    // writes them back.
    m_currentSlot = slotIndex;
    m_currentFormat = s.format;
    m_totalFrames = s.totalFrames;
    m_trackStartFrame = s.trackStartFrame;
    m_trackEndFrame = s.trackEndFrame;
    m_loaded = true;
}

bool modPlayWave::LoadTrackAudio(
    const QString& path, qint32 id, bool preloadOnly, bool backward, QString* error)
{
    m_marginNote.clear();
    for (int i = 0; i < SlotCount; ++i) {
        // An id of 0 never matches. A track already held is not read again: a preload returns at
        // once, and a normal load just makes that slot current.
        if (id != 0 && m_slots.at(static_cast<std::size_t>(i)).id == id) {
            if (!preloadOnly) {
                makeCurrent(i);
            }
            return true;
        }
    }
    if (!preloadOnly) {
        m_loaded = false;
    }
    // The next slot is one step forward, or two steps for a backward load, modulo SlotCount.
    m_lastSlot = (m_lastSlot + (backward ? 2 : 1)) % SlotCount;
    // A preload never takes the slot whose audio the editor is showing.
    if (preloadOnly && m_loaded && m_lastSlot == m_currentSlot) {
        // A second step is taken if the preload would land on the current slot.
        m_lastSlot = (m_lastSlot + (backward ? 2 : 1)) % SlotCount;
    }
    Slot& target = m_slots.at(static_cast<std::size_t>(m_lastSlot));
    // The slot is emptied before any check, so a failed load leaves it empty.
    emptySlot(target);
    if (path.isEmpty()) {
        return false;
    }

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        setError(error, AudioTexts::openError() + QString::number(static_cast<int>(file.error())));
        return false;
    }
    WavLayout layout;
    WavLayout::Error layoutError = WavLayout::Error::NoError;
    if (!WavLayout::read(&file, &layout, &layoutError)) {
        switch (layoutError) {
        case WavLayout::Error::NotWave:
            setError(error, AudioTexts::notWave() + path);
            break;
        case WavLayout::Error::NoFormat:
            setError(error, AudioTexts::noFormatChunk());
            break;
        case WavLayout::Error::NoData:
            setError(error, AudioTexts::noDataChunk());
            break;
        default:
            setError(error, AudioTexts::formatReadError());
            break;
        }
        return false;
    }
    AudioFormat format;
    format.formatTag = layout.format.formatTag;
    format.channels = layout.format.channels;
    format.sampleRate = layout.format.sampleRate;
    format.bytesPerSecond = layout.format.bytesPerSecond;
    format.blockAlign = layout.format.blockAlign;
    format.bitsPerSample = layout.format.bitsPerSample;
    format.extraSize = 0;
    // The data size is what the file really holds, never what a damaged header claims.
    const qint64 trackBytes = layout.dataSize;
    if (format.blockAlign == 0) {
        setError(error, AudioTexts::formatReadError());
        return false;
    }

    QByteArray head;
    QByteArray tail;
    readMargins(id, format, trackBytes, &head, &tail);
    // Margins of whole frames only, so the track stays aligned in the block.
    head = head.right(head.size() - head.size() % format.blockAlign);
    tail.truncate(tail.size() - tail.size() % format.blockAlign);

    const qint64 bytes = trackBytes + head.size() + tail.size();
    const qint64 frames = bytes / format.blockAlign;
    // The frame marks are qint32, so the whole block must fit in that range.
    if (frames > std::numeric_limits<qint32>::max()) {
        setError(error, AudioTexts::trackNotLoaded(AudioTexts::tooLarge()));
        return false;
    }
    try {
        // Every byte is written below (margins and data) or the load fails: no zero fill, which would touch
        // every page of an hour of audio on this thread.
        target.block = QByteArray(bytes, Qt::Uninitialized);
    } catch (const std::bad_alloc&) {
        setError(error, AudioTexts::trackNotLoaded(AudioTexts::outOfMemory()));
        return false;
    }
    char* data = target.block.data();
    std::memcpy(data, head.constData(), static_cast<std::size_t>(head.size()));
    std::memcpy(data + head.size() + trackBytes, tail.constData(), static_cast<std::size_t>(tail.size()));
    target.format = format;
    target.totalFrames = static_cast<qint32>(frames);
    target.trackStartFrame = static_cast<qint32>(head.size() / format.blockAlign);
    target.trackEndFrame = target.trackStartFrame + static_cast<qint32>(trackBytes / format.blockAlign);
    // Tracks of at least m_backgroundBytes are loaded in the background; a negative value turns
    // background loading off.
    if (m_backgroundBytes >= 0 && trackBytes >= m_backgroundBytes) {
        if (m_beforeDataRead) {
            m_beforeDataRead(path);
        }
        // The margins are drawn at once; the track fills in as it arrives.
        target.summary.prepare(format, frames);
        // The margins are readable at once; the track's samples are not yet.
        target.summary.setRawLimit(target.trackStartFrame);
        // Only whole base blocks of the head margin are summarised now. For example, a start of
        // 300 frames summarises block 0, and frames 256–299 wait for the track data.
        target.summarisedTo = target.trackStartFrame / WaveSummary::BaseBlock * WaveSummary::BaseBlock;
        if (target.summarisedTo > 0) {
            target.summary.update(target.block, frames, 0, target.summarisedTo - 1);
        }
        target.reader = std::make_shared<TrackReader>(
            path, layout.dataOffset, trackBytes, data + head.size(), format, target.trackStartFrame);
        target.reader->start();
        target.id = id;
        if (!preloadOnly) {
            makeCurrent(m_lastSlot);
        }
        m_loadTimer->start();
        return true;
    }
    TrackReader::populate(data + head.size(), trackBytes);
    // A read that ends early is a failure, never silence: a save would write the zeros over the recording.
    qint64 got = 0;
    if (m_beforeDataRead) {
        m_beforeDataRead(path);
    }
    if (file.seek(layout.dataOffset)) {
        while (got < trackBytes) {
            const qint64 n = file.read(data + head.size() + got, trackBytes - got);
            if (n <= 0) {
                break;
            }
            got += n;
        }
    }
    if (got < trackBytes) {
        emptySlot(target);
        setError(error,
            AudioTexts::trackNotLoaded(
                AudioTexts::shortRead(QDir::toNativeSeparators(path), got, trackBytes)));
        return false;
    }
    // The whole block is present, so it is summarised in one pass.
    target.summary.build(target.block, format, frames);
    target.id = id;
    if (!preloadOnly) {
        makeCurrent(m_lastSlot);
    }
    return true;
}

bool modPlayWave::readMargins(
    qint32 id, const AudioFormat& trackFormat, qint64 trackBytes, QByteArray* head, QByteArray* tail)
{
    head->clear();
    tail->clear();
    const QString path = marginFilePath(id);
    if (!QFileInfo::exists(path)) {
        m_marginNote = AudioTexts::marginMissing();
        return false;
    }
    // Record 3 ties the margins to this track: its size, channel count and sample width must match.
    MarginFile margins;
    // Only the low byte of the channel count and sample width is compared.
    if (!MarginFile::read(path, &margins, nullptr) || margins.trackDataLength != trackBytes
        || (margins.format.channels & 0xff) != (trackFormat.channels & 0xff)
        || (margins.format.bitsPerSample & 0xff) != (trackFormat.bitsPerSample & 0xff)) {
        m_marginNote = AudioTexts::marginDamaged();
        return false;
    }
    *head = margins.head;
    *tail = margins.tail;
    return true;
}

bool modPlayWave::SaveTrackAudio(const QString& path, QString* error)
{
    if (!m_loaded) {
        setError(error, AudioTexts::nothingLoaded());
        return false;
    }
    if (refuseWhileLoading(error)) {
        return false;
    }
    const qint64 align = m_currentFormat.blockAlign;
    if (!(0 <= m_trackStartFrame && m_trackStartFrame <= m_trackEndFrame
            && m_trackEndFrame <= m_totalFrames)) {
        setError(error, AudioTexts::badRange(m_trackStartFrame, m_trackEndFrame, m_totalFrames));
        return false;
    }
    const Slot& s = current();
    // The byte counts come from the current marks, including any edits made since loading.
    const qint64 tailBytes = (m_totalFrames - m_trackEndFrame) * align;
    const qint64 headBytes = m_trackStartFrame * align;
    const qint64 trackBytes = (m_trackEndFrame - m_trackStartFrame) * align;
    const char* data = s.block.constData();

    // Both files are written to temporary names first; the old ones are replaced only when both are complete.
    QSaveFile margin(marginFilePath(s.id));
    QSaveFile track(path);
    const auto fail = [&](QSaveFile& file) {
        SafeSave::fail(file, error);
        margin.cancelWriting();
        track.cancelWriting();
        return false;
    };
    // Writes a WAV header giving `size` as the data length, then the bytes, unless withData is
    // false or size is 0.
    const auto writePart = [&](QSaveFile& file, qint64 offset, qint64 size, bool withData = true) {
        if (!WriteWavHeader(&file, m_currentFormat, size, nullptr)) {
            return false;
        }
        return !withData || size == 0 || file.write(data + offset, size) == size;
    };
    if (!margin.open(QIODevice::WriteOnly)) {
        return fail(margin);
    }
    // Tail margin, head margin, then a header alone that ties the margin file to its track file.
    if (!writePart(margin, m_trackEndFrame * align, tailBytes) || !writePart(margin, 0, headBytes)
        || !writePart(margin, 0, trackBytes, false)) {
        return fail(margin);
    }
    if (!track.open(QIODevice::WriteOnly) || !writePart(track, headBytes, trackBytes)) {
        return fail(track);
    }
    // Write errors show at the latest when the buffers are flushed and synced: both before the first rename.
    if (!SafeSave::prepare(margin, error)) {
        track.cancelWriting();
        return false;
    }
    if (!SafeSave::prepare(track, error)) {
        margin.cancelWriting();
        return false;
    }
    // The margin file is committed first; the track file is committed only after that succeeds.
    if (!SafeSave::commit(margin, error)) {
        track.cancelWriting();
        return false;
    }
    if (!SafeSave::commit(track, error)) {
        return false;
    }
    // The slot takes the saved marks, so a later makeCurrent restores this layout.
    Slot& slotRef = current();
    slotRef.totalFrames = m_totalFrames;
    slotRef.trackStartFrame = m_trackStartFrame;
    slotRef.trackEndFrame = m_trackEndFrame;
    return true;
}

void modPlayWave::DropTrack(qint32 id)
{
    for (int i = 0; i < SlotCount; ++i) {
        Slot& s = m_slots.at(static_cast<std::size_t>(i));
        if (id != 0 && s.id == id) {
            // If the dropped track is the one shown, its playback is closed before its block goes.
            if (i == m_currentSlot && m_loaded) {
                ClosePlayback();
                m_loaded = false;
            }
            emptySlot(s);
        }
    }
}

bool modPlayWave::validRange(qint32 from, qint32 to, QString* error) const
{
    if (!m_loaded) {
        setError(error, AudioTexts::nothingLoaded());
        return false;
    }
    if (refuseWhileLoading(error)) {
        return false;
    }
    // from equal to to is allowed and means an empty range.
    if (from < 0 || from > to || to > m_totalFrames) {
        setError(error, AudioTexts::badRange(from, to, m_totalFrames));
        return false;
    }
    return true;
}

bool modPlayWave::DeleteRange(qint32 from, qint32 to, QString* error)
{
    if (!validRange(from, to, error)) {
        return false;
    }
    const qint64 align = m_currentFormat.blockAlign;
    char* data = current().block.data();
    const qint64 tailBytes = static_cast<qint64>(m_totalFrames - to) * align;
    if (tailBytes > 0) {
        // The frames after the range move down over it. The block keeps its size; bytes past the
        // new total remain as spare space.
        std::memmove(data + from * align, data + to * align, static_cast<std::size_t>(tailBytes));
    }
    const qint32 length = to - from;
    m_totalFrames -= length;
    // Marks after the range move left by its length, and marks inside it move to `from`. For
    // example, deleting 100–300 moves 1000 to 800 and 200 to 100, and leaves 50 where it is.
    for (qint32* mark : {&m_trackEndFrame, &m_trackStartFrame}) {
        if (to < *mark) {
            *mark -= length;
        } else if (from < *mark) {
            *mark = from;
        }
    }
    // The play start and end follow the same rule. The end also moves when it lies exactly at
    // `from`.
    if (from < m_playStart) {
        m_playStart = to < m_playStart ? m_playStart - length : from;
    }
    if (m_playEnd >= from) {
        m_playEnd = to < m_playEnd ? m_playEnd - length : from;
    }
    return true;
}

bool modPlayWave::SilenceRange(qint32 from, qint32 to, QString* error)
{
    if (!validRange(from, to, error)) {
        return false;
    }
    // Channels plus bits: 17 and 18 are 16-bit audio, silenced with zero bytes; 9 and 10 are 8-bit
    // audio, silenced with 0x80. Any other format is left untouched and still reports success.
    const int kind = m_currentFormat.channels + m_currentFormat.bitsPerSample;
    char fill = 0;
    if (kind == 18 || kind == 17) {
        fill = 0;
    } else if (kind == 10 || kind == 9) {
        fill = static_cast<char>(0x80);
    } else {
        return true;
    }
    // Here the frame `to` is silenced as well, capped at the last frame.
    const qint64 last = qMin<qint64>(to, m_totalFrames - 1);
    if (last < from) {
        return true;
    }
    const qint64 align = m_currentFormat.blockAlign;
    std::memset(
        current().block.data() + from * align, fill, static_cast<std::size_t>((last - from + 1) * align));
    return true;
}

bool modPlayWave::RestoreFrames(qint32 at, const QByteArray& bytes, bool insert, QString* error)
{
    const qint64 align = m_currentFormat.blockAlign;
    if (refuseWhileLoading(error)) {
        return false;
    }
    if (!m_loaded || align == 0 || bytes.size() % align != 0) {
        setError(error, AudioTexts::nothingLoaded());
        return false;
    }
    const qint64 count = bytes.size() / align;
    // An overwrite must fit inside the current frames, and an insert must keep the total within
    // qint32.
    if (at < 0 || at > m_totalFrames || (!insert && at + count > m_totalFrames)
        || (insert && m_totalFrames + count > std::numeric_limits<qint32>::max())) {
        setError(error, AudioTexts::badRange(at, at + count, m_totalFrames));
        return false;
    }
    QByteArray& block = current().block;
    if (insert) {
        const qint64 needed = (m_totalFrames + count) * align;
        // The block grows only when the spare space left behind by deletes is too small.
        if (block.size() < needed) {
            try {
                block.resize(needed);
            } catch (const std::bad_alloc&) {
                setError(error, AudioTexts::outOfMemory());
                return false;
            }
        }
        char* data = block.data();
        // The frames from `at` on move up by `count` to make room for the inserted frames.
        std::memmove(data + (at + count) * align, data + at * align,
            static_cast<std::size_t>((m_totalFrames - at) * align));
        m_totalFrames += static_cast<qint32>(count);
    }
    std::memcpy(block.data() + at * align, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return true;
}

void modPlayWave::RestoreMarks(qint32 totalFrames, qint32 trackStart, qint32 trackEnd)
{
    // The marks are taken as given, without any range check.
    m_totalFrames = totalFrames;
    m_trackStartFrame = trackStart;
    m_trackEndFrame = trackEnd;
}

QByteArray modPlayWave::CopyFrames(qint32 from, qint32 to) const
{
    if (!m_loaded || loading() || from < 0 || from > to || to > m_totalFrames) {
        return {};
    }
    const qint64 align = m_currentFormat.blockAlign;
    // Returns a copy of the range's bytes, or an empty array when nothing is loaded, a load is
    // running, or the range is invalid.
    return current().block.mid(from * align, (to - from) * align);
}

double modPlayWave::ReadMonoSample(qint32 frame) const
{
    return ReadStereoSample(frame).first;
}

std::pair<double, double> modPlayWave::ReadStereoSample(qint32 frame) const
{
    // A frame still being read counts as silence.
    if (!m_loaded || frame < 0 || frame >= m_totalFrames
        || (loading() && frame >= current().summary.rawLimit())) {
        return {0.0, 0.0};
    }
    const bool stereo = m_currentFormat.channels >= 2;
    const qint64 at = static_cast<qint64>(frame) * m_currentFormat.blockAlign;
    // A damaged format may claim more bytes per sample than a frame holds: never read past the block.
    if (at + (stereo ? 2 : 1) * (m_currentFormat.bitsPerSample / 8) > current().block.size()) {
        return {0.0, 0.0};
    }
    const char* p = current().block.constData() + at;
    if (m_currentFormat.bitsPerSample == 16) {
        const double first = qFromLittleEndian<qint16>(p) / 32768.0;
        return {first, stereo ? qFromLittleEndian<qint16>(p + 2) / 32768.0 : first};
    }
    if (m_currentFormat.bitsPerSample == 8) {
        // 8-bit samples are centred on 128, so byte 0 gives -1.0 and byte 255 gives about 0.992.
        const double first = (static_cast<quint8>(p[0]) - 128) / 128.0;
        return {first, stereo ? (static_cast<quint8>(p[1]) - 128) / 128.0 : first};
    }
    return {0.0, 0.0};
}

bool modPlayWave::StartPlayback(QString* error)
{
    if (!m_loaded) {
        setError(error, AudioTexts::nothingLoaded());
        return false;
    }
    if (refuseWhileLoading(error)) {
        return false;
    }
    m_playEnd = qMin(m_playEnd, m_totalFrames);
    // An empty or negative play range returns false without setting any error text.
    if (m_playStart < 0 || m_playStart >= m_playEnd) {
        return false;
    }
    const qint64 align = m_currentFormat.blockAlign;
    // The start is kept in bytes because the output reports its progress in bytes.
    m_playStartBytes = m_playStart * align;
    const QByteArray range = current().block.mid(m_playStartBytes, (m_playEnd - m_playStart) * align);
    // The flag is set only after start succeeds, so a failed start leaves it false.
    m_playing = false;
    if (!m_output->start(m_currentFormat, range, error)) {
        return false;
    }
    m_playing = true;
    return true;
}

void modPlayWave::OnWaveOutDone()
{
    // playbackFinished is emitted once per run; StopPlayback clears the flag, so a later done()
    // emits nothing.
    if (m_playing) {
        m_playing = false;
        emit playbackFinished();
    }
}

qint32 modPlayWave::PlaybackPosition() const
{
    const qint64 played = m_output->processedBytes();
    if (played < 0 || m_currentFormat.blockAlign == 0) {
        // With no output open, the position is reported as the end of the audio.
        return m_totalFrames;
    }
    // For example, a start of 1000 frames at 4 bytes per frame plus 400 bytes played gives (4000 +
    // 400) / 4 = 1100.
    return static_cast<qint32>((m_playStartBytes + played) / m_currentFormat.blockAlign);
}

void modPlayWave::PausePlayback()
{
    // The position reached becomes the start of the next playback.
    m_playStart = PlaybackPosition();
    m_output->stop();
}

void modPlayWave::StopPlayback()
{
    const bool was = m_playing;
    m_playing = false;
    m_output->stop();
    if (was) {
        emit playbackFinished();
    }
}

void modPlayWave::ClosePlayback()
{
    m_output->close();
    m_playing = false;
}

void modPlayWave::ReleaseAudio()
{
    // m_loaded is cleared before the output is closed and every slot is emptied, with each reader
    // cancelled first.
    m_loaded = false;
    ClosePlayback();
    for (Slot& s : m_slots) {
        emptySlot(s);
    }
}
