/*
 * Answers from the parked effects first, and otherwise loads the prefab and makes a new instance
 * of it.
 */
#include "game/gameplay/pools/SfxAssetPool.h"

#include "base/Log.h"
#include "engine/assets/Template.h"
#include "engine/scene/Scenes.h"
#include "game/filesystem/assets/AssetLease.h"

namespace Game {

Handle<SceneObject> SfxAssetPool::TryGet(const std::string& path) {
    if (const auto parked = AssetPathPool::TryGet(path))
        return parked;
    AssetLease lease = AssetLease::Take<Template>(path, false);
    const auto asset = lease.Get<Template>();
    if (!asset && lease.Request())
        Log::Error("Failed LoadSfx prefab " + path + " : " + lease.Request()->error());
    const Handle<SceneObject> instance = asset ? Instantiate(asset->Root()) : nullptr;
    // Only a living instance needs the asset to stay; without one the lease is not handed over and
    // ends with this call.
    if (instance) {
        KeepAcrossScenes(*instance);
        lease.HandOver();
    }
    return instance;
}

} // namespace Game
