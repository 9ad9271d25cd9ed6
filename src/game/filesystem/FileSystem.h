#pragma once

#include "game/filesystem/IFileSystem.h"
#include "game/filesystem/ResourcePaths.h"
#include "game/filesystem/index/AssetIndex.h"

namespace Game {

/// The versioned file system over the package and the data folder. Its index is empty until the resource
/// update has built it.
class FileSystem final : public IFileSystem, public ResourcePaths {
public:
    /// The build number of the resources in use.
    static inline std::int64_t currentBuildNo = 0;

    bool BundleExists(const std::string& bundlePath) const override;
    bool AssetExists(const std::string& assetPath) const override;
    std::shared_ptr<AssetFileInfo> TryGetAssetFileInfo(const std::string& assetPath) const override;
    std::shared_ptr<BundleFileInfo> TryGetBundleFileInfo(const std::string& bundlePath) const override;
    /// Logs an error for a bundle that is not indexed.
    BundleFileInfo::List GetBundleDependencies(const std::string& bundlePath) const override;

    AssetIndex& Index() { return m_index; }

private:
    AssetIndex m_index;
};

} // namespace Game
