/*
 * Builds WAV bytes in memory for audio tests and adds the mixer asset that the audio manager
 * loads.
 */
#include "support/game/Sounds.h"

#include "game/media/audio/AudioManager.h"
#include "support/game/Bundles.h"

#include <numbers>

namespace Testing {
namespace {

// Writes the lowest byte first: 24000 (0x5DC0) in two bytes gives C0 5D. A negative sample wraps
// when it becomes unsigned, which leaves its two's complement bytes, so -2 gives FE FF.
std::string LittleEndian(std::size_t value, int bytes) {
    std::string text;
    for (int i = 0; i < bytes; ++i)
        text += static_cast<char>(value >> 8 * i);
    return text;
}

} // namespace

std::string Tone(int hertz, double seconds) {
    constexpr int rate = 24000;
    std::string samples;
    for (int i = 0; i < seconds * rate; ++i)
        samples += LittleEndian(std::lround(16384 * std::sin(2 * std::numbers::pi * hertz * i / rate)), 2);
    const std::string format = LittleEndian(1, 2) + LittleEndian(1, 2) + LittleEndian(rate, 4) +
                               LittleEndian(2 * rate, 4) + LittleEndian(2, 2) + LittleEndian(16, 2);
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make the 36.
    return "RIFF" + LittleEndian(36 + samples.size(), 4) + "WAVEfmt " + LittleEndian(format.size(), 4) +
           format + "data" + LittleEndian(samples.size(), 4) + samples;
}

void AddMixer() {
    AddAsset(Game::AudioManager::kMixerPath, R"({
        "master": {"name": "Master", "children": [
            {"name": "BGM"}, {"name": "Effect"}, {"name": "Environmental"}, {"name": "UI"}, {"name": "Voice"}]},
        "parameters": {"EffectVolume": "Effect"},
        "snapshots": {"UI_Common": {}, "Battle_Common": {}, "Battle_Ult": {"BGM": -20}}})");
}

} // namespace Testing
