#pragma once

#include "engine/assets/Asset.h"
#include "engine/audio/AudioDecoder.h"

namespace Engine {

/// A decoded sound, from a ".wav", ".ogg", ".mp3" or ".flac" file.
class AudioClip final : public Asset {
public:
    explicit AudioClip(StereoSamples samples) : m_samples(std::move(samples)) {}

    /// Seconds.
    float Length() const;

private:
    friend class AudioSource;

    /// The device's copy of the samples, made on first use; 0 without a device.
    unsigned Buffer();
    void OnDestroy() override;

    StereoSamples m_samples;
    unsigned m_buffer = 0;
};

} // namespace Engine
