#pragma once

#include "game/core/Singleton.h"
#include "game/render/effects/SfxPlayer.h"

#include <deque>
#include <list>
#include <map>
#include <unordered_map>

namespace Game {

/// Plays visual effects by the asset path of their template. Main thread only.
///
/// A stopped effect's player is parked with its hidden instance, and serves the next play of its path. It
/// keeps its id, so the id of a stopped effect may later name another. Callbacks may play and stop freely.
class SfxManager final : public Singleton<SfxManager> {
public:
    using Player = std::shared_ptr<SfxPlayer>;

    /// Playing one more path than this releases the parked players of the least recently played.
    static constexpr std::size_t LRU_CAPACITY = 50;
    static inline bool ENABLE_LRU = true;

    SfxManager();

    /// `vPos` is relative to the parent and `vRot` is in Euler degrees. The template may still be loading on
    /// return. SfxPlayer describes the rest.
    Player PlaySfx(const std::string& resPath, float TTL, std::string parentBone, std::string targetBone,
                   Handle<Transform> parentTrans, Handle<Transform> targetTrans, Vector3 vPos, Vector3 vRot,
                   e_SfxRotationType rotType, e_SfxLinkType linkType, std::string layerName);
    /// Gives a LineSfxPlayer. A reused one keeps its speed.
    Player PlayLineSfx(const std::string& resPath, float TTL, std::string parentBone, std::string targetBone,
                       Handle<Transform> parentTrans, Handle<Transform> targetTrans, Vector3 vPos,
                       std::string layerName);

    /// These ignore an id that is not live.
    void AttachSfx(int ID, const Handle<Transform>& newParent, bool keepWorldPos, bool keepWorldRot);
    Player GetSfx(int ID) const;
    void StopSfx(int ID);

    /// Also removes all that lingers. Effects that the stop callbacks play go on.
    void StopAllSfx();

    /// Release parked players; live ones are not touched.
    void ReleaseCache(const std::string& resPath);
    void ReleaseAllCache();

    /// Once a frame, after the updates: steps every effect and stops those that have ended.
    void Tick(float deltaTime, float timeScale);

    /// Lets StopAllSfx destroy the component's object.
    void RegisterAutoDestroyObject(const Handle<Component>& component);

    void Dispose() override;

private:
    struct Live {
        Player player;
        std::uint64_t serial;
    };

    /// Names one play, where an id alone could name a later one.
    struct Play {
        int id;
        std::uint64_t serial;
    };

    int NextSfxID() { return ++m_iNextSfxID; }
    void GoLive(const Player& player, const std::string& resPath);
    bool IsLive(Play play) const;
    void Stop(Play play);
    void StopLiveEffects();

    /// The longest-parked player of the path, or none.
    Player PopSfxFromCache(const std::string& resPath);
    void PushSfxToCache(const Player& sfxPlayer);
    void MarkPlayed(const std::string& resPath);
    void ReleaseColdestSfxCache();

    std::map<int, Live> m_sfxMap;
    std::vector<Play> m_expiredSfxIDLst;
    std::unordered_map<std::string, std::deque<Player>> m_sfxCacheDict;
    /// The most recently played path first.
    std::list<std::string> m_sfxLRU;
    std::vector<Handle<Component>> m_autoDestroyObjects;
    Handle<Transform> rootTrans;
    int m_iNextSfxID = 0;
    std::uint64_t m_playCount = 0;
};

} // namespace Game
