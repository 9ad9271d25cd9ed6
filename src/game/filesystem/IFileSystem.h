#pragma once

#include "engine/scene/routines/Routine.h"
#include "game/filesystem/download/DownloadJob.h"
#include "game/filesystem/index/AssetFileInfo.h"
#include "game/filesystem/update/UpdateError.h"

namespace Game {

/// Knows where the current copy of every resource lies. CFileSystem is the way to it. Main thread only.
class IFileSystem {
public:
    virtual ~IFileSystem() = default;

    /// Finds out what the resource update has to fetch. A failure ends it with one call of the callback,
    /// which may be empty.
    virtual Routine PreUpdate(UpdateErrorCallback errorCallback) = 0;
    /// Carries out a preparation that succeeded, and builds the index. Both callbacks are needed. After a
    /// failure, which ends it with one call of `errorCallback`, the next attempt begins with a new
    /// preparation.
    virtual Routine DoUpdate(UpdateProgressCallback progressCallback, UpdateErrorCallback errorCallback) = 0;
    /// Both are 0 except between a preparation and the end of its update.
    virtual int GetNeedDownloadFileCount() const = 0;
    virtual std::int64_t GetNeedDownloadBytes() const = 0;

    virtual bool BundleExists(const std::string& bundlePath) const = 0;
    virtual bool AssetExists(const std::string& assetPath) const = 0;
    /// Empty for an unknown path.
    virtual std::shared_ptr<AssetFileInfo> TryGetAssetFileInfo(const std::string& assetPath) const = 0;
    virtual std::shared_ptr<BundleFileInfo> TryGetBundleFileInfo(const std::string& bundlePath) const = 0;
    virtual BundleFileInfo::List GetBundleDependencies(const std::string& bundlePath) const = 0;

    /// ContentPacks describes these.
    virtual bool IsDLCReady(const std::string& dlcName) = 0;
    virtual void DownloadDLC(const std::string& dlcName) = 0;
    virtual bool MarkDLC(const std::string& dlcName) = 0;
    virtual void SetCarrierDataNetworkPremitted(bool isPremitted) = 0;
    virtual bool GetCarrierDataNetworkPermitted() = 0;
};

} // namespace Game
