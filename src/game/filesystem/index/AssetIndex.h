#pragma once

#include "game/core/Prelude.h"
#include "game/filesystem/index/AssetFileInfo.h"

#include <unordered_map>

namespace Game {

struct FileVersion;

/// Says where each resource lies, which bundle holds an asset, and what a bundle depends on. Main thread
/// only.
class AssetIndex {
public:
    ~AssetIndex() { Clear(); }

    /// Empty for a path that is not indexed.
    std::shared_ptr<AssetFileInfo> FindAsset(const std::string& assetPath) const;
    std::shared_ptr<BundleFileInfo> FindBundle(const std::string& bundlePath) const;

    void Clear();

    /// Indexes a manifest's entry, as a bundle or as an asset according to its extension.
    std::shared_ptr<AssetFileInfo> AddFile(const FileVersion& version, std::string realPath);

    /// Takes in "asset|bundle", once the files are indexed. The first line for an asset holds, and a
    /// malformed one is logged. False when the line is a sign of a damaged file: it is malformed and not
    /// blank, or names a bundle that is not indexed.
    bool ParseInBundleMapLine(const std::string& line);
    /// The same for "bundle|dependency|dependency...". Bundles that are not indexed are left out.
    bool ParseBundleDependencyLine(const std::string& line);

private:
    std::unordered_map<std::string, std::shared_ptr<BundleFileInfo>> s_bundleInfoMap;
    std::unordered_map<std::string, std::shared_ptr<AssetFileInfo>> s_assetInfoMap;
};

} // namespace Game
