#pragma once

#include "game/filesystem/IFileSystem.h"

namespace Game {

class FileSystem;

/// The process's one file system; IFileSystem describes the operations. Main thread only.
class CFileSystem {
public:
    /// Relative to the current directory. If it exists, its whole text names the implementation.
    static constexpr char DI_FILE[] = "DI/FileSystem.txt";
    static constexpr char DEFAULT[] = "Framework.FileSys.FileSystem";

    /// Made on first use. Throws FormatError while DI_FILE names no implementation.
    static IFileSystem& GetInstance();
    /// For what only the default implementation offers. Throws CastError under another.
    static FileSystem& GetVersioned();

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
};

} // namespace Game
