#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game::Tools {

/// Shows, on a node under a canvas, the locator path and instance id by which the automation driver reaches
/// it. The automation server puts it on every node below each canvas when the key R goes down.
class LocatorPath final : public Behaviour {
public:
    static void Describe(TypeBuilder<LocatorPath>& type);

    /// From the canvas object's name down to this node's, joined by ">".
    std::string locatorPath;
    std::int32_t instanceId = 0;
    /// The object that carries the automation server.
    Handle<SceneObject> tellisManager;

    void RefreshLocatorPath(const std::string& path);
    void CallChildrenToRefresh(const std::string& path);
};

} // namespace Game::Tools
