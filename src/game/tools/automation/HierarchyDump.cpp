/*
 * Turns the loaded scenes and the kept objects' scene into nested records by walking down from
 * each root object. The same visibility test is applied to roots and children, so the filter works
 * at every depth.
 */
#include "game/tools/automation/HierarchyDump.h"

#include "base/TypeName.h"
#include "engine/scene/Scenes.h"

namespace Game::Tools {
namespace {

// Recurses once per level of the tree and reads each component's dynamic type, so a derived
// component shows its own name.
Value Node(const SceneObject& object, bool onlyVisible) {
    Value::List components;
    for (const auto& component : object.Components())
        components.emplace_back(ShortTypeName(typeid(*component)));
    Value::List children;
    for (const auto& child : object.Children()) {
        // Skipping a child skips its whole subtree; nothing visible is lost, as objects below an
        // inactive one are not active in the hierarchy either.
        if (!onlyVisible || child->IsActiveInHierarchy())
            children.push_back(Node(*child, onlyVisible));
    }
    return Value::Record{{"name", object.Name()},
                         {"id", object.InstanceId()},
                         {"active", object.IsActiveInHierarchy()},
                         {"components", std::move(components)},
                         {"children", std::move(children)}};
}

Value SceneNode(const Scene& scene, bool onlyVisible) {
    Value::List objects;
    for (const Handle<SceneObject>& object : scene.RootObjects()) {
        if (!onlyVisible || object->IsActiveInHierarchy())
            objects.push_back(Node(*object, onlyVisible));
    }
    return Value::Record{{"name", scene.Name()}, {"objects", std::move(objects)}};
}

} // namespace

Value HierarchyDump::Write(bool onlyVisible) {
    Value::List scenes;
    for (const Handle<Scene>& scene : Scenes::All())
        scenes.push_back(SceneNode(*scene, onlyVisible));
    scenes.push_back(SceneNode(Scenes::Kept(), onlyVisible));
    return Value::Record{{"scenes", std::move(scenes)}};
}

} // namespace Game::Tools
