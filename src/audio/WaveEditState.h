#pragma once

#include "audio/WaveSummary.h"

#include <QByteArray>
#include <QString>

#include <vector>

class modPlayWave;

// The wave editor's state without any window: view, selection, track marks, button states, the edits
// with their undo, and the waveform summary of the current track. Positions are frames of the loaded audio
// (head margin, track, tail margin); screen positions are twips of the picture (15 twips per pixel).
class WaveEditState
{
public:
    // Button bits of SetButtonStates.
    enum Button
    {
        CmdPlay = 1,
        CmdPause = 2,
        CmdStop = 4,
        Cmdzero = 8,
        Cmdback = 16,
        Cmdforward = 32,
        CmdDel = 64,
        CmdSave = 128
    };
    static constexpr int Idle = 249;
    static constexpr int IdleFirst = 233;
    static constexpr int IdleLast = 217;
    static constexpr int PlayingMask = 7;
    static constexpr int PausedMask = 205;
    static constexpr int Nothing = 0;
    static constexpr int TwipsPerPixel = 15;
    // The selection lines never come closer than this (twips).
    static constexpr int LineGap = 10;
    // Undo keeps at most this many edits of the current track.
    static constexpr int UndoDepth = 32;

    explicit WaveEditState(modPlayWave* audio);

    // The mask after opening or deleting a track.
    static int openMask(bool first, bool last) { return (first ? 9 : 25) + (last ? 0 : 32) + 192; }
    // The idle mask after stepping: back only when there is a track before, forward only when one follows.
    static int stepMask(bool first, bool last)
    {
        return Idle & ~(first ? int(Cmdback) : 0) & ~(last ? int(Cmdforward) : 0);
    }
    // "01:15.250", "-00:05.300": minutes, seconds with three decimals.
    static QString FormatFrames(qint64 frames, quint32 rate);
    // "1:15", "-0:05": minutes and whole seconds, for the pointer.
    static QString pointerTime(qint64 frames, quint32 rate);
    // Rounds halves to even, as the drawing rules ask.
    static qint64 roundEven(double value);

    modPlayWave& audio() const { return *m_audio; }
    // The current track's summary, kept by the audio cache with its slot.
    const WaveSummary& summary() const;

    // A track became current: whole view, selection = the track, no edits.
    void trackLoaded();

    qint32 SelStart = 0;
    qint32 SelEnd = 0;
    qint32 ViewStart = 0;
    qint32 ViewEnd = 0;
    int EndsViewed = 0;
    bool Modified = false;
    bool Paused = false;

    bool zoomed() const;
    // The view of the window's Display(i) buttons: 0 start view, 1 end view, 2 whole, 3 selection.
    void showView(int button);
    // Frames per twip for a picture `widthTwips` wide.
    double framesPerUnit(double widthTwips) const;
    // The frame under x (twips).
    qint32 frameAt(double x, double widthTwips) const;
    // x (twips) of a frame.
    double xOf(qint64 frame, double widthTwips) const;

    // The scroll bar: 0..10000 over the whole audio.
    struct Scroll
    {
        int minimum = 0;
        int maximum = 0;
        int value = 0;
        int largeChange = 1;
        int smallChange = 1;
    };
    Scroll scroll() const;
    void scrollTo(int value);
    // Zooms in (factor < 1) or out around `frame`, which stays at its place in the picture.
    void zoomAround(qint32 frame, double factor);

    // The selection is a range that delete and silence may take.
    bool selectionValid() const;
    // The mask with delete and silence taken out while the selection is reversed or outside the audio.
    int effectiveMask(int mask) const;

    // Mouse releases: x in twips. With ctrl, the track start (left) or end (right) moves there too.
    void releaseLeft(double x, double widthTwips, bool ctrl);
    void releaseRight(double x, double widthTwips, bool ctrl);
    // "|<--->|": the visible part of the track.
    void selectVisibleTrack();
    // Moves a mark to a frame; the marks never cross. True when it changed.
    bool setTrackStart(qint32 frame);
    bool setTrackEnd(qint32 frame);

    bool deleteSelection(QString* error);
    bool silenceSelection(QString* error);
    bool canUndo() const { return !m_undo.empty(); }
    bool undo(QString* error);
    // After a save the files hold the edits: undo starts afresh.
    void saved();

private:
    struct Edit
    {
        enum class Kind
        {
            Delete,
            Silence,
            Marks
        } kind
            = Kind::Marks;
        qint32 from = 0;
        QByteArray bytes;
        qint32 totalFrames = 0;
        qint32 trackStart = 0;
        qint32 trackEnd = 0;
        qint32 selStart = 0;
        qint32 selEnd = 0;
        qint32 viewStart = 0;
        qint32 viewEnd = 0;
        bool modified = false;
    };
    Edit snapshot(Edit::Kind kind) const;
    void push(Edit edit);

    modPlayWave* m_audio;
    std::vector<Edit> m_undo;
};
