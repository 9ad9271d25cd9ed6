#pragma once

#include "base/Log.h"
#include "base/NeverDestroyed.h"
#include "game/gameplay/pools/AssetPathPool.h"

namespace Game {

/// The panels that scripts have handed back. A parked panel stays where and as it is: its script hides it.
class LuaPanelAssetPool final : public AssetPathPool {
public:
    LuaPanelAssetPool() : AssetPathPool("LuaPanelAssetPool", 10) {}

    static LuaPanelAssetPool& Instance() { return NeverDestroyed<LuaPanelAssetPool>(); }

private:
    bool Stow(SceneObject&) override { return true; }
    void BringOut(SceneObject&) override {}
    void ReportDuplicate(const std::string& message) const override { Log::Error(message); }
};

} // namespace Game
