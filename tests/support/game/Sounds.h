#pragma once

#include <string>

namespace Testing {

/// A mono WAV file of a sine tone at half of full level.
std::string Tone(int hertz, double seconds);

/// Puts the mixer that AudioManager needs in a bundle. Its snapshot "Battle_Ult" has the music 20 dB lower,
/// and "EffectVolume" is exposed.
void AddMixer();

} // namespace Testing
