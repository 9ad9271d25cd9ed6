#pragma once

#include "base/NeverDestroyed.h"
#include "game/gameplay/pools/AssetPathPool.h"

namespace Game {

/// The screens' effects that SfxAssetLoader components have handed back.
class SfxAssetPool final : private AssetPathPool {
public:
    SfxAssetPool() : AssetPathPool("SfxAssetPool", 10) {}

    static SfxAssetPool& Instance() { return NeverDestroyed<SfxAssetPool>(); }

    /// The parked instance, or else a new one, loaded at once. Empty, after logging why, if that fails.
    Handle<SceneObject> TryGet(const std::string& path);

    using AssetPathPool::CapacitySize;
    using AssetPathPool::ClearAll;
    using AssetPathPool::ResizePool;
    using AssetPathPool::ShowLog;
    using AssetPathPool::TrySet;
};

} // namespace Game
