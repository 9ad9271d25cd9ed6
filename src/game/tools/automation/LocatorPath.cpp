#include "game/tools/automation/LocatorPath.h"

#include "engine/scene/types/RegisterType.h"
#include "game/tools/automation/TellisManager.h"

namespace Game::Tools {
namespace {

const RegisterType<LocatorPath, Behaviour> registered("LocatorPath");

} // namespace

void LocatorPath::Describe(TypeBuilder<LocatorPath>& type) {
    type.Field<&LocatorPath::locatorPath>("locatorPath").Field<&LocatorPath::instanceId>("instanceId");
}

void LocatorPath::RefreshLocatorPath(const std::string& path) {
    locatorPath = path.empty() ? Owner().Name() : path + ">" + Owner().Name();
    CallChildrenToRefresh(locatorPath);
}

void LocatorPath::CallChildrenToRefresh(const std::string& path) {
    instanceId = Owner().InstanceId();
    const auto manager = tellisManager ? tellisManager->GetComponent<TellisManager>() : nullptr;
    if (!manager)
        return;
    std::vector<Handle<SceneObject>> children;
    for (const auto& child : Owner().Children())
        children.emplace_back(child.get());
    for (const Handle<SceneObject>& child : children) {
        if (child)
            manager->GetLocatorPathComponent(*child, path);
    }
}

} // namespace Game::Tools
