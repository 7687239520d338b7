#pragma once

#include <QObject>
#include <QTimer>

class AudioCapture;
class SplitterEngine;
class SplitterHost;

// Drives the splitter from the capture ring: a full buffer makes the ring scan at once, and Timer1 scans
// besides every ScanIntervalMs (so a lost input is noticed); the scan hands full buffers over.
// Timer2 spaces the analysis steps of the newest buffer for the visible meter; without one they run at
// once. Every buffer is analysed whole: what Timer2 has not done when the next buffer comes (a late scan,
// several buffers at once) is done then.
class LiveSplitter : public QObject
{
    Q_OBJECT

public:
    // Wake-ups cost CPU for the whole recording; the ring's signal brings every full buffer sooner.
    static constexpr int ScanIntervalMs = 500;

    LiveSplitter(
        AudioCapture* capture, SplitterEngine* engine, SplitterHost* host, QObject* parent = nullptr);

    void start();
    bool running() const { return m_timer1.isActive() || m_scanning; }
    int overflows() const { return m_overflows; }

    // One ring scan (the Timer1 handler).
    void BufferScan();

signals:
    // Capture stopped after a stop request, or because the sound input went away.
    void stopped();

private:
    void analyse();
    void bufferFilled();
    void finishAnalysis();

    AudioCapture* m_capture;
    SplitterEngine* m_engine;
    SplitterHost* m_host;
    QTimer m_timer1;
    QTimer m_timer2;
    bool m_scanning = false;
    int m_overflows = 0;
};
