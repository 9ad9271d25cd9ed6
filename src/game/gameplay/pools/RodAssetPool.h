#pragma once

#include "base/NeverDestroyed.h"
#include "game/gameplay/pools/AssetPathPool.h"

namespace Game {

/// The rod models that scripts have handed back.
class RodAssetPool final : public AssetPathPool {
public:
    RodAssetPool() : AssetPathPool("RodAssetPool", 5) {}

    static RodAssetPool& Instance() { return NeverDestroyed<RodAssetPool>(); }
};

} // namespace Game
