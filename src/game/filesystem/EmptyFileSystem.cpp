/*
 * Answers asset queries without an index: existence asks the disk, while a lookup echoes the path
 * in both fields, unchecked.
 */
#include "game/filesystem/EmptyFileSystem.h"

#include "game/filesystem/FileHelper.h"

namespace Game {

bool EmptyFileSystem::AssetExists(const std::string& assetPath) const {
    return FileHelper::FileExists(assetPath);
}

std::shared_ptr<AssetFileInfo> EmptyFileSystem::TryGetAssetFileInfo(const std::string& assetPath) const {
    return std::make_shared<AssetFileInfo>(AssetFileInfo{.path = assetPath, .realPath = assetPath});
}

} // namespace Game
