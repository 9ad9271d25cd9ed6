/*
 * Loads assets by path and hands out the same one while it lives. Import splits off the fragment,
 * finds the file and an importer for the wanted type, and looks in m_loaded before running the
 * importer. Importers load what they refer to through the same library, so m_importing holds the
 * keys now in progress. Failures end in a log line and an empty handle.
 */
#include "engine/assets/AssetLibrary.h"

#include "base/Log.h"
#include "base/ScopeExit.h"
#include "base/text/Format.h"
#include "engine/assets/Importer.h"

namespace Engine {
namespace {

// Imports recurse through their references.
constexpr std::size_t kDeepestImport = 64;

} // namespace

bool AssetLibrary::Contains(std::string_view path) const {
    return Locate(WithoutFragment(path)).has_value();
}

Handle<Asset> AssetLibrary::Load(std::string_view path, const std::type_info& type) {
    return Import(path, type, std::nullopt);
}

Handle<Asset> AssetLibrary::Import(std::string_view path, const std::type_info& type,
                                   std::optional<std::string> bytes) {
    const std::string_view file = WithoutFragment(path);
    // For "a.png#x" this takes from index 6; without a fragment the start is clamped to the path's
    // length, which gives an empty string.
    const std::string fragment(path.substr(std::min(file.size() + 1, path.size())));
    const std::optional<std::string> located = Locate(file);
    const Importer* importer = located ? Importer::Find(*located, type) : nullptr;
    if (!importer)
        return nullptr;
    const Key key(*located + '#' + fragment, importer);
    // An entry whose asset has been destroyed does not count, and the file is imported again.
    if (const auto found = m_loaded.find(key); found != m_loaded.end() && found->second)
        return found->second;

    try {
        // The set's size is the depth of nested imports, and a failed insertion means that this
        // key is already being imported further up.
        if (m_importing.size() >= kDeepestImport || !m_importing.insert(key).second)
            throw FormatError("its references lead back to it, or on without end");
        // Made after the insertion succeeded, so a refused nested import does not erase the key of
        // the outer one.
        const ScopeExit done([&] { m_importing.erase(key); });
        AssetFile source(*this, *located, fragment, bytes ? std::move(*bytes) : Read(*located));
        const Handle<Asset> asset = importer->import(source);
        if (asset && asset->Name().empty())
            asset->SetName(fragment.empty() ? std::filesystem::path(file).stem().string() : fragment);
        return m_loaded[key] = asset;
    } catch (const std::exception& error) {
        Log::Error(Format("Cannot load {0}: {1}", path, error.what()));
        return nullptr;
    }
}

void AssetLibrary::ReleaseUnused() {
    // A count of 1 is the map's own handle.
    std::erase_if(m_loaded,
                  [](const auto& entry) { return !entry.second || entry.second->HandleCount() == 1; });
}

bool AssetLibrary::Keeps(const Asset& asset) const {
    return std::ranges::any_of(m_loaded, [&](const auto& entry) { return entry.second.Get() == &asset; });
}

std::vector<Handle<Asset>> AssetLibrary::TakeLoaded() {
    std::vector<Handle<Asset>> assets;
    for (auto& [key, asset] : std::exchange(m_loaded, {}))
        assets.push_back(std::move(asset));
    return assets;
}

} // namespace Engine
