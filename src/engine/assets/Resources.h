#pragma once

#include "engine/assets/AssetLibrary.h"
#include "engine/scene/routines/Operation.h"

/// The assets of the application package, which are always at hand.
namespace Engine::Resources {

/// The package folder's files, by their whole relative paths.
AssetLibrary& Package();

/// An asset named without its extension: "Config/app_branch" finds "Config/app_branch.txt". Empty when
/// absent.
Handle<Asset> Load(std::string_view name, const std::type_info& type);

template <class T>
Handle<T> Load(std::string_view name) {
    return Load(name, typeid(T)).As<T>();
}

/// Frees the assets of the package and the open bundles that nothing holds.
std::shared_ptr<Operation> UnloadUnusedAssets();

} // namespace Engine::Resources
