#pragma once

#include "game/media/audio/AudioLoader.h"

namespace Engine {
class AudioMixerGroup;
class AudioSource;
} // namespace Engine

namespace Game {

/// Plays one sound at a time on its own source. The manager pools these, and gives each use a new id.
class AudioPlayer {
public:
    /// Logs every play.
    static inline bool DebugLog = false;

    AudioPlayer(AudioManager& manager, Handle<AudioSource> audioSource);
    /// Destroys the source.
    ~AudioPlayer();

    /// Plays the clip once it has loaded, from where it would be had it started now.
    void PushAnimQuestAsync(const std::string& audioPath, const AudioCtrlQuest& quest);
    void PushAudioQuest(const std::string& audioPath, const AudioCtrlQuest& quest);
    void PlayAudio(const Handle<AudioClip>& clip, bool looping, float volume, float speed, double time);

    /// False once the sound is over, or could not be loaded.
    bool Tick(float deltaTime);
    void Stop();
    /// Over seconds of play, so sooner at a higher speed. Asked for during loading, it begins with the clip.
    void FadeOut(float transTime);

    void SetPlayerSpeed(float speed);
    void SetPlayerPaused(bool paused);
    void SetAudioMixer(const Handle<AudioMixerGroup>& group);
    std::string groupName() const;
    float volume_scale() const;

    int ID = 0;
    /// Kept by the manager; empty for none.
    std::string soundTag;
    /// Raised once with the id, and then emptied.
    Event<void(int)> OnStop;

private:
    void Push(const std::string& audioPath, const AudioCtrlQuest& quest, bool isAsync);
    void OnClipArrived(const Handle<AudioClip>& clip, const AudioCtrlQuest& quest);
    void ApplySpeed() const;

    AudioManager& m_manager;
    Handle<AudioSource> m_audioSource;
    AudioLoader m_loader;
    std::string m_currAudioPath;

    /// The clip's length, or the fade's while fading; 0 while nothing plays.
    double m_playingTime = 0;
    double m_playingTimer = 0;
    float m_playerSpeed = 1;
    float m_clipSpeed = 1;
    float m_volume = 0;
    float m_fadeOutOnArrival = 0;
    bool m_looping = false;
    bool m_paused = false;
    bool m_fadingOut = false;
};

} // namespace Game
