/*
 * Opens two bundles and builds one map from lower-case script path to bundle and asset name, which
 * Read then serves. Read finds nothing until Open has filled the map. Close empties the map before
 * it unloads the bundles, because the entries hold handles on them. Read folds case the same way
 * as the index does, so the two agree on a key.
 */
#include "game/script/ScriptBundles.h"

#include "base/Log.h"
#include "base/text/Format.h"
#include "base/text/Strings.h"
#include "engine/assets/Bundle.h"
#include "game/filesystem/DamagedFiles.h"
#include "game/filesystem/ResourcePaths.h"

namespace Game {
namespace {

constexpr char kGameBundle[] = "bundles/b_lua.plinth3d";
constexpr char kTetherBundle[] = "bundles/b_tether.plinth3d";

Handle<Bundle> OpenBundle(const char* name) {
    return Bundle::Open(ResourcePaths::LOCAL_ROOT() + name, ResourcePaths::BUNDLE_OFFSET);
}

// With a root of "data/", the asset "assets/_luabuild/x64/Main.bytes" gets the key
// "data/x64/main.lua".
std::string KeyOf(std::string_view assetName) {
    const std::string script = ReplaceAll(assetName, ".bytes", ".lua");
    return ToLower(ReplaceAll(script, "assets/_luabuild/", ResourcePaths::LOCAL_ROOT()));
}

} // namespace

void ScriptBundles::Open(std::string_view folder) {
    LuaBundle = OpenBundle(kGameBundle);
    if (!LuaBundle)
        throw IoError(Format("the scripts cannot start without {0}", kGameBundle));
    tetherBundle = OpenBundle(kTetherBundle);
    // Indexed before the game's bundle, so its script wins where both give the same key: emplace
    // does not replace an entry.
    if (tetherBundle)
        Index(tetherBundle, folder);
    Index(LuaBundle, folder);
}

void ScriptBundles::Index(const Handle<Bundle>& bundle, std::string_view folder) {
    for (const std::string& name : bundle->AssetNames()) {
        if (name.find(folder) == std::string::npos)
            continue;
        if (!pathAssetMap.emplace(KeyOf(name), AssetBundleInfo{bundle, name}).second)
            Log::Warning(Format("the script {0} is hidden by an earlier one of that name", name));
    }
}

void ScriptBundles::Close() {
    pathAssetMap.clear();
    // Each field is emptied before its bundle is unloaded, so a second Close finds nothing left to
    // unload.
    for (Handle<Bundle>* field : {&tetherBundle, &LuaBundle}) {
        if (const auto bundle = std::exchange(*field, nullptr))
            bundle->Unload(true);
    }
}

std::optional<std::string> ScriptBundles::Read(std::string_view path) const {
    const auto found = pathAssetMap.find(ToLower(path));
    if (found == pathAssetMap.end())
        return std::nullopt;
    try {
        return found->second.ab->Read(found->second.inBundlePath);
    } catch (const Error& error) {
        Log::Error(Format("Load Lua From Bundle Failed:{0}\n{1}", path, error.what()));
        return std::nullopt;
    }
}

void ScriptBundles::ReportMissing() {
    for (const char* bundle : {kGameBundle, kTetherBundle})
        DamagedFiles::Report(ResourcePaths::LOCAL_ROOT() + bundle);
}

} // namespace Game
