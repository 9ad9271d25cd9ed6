#pragma once

#include "engine/Prelude.h"

#include <vector>

/// Where the sources are mixed to. Main thread only.
namespace Engine::AudioDevice {

constexpr int kMemoryRate = 48000;

/// Opens the sound card on first use. False when there is none, or the program is headless: sources then keep
/// their time silently.
bool IsAvailable();

/// Mixes into memory from now on. Comes before anything has played. Throws StateError.
void OpenInMemory();

/// The next seconds of a device in memory, left and right in turn.
std::vector<float> Mix(double seconds);

} // namespace Engine::AudioDevice
