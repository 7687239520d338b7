#pragma once

#include <QAudioDevice>
#include <QByteArray>
#include <QString>

#include <vector>

struct AudioFormat;

// The system's sound inputs in a stable order (by their ids), with the twelve capture format flags
// each supports (the "wavefmt" flags: rate 11,025/22,050/44,100 Hz × mono/stereo × 8/16 bit).
class AudioInputs
{
public:
    struct Input
    {
        QByteArray id; // stable id, kept under "wavedev"
        QString description;
        int formats = 0; // OR of the supported flags
        bool isDefault = false;
    };

    static std::vector<Input> list();
    // The device with this id, the system's default input for an empty id, a null device when it is gone.
    static QAudioDevice find(const QByteArray& id);
    static int formatsOf(const QAudioDevice& device);
    // The Qt format for a capture format (8-bit as unsigned 8-bit, 16-bit as signed 16-bit).
    static QAudioFormat qtFormat(const AudioFormat& format);
};
