#pragma once

#include "game/media/audio/AudioLoader.h"

namespace Engine {
class AudioMixerGroup;
class AudioSource;
} // namespace Engine

namespace Game {

/// Plays music or ambience on two sources of one group, and cross-fades from one to the other.
class DoubleAudioPlayer {
public:
    DoubleAudioPlayer(AudioManager& manager, Handle<AudioSource> audioSourceA,
                      Handle<AudioSource> audioSourceB, const Handle<AudioMixerGroup>& group);
    /// Destroys the sources.
    ~DoubleAudioPlayer();

    /// Without a transition time, the clip replaces all that sounds when it arrives.
    void PushAudioQuestAsync(const std::string& audioPath, const AudioCtrlQuest& quest);
    Handle<AudioClip> PushAudioQuest(const std::string& audioPath, const AudioCtrlQuest& quest);

    /// False when a clip that does not loop has just ended.
    bool Tick(float deltaTime);
    /// Both drop a clip that is still loading. A paused player stops at once.
    void FadeOut(float transitionTime);
    void Stop();
    void SetPlayerPaused(bool paused);

    /// Of the last request; empty after a stop, and from the start of a fade-out.
    const std::string& audioPath() const { return m_currAudioPath; }
    float volume_scale() const;

private:
    struct Channel {
        void Silence();
        void Apply(float level, bool paused) const;

        Handle<AudioSource> source;
        float volume = 0;
        float speed = 1;
    };

    void OnClipArrived(const Handle<AudioClip>& clip, const AudioCtrlQuest& quest);
    void PlayAudio(const Handle<AudioClip>& clip, bool looping, float volume, float speed, double time);
    void BeginTransition(float seconds, float fadeInVolume);
    void EndTransition();
    bool IsInTransition() const { return m_transitionTime > m_transitionTimer; }
    void ApplyLevels() const;

    AudioManager& m_manager;
    Channel m_current;
    Channel m_outgoing;
    AudioLoader m_loader;
    std::string m_currAudioPath;

    float m_transitionTime = 0;
    float m_transitionTimer = 0;
    float m_fadeInVolume = 0;
    bool m_fadingOut = false;

    float m_playingTime = 0;
    double m_playingTimer = 0;
    bool m_looping = false;
    bool m_paused = false;
};

} // namespace Game
