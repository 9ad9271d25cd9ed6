#include "game/core/extensions/Hierarchy.h"

namespace Game {
namespace {

/// The first object that `stopsAt` accepts. The explicit stack makes any depth safe.
template <class Predicate>
SceneObject* Search(SceneObject& root, Predicate stopsAt) {
    std::vector<SceneObject*> stack{&root};
    while (!stack.empty()) {
        SceneObject* object = stack.back();
        stack.pop_back();
        if (stopsAt(*object))
            return object;
        for (const auto& child : object->Children())
            stack.push_back(child.get());
    }
    return nullptr;
}

} // namespace

void SetLayer(SceneObject& obj, int layer) {
    Search(obj, [&](SceneObject& object) {
        object.SetLayer(layer);
        return false;
    });
}

Handle<SceneObject> FindChildExt(SceneObject& root, std::string_view childName) {
    return Search(root, [&](const SceneObject& object) { return object.Name() == childName; });
}

} // namespace Game
