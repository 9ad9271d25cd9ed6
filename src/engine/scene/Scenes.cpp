/*
 * Keeps the loaded scenes in a list, remembers which one is active, and holds two more scenes
 * outside that list. Adding and unloading raise events and run object callbacks that may load or
 * unload in turn, so the code updates the list first, walks copies of it, and checks its handle
 * again after such calls.
 */
#include "engine/scene/Scenes.h"

#include "base/Log.h"
#include "base/NeverDestroyed.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

struct State {
    std::vector<std::unique_ptr<Scene>> loaded;
    Handle<Scene> active;
    // Neither of these two is in `loaded`, so no search by name, Single load or Unload reaches
    // them.
    Scene kept{"Kept", Scene::Mode::Awake};
    Scene workshop{"Workshop", Scene::Mode::Dormant};
    Event<void(Handle<Scene>)> onLoaded;
    Event<void(Handle<Scene>)> onUnloaded;
    Event<void(Handle<Scene>, Handle<Scene>)> onActiveChanged;
};

State& World() {
    return NeverDestroyed<State>();
}

auto PlaceOf(const Handle<Scene>& scene) {
    return std::ranges::find(World().loaded, scene.Get(), &std::unique_ptr<Scene>::get);
}

} // namespace

std::vector<Handle<Scene>> Scenes::All() {
    std::vector<Handle<Scene>> scenes;
    for (const auto& scene : World().loaded)
        scenes.emplace_back(*scene);
    return scenes;
}

Handle<Scene> Scenes::Find(std::string_view name) {
    const auto found = std::ranges::find(World().loaded, name, &Scene::Name);
    return found == World().loaded.end() ? nullptr : found->get();
}

Handle<Scene> Scenes::Active() {
    State& world = World();
    if (world.loaded.empty())
        world.loaded.push_back(std::make_unique<Scene>("Untitled", Scene::Mode::Awake));
    // The handle can be out of date, since unloading the last scene leaves it as it was. The
    // repair here raises no ActiveChanged.
    if (PlaceOf(world.active) == world.loaded.end())
        world.active = *world.loaded.front();
    return world.active;
}

bool Scenes::SetActive(const Handle<Scene>& scene) {
    if (PlaceOf(scene) == World().loaded.end())
        return false;
    // The new scene is in place before the handlers run, so they already see it as active. Setting
    // the present one again raises nothing.
    if (const Handle<Scene> previous = std::exchange(World().active, scene); previous != scene)
        RaiseGuarded(ActiveChanged(), previous, Handle<Scene>(scene));
    return true;
}

Handle<Scene> Scenes::Add(std::unique_ptr<Scene> scene, LoadSceneMode mode) {
    // Copied before the new scene joins the list, so that Single does not unload it, and because
    // Unload changes the list during the loop.
    const auto others = All();
    const Handle<Scene> added = *World().loaded.emplace_back(std::move(scene));
    const Handle<Scene> previous = World().active;
    const bool activate = mode == LoadSceneMode::Single || others.empty();
    // With A and B loaded and A active, a Single load of C makes C active first. Unloading A then
    // picks no successor, and ActiveChanged is raised once, from A to C, after C has woken.
    if (activate) {
        Time::MarkSceneLoad();
        World().active = added;
        for (const Handle<Scene>& other : others)
            Unload(other);
    }
    // Any of these callbacks may unload the scene again.
    if (added)
        added->Wake();
    if (added && activate)
        RaiseGuarded(ActiveChanged(), previous, added);
    if (added)
        RaiseGuarded(Loaded(), added);
    return added;
}

bool Scenes::Unload(const Handle<Scene>& scene) {
    State& world = World();
    const auto place = PlaceOf(scene);
    if (place == world.loaded.end())
        return false;
    // Out of the list before any callback runs, so a nested Unload of the same scene answers
    // false.
    std::unique_ptr<Scene> unloading = std::move(*place);
    world.loaded.erase(place);
    const Handle<Scene> handle = *unloading;
    if (world.active == handle && !world.loaded.empty())
        SetActive(*world.loaded.front());
    unloading->DestroyObjects();
    RaiseGuarded(Unloaded(), handle);
    // The Unloaded handlers can still reach the scene, and this clears what they may have put into
    // it.
    unloading->DestroyObjects();
    Scene::Bury(std::move(unloading));
    return true;
}

Scene& Scenes::Kept() {
    return World().kept;
}

Scene& Scenes::Workshop() {
    return World().workshop;
}

Event<void(Handle<Scene>)>& Scenes::Loaded() {
    return World().onLoaded;
}

Event<void(Handle<Scene>)>& Scenes::Unloaded() {
    return World().onUnloaded;
}

Event<void(Handle<Scene>, Handle<Scene>)>& Scenes::ActiveChanged() {
    return World().onActiveChanged;
}

void Scenes::DestroyAll() {
    State& world = World();
    // Callbacks during destruction may load scenes or keep more objects, so both are emptied until
    // neither has anything left.
    while (!world.loaded.empty() || !world.kept.RootObjects().empty()) {
        while (!world.loaded.empty())
            Unload(*world.loaded.back());
        world.kept.DestroyObjects();
    }
    world.workshop.DestroyObjects();
}

void KeepAcrossScenes(SceneObject& object) {
    if (SceneObject* parent = object.Parent())
        KeepAcrossScenes(*parent);
    else
        Scenes::Kept().Adopt(object);
}

} // namespace Engine
