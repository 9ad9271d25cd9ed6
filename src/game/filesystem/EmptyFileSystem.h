/*
 * Meets the file system interface with fixed answers: both update steps pass one frame, the counts
 * are zero, packs are ready, and just the two asset queries look at their argument.
 */
#pragma once

#include "game/filesystem/IFileSystem.h"

namespace Game {

/// For builds that read their assets straight from files: no update, no bundles, and every path is its own
/// real path.
class EmptyFileSystem final : public IFileSystem {
public:
    // Ends after one frame without calling the callback, so the routine's end is the one sign that
    // the step is over.
    Routine PreUpdate(UpdateErrorCallback) override { co_await NextFrame(); }
    Routine DoUpdate(UpdateProgressCallback, UpdateErrorCallback) override { co_await NextFrame(); }
    int GetNeedDownloadFileCount() const override { return 0; }
    std::int64_t GetNeedDownloadBytes() const override { return 0; }

    bool BundleExists(const std::string&) const override { return false; }
    bool AssetExists(const std::string& assetPath) const override;
    std::shared_ptr<AssetFileInfo> TryGetAssetFileInfo(const std::string& assetPath) const override;
    std::shared_ptr<BundleFileInfo> TryGetBundleFileInfo(const std::string&) const override {
        return nullptr;
    }
    BundleFileInfo::List GetBundleDependencies(const std::string&) const override { return {}; }

    bool IsDLCReady(const std::string&) override { return true; }
    void DownloadDLC(const std::string&) override {}
    bool MarkDLC(const std::string&) override { return false; }
    void SetCarrierDataNetworkPremitted(bool) override {}
    // Stays true even after a call that passes false, since the setter keeps nothing.
    bool GetCarrierDataNetworkPermitted() override { return true; }
};

} // namespace Game
