#pragma once

#include "base/Event.h"
#include "game/filesystem/IFileSystem.h"
#include "game/filesystem/ResourcePaths.h"
#include "game/filesystem/index/AssetIndex.h"
#include "game/filesystem/packs/ContentPacks.h"

namespace Game {

class ResourceUpdate;

/// The versioned file system over the package and the data folder. Its index is empty until the resource
/// update has built it.
class FileSystem final : public IFileSystem, public ResourcePaths {
public:
    /// Hears of damaged files for as long as it lives (DamagedFiles.h).
    FileSystem();
    ~FileSystem() override;

    /// The build number of the resources in use.
    static inline std::int64_t currentBuildNo = 0;

    Routine PreUpdate(UpdateErrorCallback errorCallback) override;
    /// Throws StateError without a preparation.
    Routine DoUpdate(UpdateProgressCallback progressCallback, UpdateErrorCallback errorCallback) override;
    int GetNeedDownloadFileCount() const override;
    std::int64_t GetNeedDownloadBytes() const override;

    bool BundleExists(const std::string& bundlePath) const override;
    bool AssetExists(const std::string& assetPath) const override;
    std::shared_ptr<AssetFileInfo> TryGetAssetFileInfo(const std::string& assetPath) const override;
    std::shared_ptr<BundleFileInfo> TryGetBundleFileInfo(const std::string& bundlePath) const override;
    /// Logs an error for a bundle that is not indexed.
    BundleFileInfo::List GetBundleDependencies(const std::string& bundlePath) const override;

    bool IsDLCReady(const std::string& dlcName) override { return m_packs.IsDLCReady(dlcName); }
    void DownloadDLC(const std::string& dlcName) override { m_packs.DownloadDLC(dlcName); }
    bool MarkDLC(const std::string& dlcName) override { return m_packs.MarkDLC(dlcName); }
    void SetCarrierDataNetworkPremitted(bool isPremitted) override {
        m_packs.SetCarrierDataNetworkPremitted(isPremitted);
    }
    bool GetCarrierDataNetworkPermitted() override { return m_packs.GetCarrierDataNetworkPermitted(); }

    AssetIndex& Index() { return m_index; }
    ContentPacks& Packs() { return m_packs; }

    /// From 0 to 1, while a preparation's planning takes more than one frame.
    Event<void(float)> onPlanningProgress;
    /// How many files the server last asked to have fetched at once: 0 for no pool, negative for its default.
    int remoteBatchDownloadCount = -1;

private:
    AssetIndex m_index;
    ContentPacks m_packs;
    /// The update that is prepared and has not ended.
    std::shared_ptr<ResourceUpdate> m_update;
};

} // namespace Game
