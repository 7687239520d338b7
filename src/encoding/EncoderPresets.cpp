/*
 * Lists the presets offered to the user with their texts, and picks the bit rate an encode uses.
 * Only the ABR and CBR presets take the chosen rate, and only when it is one of the listed rates;
 * every other case gets DefaultBitRate.
 */
#include "encoding/EncoderPresets.h"

#include "encoding/EncodingTexts.h"

namespace {
// These match cLameEncoder::Abr and cLameEncoder::Cbr.
constexpr int Abr = 11;
constexpr int Cbr = 12;
} // namespace

QVector<EncoderPresets::Entry> EncoderPresets::all()
{
    using namespace EncodingTexts;
    // Entries appear in display order, not numeric order; -1 is cLameEncoder::NoPreset.
    return {
        {-1, presetDefaults()},
        {3, presetVoice()},
        {4, presetR3mix()},
        {6, presetStandard()},
        {7, presetStandardFast()},
        {8, presetExtreme()},
        {9, presetExtremeFast()},
        {10, presetInsane()},
        {0, presetNormal()},
        {1, presetLow()},
        {13, presetMedium()},
        {14, presetMediumFast()},
        {2, presetHigh()},
        {5, presetVeryHigh()},
        {Abr, presetAbr()},
        {Cbr, presetCbr()},
    };
}

bool EncoderPresets::takesBitRate(int preset)
{
    return preset == Abr || preset == Cbr;
}

int EncoderPresets::bitRateFor(int preset, int chosen)
{
    // bitRateFor(12, 192) gives 192; bitRateFor(12, 100) and bitRateFor(4, 192) give
    // DefaultBitRate.
    return takesBitRate(preset) && isBitRate(chosen) ? chosen : DefaultBitRate;
}

QVector<int> EncoderPresets::bitRates()
{
    return {32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
}

bool EncoderPresets::isBitRate(int kbps)
{
    return bitRates().contains(kbps);
}
