/*
 * Compares the screen's safe area with the last one applied, at creation and again each update,
 * and turns a new one into anchors of the owner's rectangle.
 */
#include "game/ui/widgets/layout/SafeAreaShow.h"

#include "base/Log.h"
#include "base/text/Format.h"
#include "engine/host/Screen.h"
#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {
const RegisterType<SafeAreaShow, Behaviour> registered("SafeAreaShow");
}

void SafeAreaShow::OnCreate() {
    Panel = UI::RectTransform::Of(Owner());
    Refresh();
}

void SafeAreaShow::Refresh() {
    const Rect area = Screen::SafeArea();
    if (area != LastSafeArea)
        ApplySafeArea(area);
}

void SafeAreaShow::ApplySafeArea(Rect r) {
    LastSafeArea = r;
    if (!Panel)
        return;
    const float width = static_cast<float>(Screen::Width()), height = static_cast<float>(Screen::Height());
    // Anchors are fractions of the screen: on a height of 2000, an area with y 100 and height 1800
    // gives 0.05 and 0.95.
    Panel->SetAnchorMin({r.x / width, r.y / height});
    Panel->SetAnchorMax({(r.x + r.width) / width, (r.y + r.height) / height});
    Log::Info(Format("New safe area applied to {0}: x={1}, y={2}, w={3}, h={4} on full extents w={5}, h={6}",
                     Name(), r.x, r.y, r.width, r.height, Screen::Width(), Screen::Height()));
}

} // namespace Game
