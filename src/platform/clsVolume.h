#pragma once

#include <QString>

#include <memory>

// The speakers volume: the default PulseAudio sink's volume, in PulseAudio's normal range
// (MinWaveVolume muted, MaxWaveVolume 100 %). Without a server, reading gives 0 and writing does nothing.
class clsVolume
{
public:
    clsVolume();
    ~clsVolume();
    clsVolume(const clsVolume&) = delete;
    clsVolume& operator=(const clsVolume&) = delete;

    // Empty when the mixer was found, else "No mixer found!" (for the window's message box).
    QString error() const { return m_error; }

    quint32 WaveVolume() const;
    void setWaveVolume(quint32 volume);
    quint32 MinWaveVolume() const { return m_min; }
    quint32 MaxWaveVolume() const { return m_max; }

private:
    struct Pulse;
    std::unique_ptr<Pulse> m_pulse;
    QString m_error;
    quint32 m_min = 0;
    quint32 m_max = 0;
};
