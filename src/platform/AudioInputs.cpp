#include "platform/AudioInputs.h"

#include <QMediaDevices>

#include <algorithm>

QAudioFormat AudioInputs::formatForFlag(int flag)
{
    QAudioFormat format;
    format.setChannelCount((flag & 0x555) ? 1 : 2);
    format.setSampleRate((flag & 0xF) ? 11025 : (flag & 0xF0) ? 22050 : 44100);
    format.setSampleFormat((flag & 0x333) ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    return format;
}

int AudioInputs::formatsOf(const QAudioDevice& device)
{
    int formats = 0;
    for (int bit = 0; bit < 12; ++bit) {
        if (device.isFormatSupported(formatForFlag(1 << bit))) {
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
    return QAudioDevice();
}
