#pragma once

#include "engine/scene/Behaviour.h"

namespace Engine {

class AudioClip;
class AudioMixerGroup;

/// Plays one clip at a time, without a place in the scene. Changes of its fields are heard from the end of
/// the frame. Disabling it, or destroying its clip, stops it.
class AudioSource final : public Behaviour {
public:
    static void Describe(TypeBuilder<AudioSource>& type);

    /// Plays `clip` from that many seconds into it; a looping one wraps around. Nothing without a clip, or
    /// while disabled.
    void Play(double startTime = 0);
    void Stop();
    /// True while paused too.
    bool IsPlaying() const { return static_cast<bool>(m_playing); }

    /// The frame's step.
    static void UpdateAll();
    static void StopAllPlaying(const AudioClip& clip);

    Handle<AudioClip> clip;
    Handle<AudioMixerGroup> outputGroup;
    /// From 0 to 1.
    float volume = 1;
    /// Changes the pitch too; 0 pauses.
    float speed = 1;
    bool loop = false;
    bool playOnEnable = false;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    bool HasEnded();
    void Apply();

    Handle<AudioClip> m_playing;
    /// The device's source; 0 when there is no device or it has no more, and the time is kept here.
    unsigned m_voice = 0;
    double m_silentTime = 0;
    bool m_sounding = false;
};

} // namespace Engine
