#include "recorder/LiveSplitter.h"

#include "recorder/AudioCapture.h"
#include "recorder/SplitterEngine.h"
#include "recorder/SplitterHost.h"

#include <span>

LiveSplitter::LiveSplitter(AudioCapture* capture, SplitterEngine* engine, SplitterHost* host, QObject* parent)
    : QObject(parent)
    , m_capture(capture)
    , m_engine(engine)
    , m_host(host)
{
    m_timer1.setSingleShot(true);
    m_timer1.setTimerType(Qt::PreciseTimer);
    m_timer2.setSingleShot(true);
    m_timer2.setTimerType(Qt::PreciseTimer);
    connect(&m_timer1, &QTimer::timeout, this, &LiveSplitter::BufferScan);
    connect(&m_timer2, &QTimer::timeout, this, &LiveSplitter::analyse);
    // Queued: the scan never runs inside the sound input's write.
    connect(&m_capture->ring(), &CaptureRing::bufferFilled, this, &LiveSplitter::bufferFilled,
        Qt::QueuedConnection);
}

void LiveSplitter::bufferFilled()
{
    if (m_timer1.isActive()) {
        BufferScan();
    }
}

void LiveSplitter::start()
{
    QString error;
    if (!m_engine->startJournal(&error)) {
        m_host->showError(error);
    }
    m_timer1.start(ScanIntervalMs);
}

void LiveSplitter::finishAnalysis()
{
    // The buffer before is analysed to its end before the next one comes, however late this scan is: a
    // busy machine must not make the detector skip a pause or the naming's block count fall behind.
    m_timer2.stop();
    while (m_engine->analysisScheduled() && m_engine->analyseStep()) { }
}

void LiveSplitter::analyse()
{
    if (m_engine->analyseStep()) {
        m_timer2.start(m_engine->analysisInterval());
    }
}

void LiveSplitter::BufferScan()
{
    m_timer1.stop();
    m_scanning = true;
    QString lostReason;
    const bool lost = m_capture->streamLost(&lostReason);
    if (!m_capture->CaptureActive() && !lost) {
        m_host->setLevelBar(0);
    } else {
        CaptureRing& ring = m_capture->ring();
        int full = 0;
        int lastFree = 0;
        for (int k = 0; k < CaptureRing::BufferCount; ++k) {
            if (ring.done(k)) {
                ++full;
            } else {
                lastFree = k;
            }
        }
        if (full == CaptureRing::BufferCount) {
            // Every buffer full: their audio is lost, and the stream has a gap.
            ++m_overflows;
            m_engine->ringOverflow();
        }
        for (int j = 1; j <= CaptureRing::BufferCount; ++j) {
            const int k = (lastFree + j) % CaptureRing::BufferCount;
            if (!ring.done(k)) {
                continue;
            }
            if (full < CaptureRing::BufferCount) {
                finishAnalysis();
                m_engine->bufferArrived(
                    std::span<const qint16>(ring.words(k), size_t(CaptureRing::BufferBytes / 2)), false);
                if (m_engine->analysisScheduled()) {
                    if (m_host->meterVisible()) {
                        m_timer2.start(1);
                    } else if (m_engine->stopState() != SplitterEngine::StopState::Done) {
                        // Nobody watches the meter: the steps need no spacing, and no wake-up each.
                        finishAnalysis();
                    }
                }
                if (m_engine->stopState() == SplitterEngine::StopState::Done) {
                    break;
                }
            }
            ring.requeue(k);
        }
    }
    // The audio that came before the input went away is in; the run ends now.
    if (lost && m_engine->stopState() != SplitterEngine::StopState::Done) {
        m_engine->captureLost(lostReason);
    }
    m_scanning = false;
    if (m_engine->stopState() == SplitterEngine::StopState::Done) {
        m_timer2.stop();
        m_engine->stopFinished();
        m_capture->StopCapture();
        emit stopped();
        return;
    }
    m_timer1.start(ScanIntervalMs);
}
