/*
 * Starts, stops and recycles the game's sounds, music and ambience, and works out how loud they
 * are. A sound borrows a player from the idle pool and gives it back through Recycle, while music
 * and ambience each keep one cross-fading player, made on first use. Tick drives the players and
 * the cooldowns, and the players read their volume back through SourceScale, so a new scale is
 * heard at the next Tick. Played paths enter recency lists, and a path that drops off the end
 * gives back its counted asset references.
 */
#include "game/media/audio/AudioManager.h"

#include "base/Log.h"
#include "base/text/Format.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scenes.h"
#include "game/filesystem/assets/AssetManager.h"

namespace Game {
namespace {

// Compared with the group's scale times the master's: 0.2 and 0.2 give 0.04, so new sounds are
// refused and music skips its cross-fade.
constexpr float kLowestAudibleScale = 0.05f;

// A missing key gives zero or null and, unlike operator[], adds no entry, so const methods can use
// it.
template <class Map>
typename Map::mapped_type ValueOrDefault(const Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    return found == map.end() ? typename Map::mapped_type() : found->second;
}

} // namespace

AudioManager::AudioManager() {
    InitMixer();
    const Handle<SceneObject> root = SceneObject::Create("AudioManager");
    KeepAcrossScenes(*root);
    rootTrans = root->GetTransform();
}

void AudioManager::InitMixer() {
    const auto request = AssetManager::Instance()->LoadAsset<AudioMixer>(kMixerPath);
    if (!request || request->hasError())
        throw Error(request ? request->error() : Format("the mixer {0} is in no bundle", kMixerPath));
    m_audioMixer = request->asset<AudioMixer>();

    using namespace AudioGroupName;
    for (const char* name : {Master, BGM, Effect, Environmental, AudioGroupName::UI, Voice}) {
        const Handle<AudioMixerGroup> group = m_MixerGroupMap[name] = m_audioMixer->FindGroup(name);
        if (!group) {
            AssetManager::Instance()->UnloadAsset(kMixerPath);
            throw FormatError(Format("the mixer {0} has no group {1}", kMixerPath, name));
        }
        m_MixerGroupVolumeScaleMap[group] = 1;
    }
}

void AudioManager::Dispose() {
    // Stopping moves the playing sounds to the idle list, so clearing that list destroys them.
    // Players go before the root that carries their sources, and before the clips they use.
    StopAllSounds();
    m_idleSounds.clear();
    m_bgmPlayer.reset();
    m_envPlayer.reset();
    if (const Handle<Transform> root = std::exchange(rootTrans, nullptr))
        Destroy(root->Owner());
    // The path is copied because ReleaseRes extracts the entry that owns the key and still needs
    // the path afterwards.
    while (!m_loadedCounter.empty())
        ReleaseRes(std::string(m_loadedCounter.begin()->first));
    if (std::exchange(m_audioMixer, nullptr))
        AssetManager::Instance()->UnloadAsset(kMixerPath);
    Singleton::Dispose();
}

void AudioManager::Tick(float deltaTime) {
    if (m_bgmPlayer)
        m_bgmPlayer->Tick(deltaTime);
    if (m_envPlayer)
        m_envPlayer->Tick(deltaTime);
    // A stop handler may stop further sounds, hence the test of the index.
    for (std::size_t i = m_playingSounds.size(); i-- > 0;) {
        if (i >= m_playingSounds.size())
            continue;
        AudioPlayer& player = *m_playingSounds[i];
        player.SetPlayerPaused(deltaTime == 0);
        if (!player.Tick(deltaTime))
            Recycle(player);
    }
    // Expired entries stay, at zero or less, which PlaySound takes as ready. A cooldown of 0.5
    // with Ticks of 0.2 runs 0.3, 0.1, -0.1, so the path is free after the third.
    for (auto& [path, remaining] : m_cooldownDict) {
        if (remaining > 0)
            remaining -= deltaTime;
    }
}

AudioPlayer* AudioManager::PlaySound(const std::string& resPath, const std::string& groupName,
                                     const std::string& soundTag, bool looping, float volume, float speed,
                                     double startTime, float cooldown, float fadeOut) {
    // Tested before StopSound, so a refused request leaves the sound that holds the tag playing.
    if (!IsAudible(groupName) || ValueOrDefault(m_cooldownDict, resPath) > 0)
        return nullptr;
    // Frees the tag for the new sound. Given a fade, the old one plays on untagged beside it.
    StopSound(soundTag, fadeOut);

    AudioPlayer& player = GetIdleSoundPlayer();
    player.soundTag = soundTag;
    if (!soundTag.empty())
        m_soundTagDict[soundTag] = &player;
    player.SetAudioMixer(GetMixerGroup(groupName));
    player.PushAnimQuestAsync(resPath, {looping, volume, speed, startTime});

    m_cooldownDict[resPath] = cooldown;
    UpdateLRU(m_soundLRU, SOUND_LRU_CAPACITY, resPath);
    return &player;
}

AudioPlayer* AudioManager::GetSound(int playerID) const {
    const auto found = std::ranges::find(m_playingSounds, playerID, &AudioPlayer::ID);
    return found == m_playingSounds.end() ? nullptr : found->get();
}

AudioPlayer* AudioManager::GetSound(const std::string& soundTag) const {
    return ValueOrDefault(m_soundTagDict, soundTag);
}

// The tag is freed at once, even for a fade. A fading player stays in the playing list, and can be
// found by its ID, until Tick sees it end and recycles it.
void AudioManager::StopSound(int playerID, float fadeOut) {
    AudioPlayer* player = GetSound(playerID);
    if (!player)
        return;
    ClearTag(*player);
    if (fadeOut > 0)
        return player->FadeOut(fadeOut);
    player->Stop();
    Recycle(*player);
}

void AudioManager::StopSound(const std::string& soundTag, float fadeOut) {
    if (const AudioPlayer* player = GetSound(soundTag))
        StopSound(player->ID, fadeOut);
}

void AudioManager::StopGroupSounds(const std::string& groupName) {
    // The IDs are gathered first because StopSound edits the list being read. One that a stop
    // handler has already ended is simply not found.
    std::vector<int> ids;
    for (const auto& player : m_playingSounds | std::views::reverse) {
        if (player->groupName() == groupName)
            ids.push_back(player->ID);
    }
    for (const int id : ids)
        StopSound(id);
}

void AudioManager::StopAllSounds() {
    while (!m_playingSounds.empty())
        StopSound(m_playingSounds.back()->ID);
    m_cooldownDict.clear();
}

// Moves a player from the front of the idle list to the playing list. Both hold pointers, so the
// address kept in the tag table survives the move and any growth. The new ID makes those of
// earlier uses go stale.
AudioPlayer& AudioManager::GetIdleSoundPlayer() {
    if (m_idleSounds.empty())
        m_idleSounds.push_back(std::make_unique<AudioPlayer>(*this, AddSource()));
    AudioPlayer& player = *m_playingSounds.emplace_back(std::move(m_idleSounds.front()));
    m_idleSounds.pop_front();
    player.ID = ++m_AUTO_INC_ID;
    return player;
}

void AudioManager::Recycle(AudioPlayer& player) {
    const auto found = std::ranges::find(m_playingSounds, &player, &std::unique_ptr<AudioPlayer>::get);
    // A stop handler may have recycled the player already.
    if (found == m_playingSounds.end())
        return;
    ClearTag(player);
    m_idleSounds.push_back(std::move(*found));
    m_playingSounds.erase(found);
}

// The player's own tag must be emptied too: a fading player that kept it would, when recycled
// later, erase the entry of the newer sound that has taken the same tag.
void AudioManager::ClearTag(AudioPlayer& player) {
    m_soundTagDict.erase(player.soundTag);
    player.soundTag.clear();
}

Handle<AudioSource> AudioManager::AddSource() const {
    return rootTrans->Owner().AddComponent<AudioSource>();
}

void AudioManager::PlayBGM(const std::string& resPath, float transitionTime, float volume, float speed,
                           double startTime) {
    StartBGM(resPath, {true, volume, speed, startTime, transitionTime}, true);
}

Handle<AudioClip> AudioManager::PlayBGMSync(const std::string& resPath, float transitionTime, float volume,
                                            float speed, double startTime) {
    return StartBGM(resPath, {true, volume, speed, startTime, transitionTime}, false);
}

Handle<AudioClip> AudioManager::StartBGM(const std::string& resPath, AudioCtrlQuest quest, bool isAsync) {
    DoubleAudioPlayer& player = LoopPlayer(m_bgmPlayer, AudioGroupName::BGM);
    player.SetPlayerPaused(m_bgmPaused);
    // The path is set at the request, so music that is still loading counts as playing already.
    if (resPath == player.audioPath())
        return nullptr;
    // Unlike a sound, inaudible music still starts, so it is there once the volume is raised.
    if (!IsAudible(AudioGroupName::BGM))
        quest.transitionTime = 0;
    Handle<AudioClip> clip;
    if (isAsync)
        player.PushAudioQuestAsync(resPath, quest);
    else
        clip = player.PushAudioQuest(resPath, quest);
    UpdateLRU(m_bgmLRU, BGM_LRU_CAPACITY, resPath);
    return clip;
}

void AudioManager::StopBGM(float transitionTime) {
    if (m_bgmPlayer)
        m_bgmPlayer->FadeOut(transitionTime);
}

void AudioManager::SetBGMPaused(bool paused) {
    m_bgmPaused = paused;
    if (m_bgmPlayer)
        m_bgmPlayer->SetPlayerPaused(paused);
}

void AudioManager::PlayEnvironmental(const std::string& resPath, float transitionTime, float volume,
                                     float speed, double startTime) {
    if (!IsAudible(AudioGroupName::Environmental))
        transitionTime = 0;
    // The path is not compared with the current one, so repeating a request starts the ambience
    // again.
    LoopPlayer(m_envPlayer, AudioGroupName::Environmental)
        .PushAudioQuestAsync(resPath, {true, volume, speed, startTime, transitionTime});
    UpdateLRU(m_envLRU, ENV_LRU_CAPACITY, resPath);
}

void AudioManager::StopEnvironmental(float transitionTime) {
    if (m_envPlayer)
        m_envPlayer->FadeOut(transitionTime);
}

DoubleAudioPlayer& AudioManager::LoopPlayer(std::optional<DoubleAudioPlayer>& player,
                                            const std::string& groupName) {
    // Built in place, because the player hands its own address to its loader.
    return player ? *player : player.emplace(*this, AddSource(), AddSource(), GetMixerGroup(groupName));
}

bool AudioManager::SetVolumeScale(const std::string& groupName, float scale) {
    const Handle<AudioMixerGroup> group = GetMixerGroup(groupName);
    if (!group)
        return false;
    m_MixerGroupVolumeScaleMap[group] = scale;
    return true;
}

float AudioManager::GetVolumeScale(const std::string& groupName) const {
    return GetVolumeScale(GetMixerGroup(groupName));
}

float AudioManager::GetVolumeScale(const Handle<AudioMixerGroup>& group) const {
    const Handle<AudioMixerGroup> master = GetMixerGroup(AudioGroupName::Master);
    const float masterScale = ValueOrDefault(m_MixerGroupVolumeScaleMap, master);
    // The master is not multiplied by itself: with the master at 0.5 and a group at 0.4, the group
    // gives 0.2 and the master 0.5.
    return group == master ? masterScale : ValueOrDefault(m_MixerGroupVolumeScaleMap, group) * masterScale;
}

// The master scale counts twice on purpose: the game's sounds are balanced for it.
float AudioManager::SourceScale(const Handle<AudioSource>& source) const {
    if (!source)
        return 0;
    const float master = GetVolumeScale(AudioGroupName::Master);
    // With the master at 0.5 and a group at 0.4 this is 0.5 * 0.2 = 0.1; without a group it is
    // 0.5.
    return source->outputGroup ? master * GetVolumeScale(source->outputGroup) : master;
}

bool AudioManager::IsAudible(const std::string& groupName) const {
    return GetVolumeScale(groupName) >= kLowestAudibleScale;
}

void AudioManager::TransitionTo(const std::string& SnapShotName, float timeToReach) {
    if (m_audioMixer && !m_audioMixer->HasSnapshot(SnapShotName))
        return Log::Error(Format("Transition Failed,Can Not Find SnapShot,Name:{0}", SnapShotName));
    TransitionToSnapshots({SnapShotName}, {1}, timeToReach);
}

void AudioManager::TransitionToSnapshots(const std::vector<std::string>& snapShotNames,
                                         const std::vector<float>& weights, float timeToReach) {
    if (!m_audioMixer)
        return;
    // The names are checked before the mixer is touched, so one unknown name means no transition
    // at all.
    for (const std::string& name : snapShotNames) {
        if (!m_audioMixer->HasSnapshot(name))
            return Log::Error(Format("Can Not Find SnapShot,Name:{0}", name));
    }
    m_audioMixer->TransitionTo(snapShotNames, weights, timeToReach);
}

bool AudioManager::GetFloat(const std::string& groupName, float& value) const {
    const std::optional<float> found = m_audioMixer ? m_audioMixer->GetFloat(groupName) : std::nullopt;
    value = found.value_or(0);
    return found.has_value();
}

bool AudioManager::SetFloat(const std::string& groupName, float value) {
    return m_audioMixer && m_audioMixer->SetFloat(groupName, value);
}

Handle<AudioMixerGroup> AudioManager::GetMixerGroup(const std::string& groupName) const {
    return ValueOrDefault(m_MixerGroupMap, groupName);
}

std::vector<Handle<AudioMixerGroup>> AudioManager::AllMixerGroups() const {
    return m_audioMixer ? m_audioMixer->Groups() : std::vector<Handle<AudioMixerGroup>>();
}

void AudioManager::AddResRef(const std::string& resPath) {
    ++m_loadedCounter[resPath];
}

// Lowers the count without unloading. An entry may stay at 0, for which ReleaseRes unloads
// nothing; an unknown path is ignored.
void AudioManager::ReduceResRef(const std::string& resPath) {
    if (const auto found = m_loadedCounter.find(resPath); found != m_loadedCounter.end())
        --found->second;
}

void AudioManager::UpdateLRU(RecentPaths& list, std::size_t capacity, const std::string& resPath) {
    if (!ENABLE_LRU)
        return;
    // Removing the old entry first keeps paths unique, so the list is at most one over its
    // capacity. With capacity 4 and D C B A, playing B gives B D C A, and then E pushes out A.
    list.remove(resPath);
    list.push_front(resPath);
    if (list.size() > capacity) {
        // Must come before pop_back, since the path is passed as a reference into the list.
        ReleaseRes(list.back());
        list.pop_back();
    }
}

void AudioManager::ReleaseRes(const std::string& resPath) {
    // Taking the entry out first means a second release finds nothing. A path counted 3 times is
    // unloaded 3 times.
    const auto counted = m_loadedCounter.extract(resPath);
    for (int i = 0; counted && i < counted.mapped(); ++i)
        AssetManager::Instance()->UnloadAsset(resPath);
}

} // namespace Game
