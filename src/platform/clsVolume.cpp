/*
 * Reads and sets the default PulseAudio sink's volume through a private, blocking PulseAudio main
 * loop. The constructor connects and reads the sink once. Every later read or write looks up the
 * default sink again, then runs the loop until the server answers, at most two seconds per
 * operation. If connecting or the first lookup fails, the Pulse state is dropped and every later
 * call returns 0 or does nothing.
 */
#include "platform/clsVolume.h"

#include "platform/PlatformTexts.h"

#include <QByteArray>
#include <QElapsedTimer>

#include <pulse/pulseaudio.h>

struct clsVolume::Pulse
{
    pa_mainloop* loop = nullptr;
    pa_context* context = nullptr;
    QByteArray sink;
    pa_cvolume volume{};
    bool found = false;

    ~Pulse()
    {
        if (context) {
            pa_context_disconnect(context);
            pa_context_unref(context);
        }
        if (loop) {
            pa_mainloop_free(loop);
        }
    }

    // One turn of the loop, waiting at most 10 ms for the server.
    void step()
    {
        // The timeout of pa_mainloop_prepare is in microseconds. If prepare or poll fails, nothing
        // is dispatched this turn and the caller's timer still ends the wait.
        if (pa_mainloop_prepare(loop, 10000) >= 0 && pa_mainloop_poll(loop) >= 0) {
            pa_mainloop_dispatch(loop);
        }
    }

    // Runs the loop until the operation is done, at most two seconds: never waits forever on a server.
    bool wait(pa_operation* operation)
    {
        if (!operation) {
            return false;
        }
        QElapsedTimer timer;
        timer.start();
        while (pa_operation_get_state(operation) == PA_OPERATION_RUNNING && timer.elapsed() < 2000) {
            step();
        }
        // An operation still running after two seconds counts as failed. It is unreferenced either
        // way, so no caller keeps it.
        const bool done = pa_operation_get_state(operation) == PA_OPERATION_DONE;
        pa_operation_unref(operation);
        return done;
    }

    bool connect()
    {
        loop = pa_mainloop_new();
        context = pa_context_new(pa_mainloop_get_api(loop), "kanalwerk");
        // PA_CONTEXT_NOAUTOSPAWN starts no server when none runs; the connection fails instead.
        // Loop and context are freed by the destructor even after a partial failure.
        if (!context || pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
            return false;
        }
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 2000) {
            const pa_context_state_t state = pa_context_get_state(context);
            if (state == PA_CONTEXT_READY) {
                return true;
            }
            // A failed or terminated context ends the wait at once instead of running out the two
            // seconds.
            if (!PA_CONTEXT_IS_GOOD(state)) {
                return false;
            }
            step();
        }
        return false;
    }

    bool readSink()
    {
        // Cleared first, so a result from an earlier lookup cannot count as found this time.
        found = false;
        if (!wait(pa_context_get_server_info(
                context,
                [](pa_context*, const pa_server_info* info, void* self) {
                    static_cast<Pulse*>(self)->sink = info && info->default_sink_name
                        ? QByteArray(info->default_sink_name)
                        : QByteArray();
                },
                this))
            || sink.isEmpty()) {
            return false;
        }
        // The sink callback runs once more with eol set at the end of the list; only the real
        // entry stores the volume and sets found.
        return wait(pa_context_get_sink_info_by_name(
                   context, sink.constData(),
                   [](pa_context*, const pa_sink_info* info, int eol, void* self) {
                       if (eol == 0 && info) {
                           static_cast<Pulse*>(self)->volume = info->volume;
                           static_cast<Pulse*>(self)->found = true;
                       }
                   },
                   this))
            && found;
    }
};

clsVolume::clsVolume()
    : m_pulse(std::make_unique<Pulse>())
{
    // After a failure m_min and m_max stay 0, so setWaveVolume clamps every value to 0 before
    // returning.
    if (!m_pulse->connect() || !m_pulse->readSink()) {
        m_pulse.reset();
        m_error = PlatformTexts::noMixer();
        return;
    }
    m_min = PA_VOLUME_MUTED;
    m_max = PA_VOLUME_NORM;
}

clsVolume::~clsVolume() = default;

quint32 clsVolume::WaveVolume() const
{
    if (!m_pulse || !m_pulse->readSink()) {
        return 0;
    }
    // The average over all channels: two channels at 30000 and 40000 give 35000.
    return pa_cvolume_avg(&m_pulse->volume);
}

void clsVolume::setWaveVolume(quint32 volume)
{
    volume = std::clamp(volume, m_min, m_max);
    if (!m_pulse || !m_pulse->readSink()) {
        return;
    }
    pa_cvolume target = m_pulse->volume;
    // Every channel gets the same value, so an uneven left/right setting becomes one level.
    pa_cvolume_set(&target, target.channels, volume);
    // No callback is given; the result only ends the wait, and success or failure is not reported
    // to the caller.
    m_pulse->wait(pa_context_set_sink_volume_by_name(
        m_pulse->context, m_pulse->sink.constData(), &target, nullptr, nullptr));
}
