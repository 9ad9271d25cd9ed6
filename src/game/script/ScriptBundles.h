#pragma once

#include "engine/scene/Handle.h"
#include "game/core/Prelude.h"

#include <optional>
#include <unordered_map>

namespace Engine {
class Bundle;
}

namespace Game {

/// The two script bundles of the data folder. Each script goes by the path that it would have if its bundle
/// were unpacked there, so that search paths look like folders. Main thread only.
class ScriptBundles {
public:
    /// Indexes the scripts whose names hold `folder`, such as "/x64". Throws IoError without the game's
    /// bundle; the binding layer can do without its own.
    void Open(std::string_view folder);
    void Close();

    /// Source text or a precompiled chunk. Case does not matter. A script that cannot be read is logged and
    /// counts as absent.
    std::optional<std::string> Read(std::string_view path) const;

    /// For a script that no search path finds: either bundle may have lost its name.
    static void ReportMissing();

private:
    struct AssetBundleInfo {
        Handle<Bundle> ab;
        std::string inBundlePath;
    };

    void Index(const Handle<Bundle>& bundle, std::string_view folder);

    Handle<Bundle> tetherBundle;
    Handle<Bundle> LuaBundle;
    std::unordered_map<std::string, AssetBundleInfo> pathAssetMap;
};

} // namespace Game
