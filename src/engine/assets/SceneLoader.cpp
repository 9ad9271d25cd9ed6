/*
 * Finds a scene file by a full or partial name and builds the scene from it. Locate yields the
 * library and the exact path, Fill parses the file and runs both passes of ObjectReader, and Load
 * hands the finished scene to Scenes. The asynchronous forms wrap the same calls in an Operation.
 */
#include "engine/assets/SceneLoader.h"

#include "base/Log.h"
#include "base/text/Format.h"
#include "base/text/Json.h"
#include "base/text/Strings.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/ObjectReader.h"
#include "engine/assets/Resources.h"

namespace Engine::SceneLoader {
namespace {

constexpr std::string_view kExtension = ".plinth";

struct Location {
    AssetLibrary& library;
    std::string path;
};

std::string FileOf(std::string_view name) {
    return std::string(name).append(name.ends_with(kExtension) ? "" : kExtension);
}

std::optional<Location> Locate(std::string_view name) {
    const std::string file = FileOf(name);
    // The slash put before both strings makes the match start at a whole path part: "Town" finds
    // "maps/town.plinth" but not "maps/oldtown.plinth". Only the request is put in lower case; the
    // bundle's entry is compared as it stands.
    const std::string ending = "/" + ToLower(file);
    for (const Handle<Bundle>& bundle : Bundle::AllOpen()) {
        for (const std::string& entry : bundle->AssetNames()) {
            if (("/" + entry).ends_with(ending))
                return Location{*bundle, entry};
        }
    }
    // In the package the case is kept and just these two places are tried, with no search by
    // ending.
    for (const std::string& path : {file, "Scenes/" + file}) {
        if (Resources::Package().Contains(path))
            return Location{Resources::Package(), path};
    }
    return std::nullopt;
}

void Fill(Scene& scene, const Location& location) {
    AssetFile file(location.library, location.path, "", location.library.Read(location.path));
    // The reader keeps references into this document and to the file, so both are declared before
    // it and outlive it.
    const Value document = ParseJson(file.bytes);
    ObjectReader reader(file);
    for (const Value& record : document.Member("objects").AsList())
        reader.Build(record, scene.CreateObject(record.Member("name").AsString()));
    // This waits until every top-level object is built, so that objects can refer to each other
    // whatever their order in the file.
    reader.SetFields();
}

} // namespace

bool Exists(std::string_view name) {
    return Locate(name).has_value();
}

Handle<Scene> Load(std::string_view name, LoadSceneMode mode) {
    const std::optional<Location> location = Locate(name);
    if (!location) {
        Log::Error(Format("Cannot load the scene {0}: it is in no open bundle and not in the package", name));
        return nullptr;
    }
    // The scene is named by the last part of the request: "Maps/Town" gives "Town". Until
    // Scenes::Add it belongs to this function alone, so a failure in Fill discards the half-built
    // scene and leaves the loaded ones untouched.
    auto scene = std::make_unique<Scene>(std::filesystem::path(FileOf(name)).stem(), Scene::Mode::Dormant);
    try {
        Fill(*scene, *location);
    } catch (const std::exception& error) {
        Log::Error(Format("Cannot load {0}: {1}", location->path, error.what()));
        return nullptr;
    }
    return Scenes::Add(std::move(scene), mode);
}

std::shared_ptr<Operation> LoadAsync(std::string name, LoadSceneMode mode) {
    // The name is captured by value, because the operation may run after the caller's string is
    // gone.
    return Operation::Start({}, [name, mode] { return Load(name, mode); });
}

std::shared_ptr<Operation> UnloadAsync(Handle<Scene> scene) {
    return Operation::Start({}, [scene] {
        Scenes::Unload(scene);
        return nullptr;
    });
}

} // namespace Engine::SceneLoader
