#pragma once

#include <QString>
#include <QVector>

// The encoder presets of the encoding window, in its order, each with the LAME preset it stands for
// (cLameEncoder::Preset), and the bit rate each is encoded with.
namespace EncoderPresets {
struct Entry
{
    int preset;
    QString name;
};
QVector<Entry> all();
// "Standard" is chosen when the window opens.
inline constexpr int DefaultPosition = 3;

// ABR and CBR encode at the rate the user chooses; every other preset gets LAME's configuration default
// of 128 kbit/s (the fixed rate of the CBR presets, the lowest rate of the VBR ones).
bool takesBitRate(int preset);
inline constexpr int DefaultBitRate = 128;
int bitRateFor(int preset, int chosen);
// The bit rates an MPEG-1 Layer III stream can have, in kbit/s.
QVector<int> bitRates();
bool isBitRate(int kbps);
} // namespace EncoderPresets
