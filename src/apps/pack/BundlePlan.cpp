/*
 * Assigns each file under Assets/ to a bundle and works out which bundles need which others. The
 * map from asset paths to bundles is filled completely before references are looked up, because an
 * asset may refer to one that is listed later. Dependencies are first found between these
 * provisional bundles; those that can reach each other are then merged, which leaves a graph
 * without cycles.
 */
#include "apps/pack/BundlePlan.h"

#include "apps/pack/References.h"
#include "apps/pack/SourceFolder.h"
#include "base/io/Files.h"
#include "base/text/Format.h"
#include "base/text/Strings.h"

#include <algorithm>

namespace Pack {
namespace {

using namespace Base;
using Bundles = std::map<std::string, PlannedBundle>;
/// From each asset's path in lower case to its bundle.
using Homes = std::map<std::string, std::string>;

/// The game opens it at start-up, which is what lets shaders be found by name.
constexpr char kShaderBundle[] = "bundles/b_shader.plinth3d";

// Without a pack, Assets/UI/a.png goes to bundles/b_assets_ui.plinth3d and the scene
// Assets/Sea.plinth to bundles/b_assets_sea_plinth.plinth3d. In a pack p1 the first becomes
// bundles/b_assets_ui.p1.plinth3d. A shader in a pack is sorted by its folder like other assets.
std::string BundleNameFor(const std::string& assetPath, const std::string& pack) {
    const std::filesystem::path path = ToLower(assetPath);
    if (pack.empty() && (path.extension() == ".shader" || path.extension() == ".glsl"))
        return kShaderBundle;
    std::string name = path.extension() == ".plinth" ? path : path.parent_path();
    std::ranges::replace_if(
        name, [](unsigned char c) { return !std::isalnum(c); }, '_');
    return "bundles/b_" + name + (pack.empty() ? "" : "." + pack) + ".plinth3d";
}

// Candidates that are no asset drop out here, and letter case does not matter. The result may
// contain the asset's own bundle.
std::set<std::string> ReferredBundles(const ZipEntry& asset, const Homes& homes) {
    std::set<std::string> names;
    for (const std::string& path : PossibleReferences(asset.name, asset.bytes)) {
        if (const auto home = homes.find(ToLower(path)); home != homes.end())
            names.insert(home->second);
    }
    return names;
}

void FindDependencies(BundlePlan& plan, const Homes& homes) {
    for (auto& [name, bundle] : plan.bundles) {
        for (const ZipEntry& asset : bundle.assets) {
            for (const std::string& other : ReferredBundles(asset, homes)) {
                const std::string& pack = plan.bundles.at(other).pack;
                // A bundle may depend on its own pack or on content without a pack. Hence no
                // dependency leads from content without a pack into one, and a circle stays within
                // one pack.
                if (!pack.empty() && pack != bundle.pack)
                    plan.warnings.push_back(Format(
                        "{0} refers into the pack {1}, which is not loaded with it", asset.name, pack));
                else if (other != name)
                    bundle.dependencies.insert(other);
            }
        }
    }
}

void AddReachable(const Bundles& bundles, const std::string& name, std::set<std::string>& reached) {
    // Inserting the name before going on is what ends the recursion in a circle. It also makes
    // each bundle reach itself.
    if (reached.insert(name).second) {
        for (const std::string& dependency : bundles.at(name).dependencies)
            AddReachable(bundles, dependency, reached);
    }
}

/// For each bundle, the one that stands for all the bundles in a circle with it.
std::map<std::string, std::string> FindCircleLeaders(const Bundles& bundles) {
    std::map<std::string, std::set<std::string>> reach;
    for (const auto& [name, bundle] : bundles)
        AddReachable(bundles, name, reach[name]);
    std::map<std::string, std::string> leaders;
    for (const auto& [name, reached] : reach) {
        for (const std::string& other : reached) {
            // Names come in sorted order, so all members of a circle agree on its first: if a and
            // b need each other, a leads both. The shader bundle takes precedence, since the game
            // looks for it by name. A bundle outside any circle leads itself.
            if (reach.at(other).contains(name) && (!leaders.contains(name) || other == kShaderBundle))
                leaders[name] = other;
        }
    }
    return leaders;
}

Bundles MergeCircles(Bundles bundles) {
    const auto leaders = FindCircleLeaders(bundles);
    Bundles merged;
    for (auto& [name, bundle] : bundles) {
        PlannedBundle& whole = merged[leaders.at(name)];
        // The members of a circle share one pack, so it does not matter which of them sets it
        // last.
        whole.pack = bundle.pack;
        std::ranges::move(bundle.assets, std::back_inserter(whole.assets));
        for (const std::string& dependency : bundle.dependencies)
            whole.dependencies.insert(leaders.at(dependency));
        // Links inside the circle now point at the merged bundle itself. If a and b need each
        // other and b needs c, the set is a and c before this line and c after it.
        whole.dependencies.erase(leaders.at(name));
    }
    return merged;
}

} // namespace

BundlePlan PlanBundles(const SourceFolder& source) {
    BundlePlan plan;
    // The shader bundle exists even when the source has no shaders.
    plan.bundles.try_emplace(kShaderBundle);
    Homes homes;
    for (const auto& [name, file] : source.FilesIn("Assets/")) {
        const std::string path = "Assets/" + name;
        const std::string pack = source.PackOf(path);
        PlannedBundle& bundle = plan.bundles[homes[ToLower(path)] = BundleNameFor(path, pack)];
        bundle.pack = pack;
        bundle.assets.push_back({path, ReadFile(file)});
        CheckSyntax(path, bundle.assets.back().bytes);
    }
    FindDependencies(plan, homes);
    plan.bundles = MergeCircles(std::move(plan.bundles));
    return plan;
}

} // namespace Pack
