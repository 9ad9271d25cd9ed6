#pragma once

#include "base/io/Zip.h"

#include <map>
#include <set>

namespace Pack {

class SourceFolder;

struct PlannedBundle {
    /// Its content pack, or "".
    std::string pack;
    std::vector<Base::ZipEntry> assets;
    std::set<std::string> dependencies;
};

struct BundlePlan {
    /// By their names in the manifest. The dependencies form no cycle.
    std::map<std::string, PlannedBundle> bundles;
    std::vector<std::string> warnings;
};

/// Sorts the assets into bundles: one for the shaders, one for each scene and one for each folder. Bundles
/// whose assets refer to each other in a circle become one.
BundlePlan PlanBundles(const SourceFolder& source);

} // namespace Pack
