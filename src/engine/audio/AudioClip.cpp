/*
 * Imports sound files as decoded clips, whose samples are passed to OpenAL when a buffer is first
 * asked for.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/Importer.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"

#include <AL/al.h>

namespace Engine {
namespace {

Handle<Asset> Import(AssetFile& file) {
    return Asset::Create<AudioClip>(DecodeAudio(file.bytes));
}

const RegisterImporter<AudioClip, Asset> importer({".wav", ".ogg", ".mp3", ".flac"}, Import);

} // namespace

float AudioClip::Length() const {
    // Two values make one pair, so 96000 values at a rate of 48000 last one second.
    return static_cast<float>(m_samples.values.size() / 2) / static_cast<float>(m_samples.rate);
}

unsigned AudioClip::Buffer() {
    // Without a device nothing is stored, so a later call tries again.
    if (!m_buffer && AudioDevice::IsAvailable()) {
        alGenBuffers(1, &m_buffer);
        const auto bytes = static_cast<ALsizei>(m_samples.values.size() * sizeof(std::int16_t));
        alBufferData(m_buffer, AL_FORMAT_STEREO16, m_samples.values.data(), bytes, m_samples.rate);
    }
    return m_buffer;
}

void AudioClip::OnDestroy() {
    // The sources must let go first, as OpenAL refuses to delete a buffer that is still attached
    // to one.
    AudioSource::StopAllPlaying(*this);
    if (m_buffer)
        alDeleteBuffers(1, &m_buffer);
}

} // namespace Engine
