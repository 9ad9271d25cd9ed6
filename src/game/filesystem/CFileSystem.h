#pragma once

#include "game/filesystem/IFileSystem.h"

namespace Game {

class FileSystem;

/// The process's one file system; IFileSystem describes the operations. Main thread only.
class CFileSystem {
public:
    /// Relative to the current directory. If it exists, its text names the implementation.
    static constexpr char DI_FILE[] = "DI/FileSystem.txt";
    static constexpr char DEFAULT[] = "Framework.FileSys.FileSystem";

    /// Made on first use. An unknown name in DI_FILE is logged, and gives the default.
    static IFileSystem& GetInstance();
    /// For what only the default implementation offers. Throws CastError under another.
    static FileSystem& GetVersioned();

    static Routine PreUpdate(UpdateErrorCallback errorCallback) {
        return GetInstance().PreUpdate(std::move(errorCallback));
    }
    static Routine DoUpdate(UpdateProgressCallback progressCallback, UpdateErrorCallback errorCallback) {
        return GetInstance().DoUpdate(std::move(progressCallback), std::move(errorCallback));
    }
    static int GetNeedDownloadFileCount() { return GetInstance().GetNeedDownloadFileCount(); }
    static std::int64_t GetNeedDownloadBytes() { return GetInstance().GetNeedDownloadBytes(); }

    static bool BundleExists(const std::string& bundlePath) { return GetInstance().BundleExists(bundlePath); }
    static bool AssetExists(const std::string& assetPath) { return GetInstance().AssetExists(assetPath); }
    static std::shared_ptr<AssetFileInfo> TryGetAssetFileInfo(const std::string& assetPath) {
        return GetInstance().TryGetAssetFileInfo(assetPath);
    }
    static std::shared_ptr<BundleFileInfo> TryGetBundleFileInfo(const std::string& bundlePath) {
        return GetInstance().TryGetBundleFileInfo(bundlePath);
    }
    static BundleFileInfo::List GetBundleDependencies(const std::string& bundlePath) {
        return GetInstance().GetBundleDependencies(bundlePath);
    }

    static bool IsDLCReady(const std::string& dlcName) { return GetInstance().IsDLCReady(dlcName); }
    static void DownloadDLC(const std::string& dlcName) { GetInstance().DownloadDLC(dlcName); }
    static bool MarkDLC(const std::string& dlcName) { return GetInstance().MarkDLC(dlcName); }
    static void SetCarrierDataNetworkPremitted(bool isPremitted) {
        GetInstance().SetCarrierDataNetworkPremitted(isPremitted);
    }
    static bool GetCarrierDataNetworkPermitted() { return GetInstance().GetCarrierDataNetworkPermitted(); }
};

} // namespace Game
