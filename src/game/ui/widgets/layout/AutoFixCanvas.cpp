/*
 * Pins the anchors to the parent's corners and zeroes the offsets, so that the rectangle keeps
 * following the parent's size after this single call.
 */
#include "game/ui/widgets/layout/AutoFixCanvas.h"

#include "engine/canvas/RectTransform.h"
#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {
const RegisterType<AutoFixCanvas, Behaviour> registered("AutoFixCanvas");
}

void AutoFixCanvas::OnStart() {
    UI::RectTransform& rect = UI::RectTransform::Of(Owner());
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetAnchoredPosition({0, 0});
    rect.SetSizeDelta({0, 0});
}

} // namespace Game
