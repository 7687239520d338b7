/*
 * Holds the wave editor's view, selection and edit history over the audio object it is given, and
 * converts between frames and twips of the picture. Edits go through the audio object. Before each
 * edit, a snapshot of marks, selection, view and the modified flag is pushed. Undo puts the saved
 * bytes back for delete and silence, then restores that snapshot. After each change to the audio
 * the summary is updated from the first frame touched, so the picture follows the data.
 */
#include "audio/WaveEditState.h"

#include "audio/modPlayWave.h"

#include <algorithm>
#include <cmath>

WaveEditState::WaveEditState(modPlayWave* audio)
    : m_audio(audio)
{
}

qint64 WaveEditState::roundEven(double value)
{
    // Under the default rounding mode nearbyint sends halves to the even neighbour: 2.5 gives 2
    // and 3.5 gives 4.
    return static_cast<qint64>(std::nearbyint(value));
}

QString WaveEditState::FormatFrames(qint64 frames, quint32 rate)
{
    if (rate == 0) {
        return QStringLiteral("00:00.000");
    }
    const double x = static_cast<double>(frames) / rate;
    const double m = std::trunc(x / 60.0);
    // Packs the minutes into the hundreds of one number, so a single rounding carries into minutes
    // and seconds together: 75.25 s gives 1 * 100 + 15.25 = 115.25, thousandths 115250, shown as
    // "01:15.250". For -5.3 s the minutes truncate to 0 and the sign is put back once in front.
    const double number = m * 100.0 + (x - 60.0 * m);
    const qint64 thousandths = roundEven(std::fabs(number) * 1000.0);
    const QString text = QStringLiteral("%1:%2.%3")
                             .arg(thousandths / 100000, 2, 10, QLatin1Char('0'))
                             .arg(thousandths % 100000 / 1000, 2, 10, QLatin1Char('0'))
                             .arg(thousandths % 1000, 3, 10, QLatin1Char('0'));
    // The minus is dropped when rounding leaves zero, so a tiny negative time shows as
    // "00:00.000".
    return number < 0 && thousandths > 0 ? u'-' + text : text;
}

QString WaveEditState::pointerTime(qint64 frames, quint32 rate)
{
    if (rate == 0) {
        return QStringLiteral("0:00");
    }
    // Whole seconds truncate the absolute value: -5.3 s at 44100 Hz shows as "-0:05".
    const qint64 seconds = std::llabs(frames) / rate;
    const QString text = QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
    return frames < 0 ? u'-' + text : text;
}

void WaveEditState::trackLoaded()
{
    ViewStart = 0;
    ViewEnd = m_audio->TotalFrames();
    SelStart = m_audio->TrackStartFrame();
    SelEnd = m_audio->TrackEndFrame();
    EndsViewed = 0;
    Modified = false;
    Paused = false;
    // Undo entries of an earlier track are dropped, since their frame numbers belong to other
    // audio.
    m_undo.clear();
}

const WaveSummary& WaveEditState::summary() const
{
    return m_audio->summary();
}

bool WaveEditState::zoomed() const
{
    return ViewStart > 0 || ViewEnd < m_audio->TotalFrames();
}

void WaveEditState::showView(int button)
{
    const qint64 rate = m_audio->CurrentFormat().sampleRate;
    const qint32 total = m_audio->TotalFrames();
    switch (button) {
    case 0:
        // Ten seconds starting five before the track start, held at the audio's start: at 44100 Hz
        // with the start at frame 100000 the view is 0 to 441000. EndsViewed keeps bit 1 for the
        // start view and bit 2 for the end view.
        ViewStart = static_cast<qint32>(std::max<qint64>(0, m_audio->TrackStartFrame() - 5 * rate));
        ViewEnd = static_cast<qint32>(std::min<qint64>(total, ViewStart + 10 * rate));
        EndsViewed |= 1;
        break;
    case 1:
        ViewEnd = static_cast<qint32>(std::min<qint64>(total, m_audio->TrackEndFrame() + 5 * rate));
        ViewStart = static_cast<qint32>(std::max<qint64>(0, ViewEnd - 10 * rate));
        EndsViewed |= 2;
        break;
    case 2:
        ViewStart = 0;
        ViewEnd = total;
        break;
    case 3:
        // A reversed or empty selection has nothing to show.
        if (SelStart < SelEnd && SelStart >= 0 && SelEnd <= total) {
            ViewStart = SelStart;
            ViewEnd = SelEnd;
        }
        break;
    default:
        break;
    }
}

double WaveEditState::framesPerUnit(double widthTwips) const
{
    return widthTwips > 0 ? (ViewEnd - ViewStart) / widthTwips : 0.0;
}

qint32 WaveEditState::frameAt(double x, double widthTwips) const
{
    // A view from 0 to 30000 over 15000 twips is 2 frames a twip, so x = 7500 gives frame 15000.
    return static_cast<qint32>(roundEven(ViewStart + framesPerUnit(widthTwips) * x));
}

double WaveEditState::xOf(qint64 frame, double widthTwips) const
{
    const double fpu = framesPerUnit(widthTwips);
    return fpu > 0 ? (frame - ViewStart) / fpu : 0.0;
}

WaveEditState::Scroll WaveEditState::scroll() const
{
    Scroll s;
    const qint32 total = m_audio->TotalFrames();
    if (total <= 0) {
        return s;
    }
    // Ten thousand units span the whole audio and the value is the view's centre. With 1000000
    // frames and a view from 0 to 100000, the thumb is 1000 units, the range 500 to 9500, the
    // value 500 and the small step 100.
    const double perFrame = 10000.0 / total;
    const qint64 large = roundEven(perFrame * (ViewEnd - ViewStart));
    s.minimum = static_cast<int>(roundEven(large / 2.0));
    s.maximum = static_cast<int>(roundEven(10000 - large / 2.0));
    s.value = static_cast<int>(
        std::clamp<qint64>(roundEven(perFrame * (ViewEnd + double(ViewStart)) / 2), s.minimum, s.maximum));
    s.largeChange = static_cast<int>(std::max<qint64>(large, 1));
    s.smallChange = static_cast<int>(roundEven(std::max<qint64>(large, 10) / 10.0));
    return s;
}

void WaveEditState::scrollTo(int value)
{
    const qint32 total = m_audio->TotalFrames();
    if (total <= 0) {
        return;
    }
    const double perFrame = 10000.0 / total;
    const qint32 w = ViewEnd - ViewStart;
    const double c = value / perFrame;
    // The view keeps its width. Moving left it stops at frame 0, moving right it stops at the
    // audio's end, and the other edge follows.
    if ((ViewStart + double(ViewEnd)) / 2 > c) {
        ViewStart = static_cast<qint32>(std::max<qint64>(0, roundEven(c - w / 2.0)));
        ViewEnd = ViewStart + w;
    } else {
        ViewEnd = static_cast<qint32>(std::min<qint64>(total, roundEven(c + w / 2.0)));
        ViewStart = ViewEnd - w;
    }
}

void WaveEditState::zoomAround(qint32 frame, double factor)
{
    const qint32 total = m_audio->TotalFrames();
    const qint32 w = ViewEnd - ViewStart;
    if (total <= 0 || w <= 0) {
        return;
    }
    // Never closer than 64 frames across the picture, never wider than the whole audio.
    const qint64 width = std::clamp<qint64>(roundEven(w * factor), std::min<qint32>(64, total), total);
    // t is the frame's fraction across the old view, and the new view puts the frame at the same
    // fraction. A view from 1000 to 2000 with frame 1500 and factor 0.5 becomes 1250 to 1750.
    const double t = std::clamp((frame - ViewStart) / double(w), 0.0, 1.0);
    const qint64 start = std::clamp<qint64>(roundEven(frame - t * width), 0, total - width);
    ViewStart = static_cast<qint32>(start);
    ViewEnd = static_cast<qint32>(start + width);
}

bool WaveEditState::selectionValid() const
{
    return m_audio->Loaded() && 0 <= SelStart && SelStart <= SelEnd && SelEnd <= m_audio->TotalFrames();
}

int WaveEditState::effectiveMask(int mask) const
{
    // A track still being read can be looked at and stepped away from, nothing more.
    if (m_audio->loading()) {
        mask &= ~(CmdPlay | CmdPause | CmdStop | CmdDel | Cmdzero | CmdSave);
    }
    return selectionValid() ? mask : mask & ~(CmdDel | Cmdzero);
}

void WaveEditState::releaseLeft(double x, double widthTwips, bool ctrl)
{
    SelStart = frameAt(x, widthTwips);
    // Keeps SelStart <= SelEnd by pushing the other edge along.
    if (SelEnd < SelStart) {
        SelEnd = SelStart;
    }
    if (ctrl) {
        // Goes through setTrackStart, so the move is clamped and can be undone.
        setTrackStart(SelStart);
    }
}

void WaveEditState::releaseRight(double x, double widthTwips, bool ctrl)
{
    SelEnd = frameAt(x, widthTwips);
    if (SelEnd < SelStart) {
        SelStart = SelEnd;
    }
    if (ctrl) {
        setTrackEnd(SelEnd);
    }
}

void WaveEditState::selectVisibleTrack()
{
    SelStart = std::max(ViewStart, m_audio->TrackStartFrame());
    SelEnd = std::min(ViewEnd, m_audio->TrackEndFrame());
}

bool WaveEditState::setTrackStart(qint32 frame)
{
    // Clamped to 0 through the track end so the marks never cross; an unchanged mark adds no undo
    // entry.
    const qint32 start = std::clamp(frame, 0, m_audio->TrackEndFrame());
    if (start == m_audio->TrackStartFrame()) {
        return false;
    }
    // The snapshot is taken before the mark moves, so undo returns to the old mark.
    push(snapshot(Edit::Kind::Marks));
    m_audio->setTrackStartFrame(start);
    Modified = true;
    return true;
}

bool WaveEditState::setTrackEnd(qint32 frame)
{
    const qint32 end = std::clamp(frame, m_audio->TrackStartFrame(), m_audio->TotalFrames());
    if (end == m_audio->TrackEndFrame()) {
        return false;
    }
    push(snapshot(Edit::Kind::Marks));
    m_audio->setTrackEndFrame(end);
    Modified = true;
    return true;
}

WaveEditState::Edit WaveEditState::snapshot(Edit::Kind kind) const
{
    Edit e;
    e.kind = kind;
    e.totalFrames = m_audio->TotalFrames();
    e.trackStart = m_audio->TrackStartFrame();
    e.trackEnd = m_audio->TrackEndFrame();
    e.selStart = SelStart;
    e.selEnd = SelEnd;
    e.viewStart = ViewStart;
    e.viewEnd = ViewEnd;
    e.modified = Modified;
    return e;
}

void WaveEditState::push(Edit edit)
{
    // Once 32 edits are kept, the oldest one falls off the front.
    if (static_cast<int>(m_undo.size()) >= UndoDepth) {
        m_undo.erase(m_undo.begin());
    }
    m_undo.push_back(std::move(edit));
}

bool WaveEditState::deleteSelection(QString* error)
{
    if (!selectionValid()) {
        return false;
    }
    if (SelStart == SelEnd) {
        // An empty selection counts as success but deletes nothing and adds no undo entry.
        return true;
    }
    Edit e = snapshot(Edit::Kind::Delete);
    e.from = SelStart;
    // The bytes are copied before deleting so undo can put them back. If the delete fails, nothing
    // is pushed.
    e.bytes = m_audio->CopyFrames(SelStart, SelEnd);
    if (!m_audio->DeleteRange(SelStart, SelEnd, error)) {
        return false;
    }
    push(std::move(e));
    Modified = true;
    const qint32 total = m_audio->TotalFrames();
    // When the view overlapped the deleted range and now runs past the shortened audio, it moves
    // left by the overhang and keeps its width where it can. Then both edges are clamped into the
    // audio.
    if (SelStart < ViewEnd && ViewStart < SelEnd && total < ViewEnd) {
        ViewStart = std::max(0, ViewStart + total - ViewEnd);
        ViewEnd = total;
    }
    ViewEnd = std::min(ViewEnd, total);
    ViewStart = std::min(ViewStart, ViewEnd);
    // The selection collapses to the cut point, and the summary is updated from that frame on,
    // since everything after it moved.
    SelEnd = SelStart;
    m_audio->summary().update(m_audio->currentAudio(), total, SelStart);
    return true;
}

bool WaveEditState::silenceSelection(QString* error)
{
    if (!selectionValid()) {
        return false;
    }
    Edit e = snapshot(Edit::Kind::Silence);
    e.from = SelStart;
    // The silence takes the frame at SelEnd too, when there is one.
    e.bytes = m_audio->CopyFrames(SelStart, std::min(SelEnd + 1, m_audio->TotalFrames()));
    if (!m_audio->SilenceRange(SelStart, SelEnd, error)) {
        return false;
    }
    push(std::move(e));
    Modified = true;
    // The summary is updated over the same inclusive range, SelStart through SelEnd.
    m_audio->summary().update(m_audio->currentAudio(), m_audio->TotalFrames(), SelStart, SelEnd + 1);
    return true;
}

bool WaveEditState::undo(QString* error)
{
    if (m_undo.empty()) {
        return false;
    }
    Edit e = std::move(m_undo.back());
    m_undo.pop_back();
    if (e.kind != Edit::Kind::Marks
        && !m_audio->RestoreFrames(e.from, e.bytes, e.kind == Edit::Kind::Delete, error)) {
        return false;
    }
    m_audio->RestoreMarks(e.totalFrames, e.trackStart, e.trackEnd);
    SelStart = e.selStart;
    SelEnd = e.selEnd;
    ViewStart = e.viewStart;
    ViewEnd = e.viewEnd;
    Modified = e.modified;
    if (e.kind == Edit::Kind::Delete) {
        m_audio->summary().update(m_audio->currentAudio(), m_audio->TotalFrames(), e.from);
    } else if (e.kind == Edit::Kind::Silence) {
        // The silenced length comes back from the saved bytes: 4400 bytes at a block align of 4
        // are 1100 frames.
        const qint32 frames = static_cast<qint32>(e.bytes.size() / m_audio->CurrentFormat().blockAlign);
        m_audio->summary().update(m_audio->currentAudio(), m_audio->TotalFrames(), e.from, e.from + frames);
    }
    return true;
}

void WaveEditState::saved()
{
    Modified = false;
    m_undo.clear();
}
