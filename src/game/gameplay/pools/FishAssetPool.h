#pragma once

#include "base/NeverDestroyed.h"
#include "game/gameplay/pools/AssetPathPool.h"

namespace Game {

/// The fish models that scripts have handed back.
class FishAssetPool final : public AssetPathPool {
public:
    FishAssetPool() : AssetPathPool("FishAssetPool", 10) {}

    static FishAssetPool& Instance() { return NeverDestroyed<FishAssetPool>(); }
};

} // namespace Game
