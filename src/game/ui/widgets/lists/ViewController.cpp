/*
 * Looks up the rectangle of the behaviour's own object when no handle to it is held, and otherwise
 * reuses that handle.
 */
#include "game/ui/widgets/lists/ViewController.h"

#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {
const RegisterType<ViewController, Behaviour> registered("ViewController");
}

UI::RectTransform& ViewController::CachedRectTransform() {
    if (!cachedRectTransform)
        cachedRectTransform = UI::RectTransform::Of(Owner());
    return *cachedRectTransform;
}

} // namespace Game
