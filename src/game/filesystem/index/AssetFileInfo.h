#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Game {

struct BundleFileInfo;

/// What the index knows of a resource: either a file of its own, or an asset inside a bundle.
struct AssetFileInfo {
    std::string path;
    /// The file that holds the current copy. Empty, like `md5` and `size`, for an asset inside a bundle.
    std::string realPath;
    std::shared_ptr<BundleFileInfo> belongBundle;
    std::string md5;
    std::int64_t size = 0;
};

struct BundleFileInfo : AssetFileInfo {
    using List = std::vector<std::shared_ptr<BundleFileInfo>>;

    /// The bundles that must be open before this one, in order and with any repeats.
    List dependencies;
};

} // namespace Game
