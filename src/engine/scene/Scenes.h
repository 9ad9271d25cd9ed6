#pragma once

#include "base/Event.h"
#include "engine/scene/Scene.h"

namespace Engine {

enum class LoadSceneMode { Single, Additive };

/// The loaded scenes. assets/SceneLoader.h brings them in from files. Main thread only.
class Scenes {
public:
    /// In the order of loading.
    static std::vector<Handle<Scene>> All();
    static Handle<Scene> Find(std::string_view name);

    /// The scene that takes new objects. While none is loaded, an empty one is made.
    static Handle<Scene> Active();
    /// False for a scene that is not loaded.
    static bool SetActive(const Handle<Scene>& scene);

    /// Adds a dormant scene and brings its objects to life. Single unloads all others first and makes it
    /// active.
    static Handle<Scene> Add(std::unique_ptr<Scene> scene, LoadSceneMode mode);
    /// Destroys the scene's objects at once. False for a scene that is not loaded.
    static bool Unload(const Handle<Scene>& scene);

    /// Holds what KeepAcrossScenes was called for.
    static Scene& Kept();
    /// A dormant scene for templates, and for copies until they are complete.
    static Scene& Workshop();

    /// Raised after the objects' creation and before their start.
    static Event<void(Handle<Scene>)>& Loaded();
    /// Raised after the objects' destruction; the handle is good until the handlers have returned.
    static Event<void(Handle<Scene>)>& Unloaded();
    /// The previous scene, which may be gone, and the new one.
    static Event<void(Handle<Scene>, Handle<Scene>)>& ActiveChanged();

    /// The final destruction: of every object, the kept ones too.
    static void DestroyAll();
};

/// Lets the object's top-level ancestor, with all below it, outlive its scene.
void KeepAcrossScenes(SceneObject& object);

} // namespace Engine
