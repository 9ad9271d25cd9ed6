#pragma once

#include "game/core/Prelude.h"
#include "game/filesystem/index/AssetFileInfo.h"

namespace Game {

/// Knows where the current copy of every resource lies. CFileSystem is the way to it. Main thread only.
class IFileSystem {
public:
    virtual ~IFileSystem() = default;

    virtual bool BundleExists(const std::string& bundlePath) const = 0;
    virtual bool AssetExists(const std::string& assetPath) const = 0;
    /// Empty for an unknown path.
    virtual std::shared_ptr<AssetFileInfo> TryGetAssetFileInfo(const std::string& assetPath) const = 0;
    virtual std::shared_ptr<BundleFileInfo> TryGetBundleFileInfo(const std::string& bundlePath) const = 0;
    virtual BundleFileInfo::List GetBundleDependencies(const std::string& bundlePath) const = 0;
};

} // namespace Game
