#pragma once

#include "engine/scene/Scenes.h"
#include "engine/scene/routines/Operation.h"

/// Loads scenes from ".plinth" files. A scene is named by its path without the extension, or by the last part
/// of that alone. The open bundles are searched first, then the package and its "Scenes/" folder.
namespace Engine::SceneLoader {

bool Exists(std::string_view name);

/// A scene that is missing or damaged is logged with the reason, changes nothing, and gives an empty handle.
Handle<Scene> Load(std::string_view name, LoadSceneMode mode);

/// The same in the next frame; the operation's result is the scene.
std::shared_ptr<Operation> LoadAsync(std::string name, LoadSceneMode mode);
std::shared_ptr<Operation> UnloadAsync(Handle<Scene> scene);

} // namespace Engine::SceneLoader
