#include "game/render/effects/SfxManager.h"

#include "base/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "game/render/effects/LineSfxPlayer.h"

namespace Game {
namespace {

/// A callback that refers to its own player would keep the player for ever.
void Discard(SfxPlayer& player) {
    player.ReleaseRes();
    player.OnStop.Clear();
    player.OnResReady.Clear();
}

void ReleaseIfBroken(SfxPlayer& player) {
    if (player.IsBroken())
        player.ReleaseRes();
}

void Place(SfxPlayer& player, float TTL, std::string parentBone, std::string targetBone,
           Handle<Transform> parent, Handle<Transform> target, Vector3 position) {
    player.TTL = TTL;
    player.parentBone = std::move(parentBone);
    player.targetBone = std::move(targetBone);
    player.parent = std::move(parent);
    player.target = std::move(target);
    player.SetLocalPosition(position);
}

} // namespace

SfxManager::SfxManager() : rootTrans(Scenes::Kept().CreateObject("SfxManager").GetTransform()) {}

SfxManager::Player SfxManager::PlaySfx(const std::string& resPath, float TTL, std::string parentBone,
                                       std::string targetBone, Handle<Transform> parentTrans,
                                       Handle<Transform> targetTrans, Vector3 vPos, Vector3 vRot,
                                       e_SfxRotationType rotType, e_SfxLinkType linkType,
                                       std::string layerName) {
    Player player = PopSfxFromCache(resPath);
    if (!player)
        player = std::make_shared<SfxPlayer>(NextSfxID(), resPath);

    Place(*player, TTL, std::move(parentBone), std::move(targetBone), parentTrans, targetTrans, vPos);
    if (rotType == e_SfxRotationType::World)
        player->SetWorldEulerAngles(vRot);
    else
        player->SetLocalEulerAngles(vRot);
    player->linkType = linkType;
    player->SetLayerName(std::move(layerName));
    player->SetEnabled(true);
    player->SetSpeed(1);
    GoLive(player, resPath);
    return player;
}

SfxManager::Player SfxManager::PlayLineSfx(const std::string& resPath, float TTL, std::string parentBone,
                                           std::string targetBone, Handle<Transform> parentTrans,
                                           Handle<Transform> targetTrans, Vector3 vPos,
                                           std::string layerName) {
    Player player = PopSfxFromCache(resPath);
    if (!dynamic_cast<LineSfxPlayer*>(player.get())) {
        if (player)
            Discard(*player);
        player = std::make_shared<LineSfxPlayer>(NextSfxID(), resPath);
    }

    Place(*player, TTL, std::move(parentBone), std::move(targetBone), parentTrans, targetTrans, vPos);
    player->SetLayerName(std::move(layerName));
    player->SetEnabled(true);
    GoLive(player, resPath);
    return player;
}

void SfxManager::AttachSfx(int ID, const Handle<Transform>& newParent, bool keepWorldPos, bool keepWorldRot) {
    const Player player = GetSfx(ID);
    if (!player)
        return;
    player->parent = newParent;
    if (newParent && keepWorldPos)
        player->SetWorldPosition(player->worldPosition());
    if (newParent && keepWorldRot)
        player->SetWorldRotation(player->worldRotation());
}

SfxManager::Player SfxManager::GetSfx(int ID) const {
    const auto live = m_sfxMap.find(ID);
    return live == m_sfxMap.end() ? nullptr : live->second.player;
}

void SfxManager::StopSfx(int ID) {
    if (const auto live = m_sfxMap.find(ID); live != m_sfxMap.end())
        Stop({ID, live->second.serial});
}

void SfxManager::StopAllSfx() {
    StopLiveEffects();
    for (const auto& component : std::exchange(m_autoDestroyObjects, {})) {
        if (component)
            Destroy(component->Owner());
    }
}

void SfxManager::ReleaseCache(const std::string& resPath) {
    if (const auto parked = m_sfxCacheDict.extract(resPath)) {
        for (const Player& player : parked.mapped())
            Discard(*player);
    }
    if (ENABLE_LRU)
        m_sfxLRU.remove(resPath);
}

void SfxManager::ReleaseAllCache() {
    for (const auto& [path, parked] : std::exchange(m_sfxCacheDict, {})) {
        for (const Player& player : parked)
            Discard(*player);
    }
}

void SfxManager::Tick(float deltaTime, float timeScale) {
    m_expiredSfxIDLst.clear();
    // A player's tick runs no callbacks, so the map holds still.
    for (const auto& [id, live] : m_sfxMap) {
        if (!live.player->LateTick(deltaTime, timeScale) || live.player->isExpire())
            m_expiredSfxIDLst.push_back({id, live.serial});
    }
    for (Play play : m_expiredSfxIDLst)
        Stop(play);
}

void SfxManager::RegisterAutoDestroyObject(const Handle<Component>& component) {
    const auto vacant = std::ranges::find_if_not(m_autoDestroyObjects, &Handle<Component>::operator bool);
    if (vacant == m_autoDestroyObjects.end())
        m_autoDestroyObjects.push_back(component);
    else
        *vacant = component;
}

void SfxManager::Dispose() {
    StopLiveEffects();
    // What the stop callbacks have played would never be ticked.
    for (const auto& [id, live] : std::exchange(m_sfxMap, {}))
        Discard(*live.player);
    ReleaseAllCache();
    if (const auto root = std::exchange(rootTrans, nullptr))
        Destroy(root->Owner());
    Singleton::Dispose();
}

void SfxManager::GoLive(const Player& player, const std::string& resPath) {
    player->LoadRes();
    // Scripts can write an id.
    while (m_sfxMap.contains(player->ID))
        player->ID = NextSfxID();
    m_sfxMap[player->ID] = {player, ++m_playCount};
    MarkPlayed(resPath);
}

bool SfxManager::IsLive(Play play) const {
    const auto live = m_sfxMap.find(play.id);
    return live != m_sfxMap.end() && live->second.serial == play.serial;
}

void SfxManager::Stop(Play play) {
    if (!IsLive(play))
        return;
    const Player player = GetSfx(play.id);
    player->Stop();
    if (!IsLive(play))
        return;
    // Whatever the callbacks have added was meant for this play, and not for the next.
    player->OnStop.Clear();
    m_sfxMap.erase(play.id);
    PushSfxToCache(player);
}

void SfxManager::StopLiveEffects() {
    std::vector<Play> plays;
    for (const auto& [id, live] : m_sfxMap)
        plays.push_back({id, live.serial});
    for (Play play : plays)
        Stop(play);
}

SfxManager::Player SfxManager::PopSfxFromCache(const std::string& resPath) {
    const auto parked = m_sfxCacheDict.find(resPath);
    if (parked == m_sfxCacheDict.end() || parked->second.empty())
        return nullptr;
    const Player player = std::move(parked->second.front());
    parked->second.pop_front();
    ReleaseIfBroken(*player);
    return player;
}

void SfxManager::PushSfxToCache(const Player& sfxPlayer) {
    if (!Guarded([&] { sfxPlayer->SetEnabled(false); }))
        sfxPlayer->ReleaseRes();
    ReleaseIfBroken(*sfxPlayer);
    sfxPlayer->parent = nullptr;
    sfxPlayer->SetLocalPosition({});
    sfxPlayer->SetLocalRotation({});
    sfxPlayer->timeStamp = static_cast<float>(Time::Real());
    sfxPlayer->lifeTime = 0;
    m_sfxCacheDict[sfxPlayer->resPath].push_back(sfxPlayer);
}

void SfxManager::MarkPlayed(const std::string& resPath) {
    if (!ENABLE_LRU)
        return;
    if (const auto known = std::ranges::find(m_sfxLRU, resPath); known != m_sfxLRU.end())
        m_sfxLRU.splice(m_sfxLRU.begin(), m_sfxLRU, known);
    else
        m_sfxLRU.push_front(resPath);
    if (m_sfxLRU.size() > LRU_CAPACITY)
        ReleaseColdestSfxCache();
}

void SfxManager::ReleaseColdestSfxCache() {
    ReleaseCache(std::string(m_sfxLRU.back()));
}

} // namespace Game
