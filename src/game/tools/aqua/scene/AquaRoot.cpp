/*
 * Looks for the scene's two group objects at each update until both are found, and resets the
 * placement of each at that moment.
 */
#include "game/tools/aqua/scene/AquaRoot.h"

#include "engine/scene/types/RegisterType.h"
#include "game/tools/aqua/Consts.h"

namespace Game::Tools::AquaEditor {
namespace {

const RegisterType<AquaRoot, Behaviour> registered("AquaEditor.AquaRoot");

} // namespace

void AquaRoot::OnUpdate() {
    const Transform& root = Owner().GetTransform();
    Pin(root, Consts::Root_Name_Locator, LocatorRoot);
    Pin(root, Consts::Root_Name_Building, BuildingRoot);
}

void AquaRoot::Pin(const Transform& root, const char* name, Handle<Transform>& found) {
    // A child is reset only when it is first found; later updates leave it where it is.
    if (found)
        return;
    for (int index = 0; index < root.ChildCount(); ++index) {
        Transform& child = root.Child(index);
        // Only direct children are compared, and the first one with the name is taken.
        if (child.Owner().Name() == name) {
            found = child;
            child.SetPosition({});
            child.SetEulerAngles({});
            child.SetLocalScale(Vector3::One());
            return;
        }
    }
}

} // namespace Game::Tools::AquaEditor
