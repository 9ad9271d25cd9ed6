#pragma once

#include "game/core/Singleton.h"
#include "game/media/audio/AudioNames.h"
#include "game/media/audio/AudioPlayer.h"
#include "game/media/audio/DoubleAudioPlayer.h"

#include <deque>
#include <list>
#include <map>
#include <unordered_map>

namespace Engine {
class AudioMixer;
class Transform;
} // namespace Engine

namespace Game {

/// All game audio: the mixer with its six groups, pooled sound players, music and ambience, and the
/// references on the clips played most recently. Times are seconds. Main thread only.
class AudioManager final : public Singleton<AudioManager> {
public:
    static constexpr char kMixerPath[] = "Assets/InBundle/AudioMixer/CorvidAudioMixer.mixer";
    static constexpr std::size_t BGM_LRU_CAPACITY = 4;
    static constexpr std::size_t ENV_LRU_CAPACITY = 4;
    static constexpr std::size_t SOUND_LRU_CAPACITY = 50;
    static inline bool ENABLE_LRU = true;

    /// Throws when the mixer cannot be loaded.
    AudioManager();
    void Dispose() override;
    void Tick(float deltaTime);

    /// Null when the group is turned down or the path is cooling down. The player serves other sounds later,
    /// so callers keep its ID. `fadeOut` is for the sound that held the tag.
    AudioPlayer* PlaySound(const std::string& resPath, const std::string& groupName,
                           const std::string& soundTag = "", bool looping = false, float volume = 1,
                           float speed = 1, double startTime = 0, float cooldown = 0, float fadeOut = 0);
    AudioPlayer* GetSound(int playerID) const;
    AudioPlayer* GetSound(const std::string& soundTag) const;
    void StopSound(int playerID, float fadeOut = 0);
    void StopSound(const std::string& soundTag, float fadeOut = 0);
    void StopGroupSounds(const std::string& groupName);
    /// Ends the cooldowns too.
    void StopAllSounds();

    /// Music that is playing already goes on, and gives no clip.
    void PlayBGM(const std::string& resPath, float transitionTime, float volume = 1, float speed = 1,
                 double startTime = 0);
    Handle<AudioClip> PlayBGMSync(const std::string& resPath, float transitionTime, float volume = 1,
                                  float speed = 1, double startTime = 0);
    void StopBGM(float transitionTime);
    void PauseBGM() { SetBGMPaused(true); }
    void ResumeBGM() { SetBGMPaused(false); }

    void PlayEnvironmental(const std::string& resPath, float transitionTime, float volume = 1,
                           float speed = 1, double startTime = 0);
    void StopEnvironmental(float transitionTime);

    /// False for a name that is none of the six groups.
    bool SetVolumeScale(const std::string& groupName, float scale);
    /// The group's scale times the master's; 0 for an unknown group.
    float GetVolumeScale(const std::string& groupName) const;
    float GetVolumeScale(const Handle<AudioMixerGroup>& group) const;
    /// What a player multiplies its volume by.
    float SourceScale(const Handle<AudioSource>& source) const;

    void TransitionTo(const std::string& SnapShotName, float timeToReach);
    void TransitionToSnapshots(const std::vector<std::string>& snapShotNames,
                               const std::vector<float>& weights, float timeToReach);
    /// An exposed parameter of the mixer. False when there is none of that name.
    bool GetFloat(const std::string& groupName, float& value) const;
    bool SetFloat(const std::string& groupName, float value);

    Handle<AudioMixer> GetMixer() const { return m_audioMixer; }
    Handle<AudioMixerGroup> GetMixerGroup(const std::string& groupName) const;
    std::vector<Handle<AudioMixerGroup>> AllMixerGroups() const;

    /// For the players: a load has taken a reference on the path, or has failed and holds none.
    void AddResRef(const std::string& resPath);
    void ReduceResRef(const std::string& resPath);

    /// Carries every source.
    Handle<Transform> rootTrans;

private:
    /// The most recently played first.
    using RecentPaths = std::list<std::string>;

    void InitMixer();
    Handle<AudioSource> AddSource() const;

    AudioPlayer& GetIdleSoundPlayer();
    void Recycle(AudioPlayer& player);
    void ClearTag(AudioPlayer& player);

    Handle<AudioClip> StartBGM(const std::string& resPath, AudioCtrlQuest quest, bool isAsync);
    DoubleAudioPlayer& LoopPlayer(std::optional<DoubleAudioPlayer>& player, const std::string& groupName);
    void SetBGMPaused(bool paused);
    bool IsAudible(const std::string& groupName) const;

    void UpdateLRU(RecentPaths& list, std::size_t capacity, const std::string& resPath);
    void ReleaseRes(const std::string& resPath);

    Handle<AudioMixer> m_audioMixer;
    std::map<std::string, Handle<AudioMixerGroup>> m_MixerGroupMap;
    std::unordered_map<Handle<AudioMixerGroup>, float> m_MixerGroupVolumeScaleMap;

    std::optional<DoubleAudioPlayer> m_bgmPlayer;
    std::optional<DoubleAudioPlayer> m_envPlayer;
    bool m_bgmPaused = false;

    static inline int m_AUTO_INC_ID = 0;
    std::deque<std::unique_ptr<AudioPlayer>> m_idleSounds;
    std::vector<std::unique_ptr<AudioPlayer>> m_playingSounds;
    std::unordered_map<std::string, AudioPlayer*> m_soundTagDict;
    std::unordered_map<std::string, float> m_cooldownDict;

    RecentPaths m_bgmLRU;
    RecentPaths m_envLRU;
    RecentPaths m_soundLRU;
    std::unordered_map<std::string, int> m_loadedCounter;
};

} // namespace Game
