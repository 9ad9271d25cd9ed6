/*
 * Plays clips through OpenAL sources, and keeps the time itself for a clip that gets none. Play
 * enters the source in a shared list, UpdateAll walks that list in the frame's audio stage to end
 * or refresh the entries, and Stop takes them out. Play only prepares the device's source: the
 * first Apply sets gain and pitch and starts it.
 */
#include "engine/audio/AudioSource.h"

#include "base/NeverDestroyed.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/host/Frame.h"
#include "engine/scene/types/RegisterType.h"

#include <AL/alext.h>

namespace Engine {
namespace {

constexpr float kHighestSpeed = 10;

struct State {
    std::vector<AudioSource*> playing;
};

auto& Playing() {
    return NeverDestroyed<State>().playing;
}

const RegisterType<AudioSource, Behaviour> registered("AudioSource");
const FrameHook hook(FrameStage::Audio, AudioSource::UpdateAll);

} // namespace

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
    type.Field<&AudioSource::clip>("clip")
        .Field<&AudioSource::outputGroup>("outputGroup")
        .Field<&AudioSource::volume>("volume")
        .Field<&AudioSource::speed>("speed")
        .Field<&AudioSource::loop>("loop")
        .Field<&AudioSource::playOnEnable>("playOnEnable");
}

void AudioSource::Play(double startTime) {
    Stop();
    if (!clip || !IsActiveAndEnabled())
        return;
    // A NaN fails the comparison and becomes 0, as a negative start does.
    startTime = startTime > 0 ? startTime : 0;
    m_silentTime = loop ? std::fmod(startTime, clip->Length()) : startTime;
    // Written as a negation so that NaN, which fmod gives for a clip of length 0, is turned away
    // like a start at or past the end.
    if (!(m_silentTime < clip->Length()))
        return;
    m_playing = clip;
    Playing().push_back(this);

    if (const unsigned buffer = clip->Buffer()) {
        alGenSources(1, &m_voice);
        alSourcei(m_voice, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcei(m_voice, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        alSourcef(m_voice, AL_MAX_GAIN, 10);
        alSourcef(m_voice, AL_SEC_OFFSET, static_cast<float>(m_silentTime));
    }
}

void AudioSource::Stop() {
    if (m_voice)
        alDeleteSources(1, &m_voice);
    m_voice = 0;
    m_sounding = false;
    m_playing = nullptr;
    std::erase(Playing(), this);
}

void AudioSource::UpdateAll() {
    // Backwards, because Stop erases the current entry and moves down only those already visited.
    for (std::size_t i = Playing().size(); i-- > 0;) {
        AudioSource& source = *Playing()[i];
        if (source.HasEnded())
            source.Stop();
        else if (source.m_voice)
            source.Apply();
    }
}

void AudioSource::StopAllPlaying(const AudioClip& clip) {
    for (std::size_t i = Playing().size(); i-- > 0;) {
        if (Playing()[i]->m_playing.Get() == &clip)
            Playing()[i]->Stop();
    }
}

void AudioSource::OnEnable() {
    if (playOnEnable)
        Play();
}

bool AudioSource::HasEnded() {
    if (m_voice) {
        ALint state = 0;
        alGetSourcei(m_voice, AL_SOURCE_STATE, &state);
        // A source not yet started is AL_INITIAL and a paused one AL_PAUSED, so neither counts as
        // ended.
        return state == AL_STOPPED;
    }
    if (speed > 0)
        m_silentTime += Time::UnscaledDelta() * speed;
    return !loop && m_silentTime >= m_playing->Length();
}

void AudioSource::Apply() {
    const float level = volume > 0 ? std::min(volume, 1.0f) : 0;
    alSourcef(m_voice, AL_GAIN, outputGroup ? level * outputGroup->Gain() : level);
    alSourcei(m_voice, AL_LOOPING, loop);
    const bool sounding = speed > 0;
    if (sounding)
        alSourcef(m_voice, AL_PITCH, std::min(speed, kHighestSpeed));
    // Calls the device only when the state flips, since alSourcePlay on a source that is already
    // playing starts it over.
    if (std::exchange(m_sounding, sounding) != sounding)
        (sounding ? alSourcePlay : alSourcePause)(m_voice);
}

} // namespace Engine
