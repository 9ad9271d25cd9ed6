#pragma once

#include "base/NeverDestroyed.h"
#include "game/gameplay/pools/AssetPathPool.h"

namespace Game {

/// The bait models that scripts have handed back.
class BaitAssetPool final : public AssetPathPool {
public:
    BaitAssetPool() : AssetPathPool("BaitAssetPool", 5) {}

    static BaitAssetPool& Instance() { return NeverDestroyed<BaitAssetPool>(); }
};

} // namespace Game
