/*
 * Lists the sound inputs through Qt Multimedia, each with the capture format flags it supports and
 * whether it is the default. The list is sorted by id so that its order does not depend on the
 * system's listing. find looks an input up by that id.
 */
#include "platform/AudioInputs.h"

#include "platform/AudioFormat.h"

#include <QMediaDevices>

#include <algorithm>

QAudioFormat AudioInputs::qtFormat(const AudioFormat& wanted)
{
    QAudioFormat format;
    format.setChannelCount(wanted.channels);
    format.setSampleRate(int(wanted.sampleRate));
    format.setSampleFormat(wanted.eightBit() ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    return format;
}

int AudioInputs::formatsOf(const QAudioDevice& device)
{
    int formats = 0;
    // Tries each single-bit flag from 1 << 0 to 1 << 11 and ORs in each one the device accepts in
    // its Qt form.
    for (int bit = 0; bit < 12; ++bit) {
        if (device.isFormatSupported(qtFormat(AudioFormat::fromFlag(1 << bit)))) {
            formats |= 1 << bit;
        }
    }
    return formats;
}

std::vector<AudioInputs::Input> AudioInputs::list()
{
    const QAudioDevice defaultInput = QMediaDevices::defaultAudioInput();
    std::vector<Input> inputs;
    for (const QAudioDevice& device : QMediaDevices::audioInputs()) {
        inputs.push_back(
            {device.id(), device.description(), formatsOf(device), device.id() == defaultInput.id()});
    }
    std::sort(inputs.begin(), inputs.end(), [](const Input& a, const Input& b) { return a.id < b.id; });
    return inputs;
}

QAudioDevice AudioInputs::find(const QByteArray& id)
{
    if (id.isEmpty()) {
        return QMediaDevices::defaultAudioInput();
    }
    for (const QAudioDevice& device : QMediaDevices::audioInputs()) {
        if (device.id() == id) {
            return device;
        }
    }
    // An id no longer listed gives a null device, which callers can tell apart from a found one.
    return QAudioDevice();
}
