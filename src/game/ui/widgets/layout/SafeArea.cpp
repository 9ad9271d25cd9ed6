/*
 * Shifts a panel away from the screen edges by the safe area's insets. OnStart stores the panel's
 * position and applies the first shift; OnUpdate repeats it when the orientation has changed.
 * Refresh chooses between the shift and the stored position.
 */
#include "game/ui/widgets/layout/SafeArea.h"

#include "engine/scene/Time.h"
#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {
const RegisterType<SafeArea, Behaviour> registered("SafeArea");
}

void SafeArea::Describe(TypeBuilder<SafeArea>& type) {
    type.Field<&SafeArea::leftAlign>("leftAlign")
        .Field<&SafeArea::rightAlign>("rightAlign")
        .Field<&SafeArea::topAlign>("topAlign")
        .Field<&SafeArea::bottomAlign>("bottomAlign")
        .Field<&SafeArea::limit>("limit");
}

void SafeArea::OnStart() {
    Panel = UI::RectTransform::Of(Owner());
    // Shifts are measured from this position, so repeated refreshes do not add up.
    localPos = Panel->LocalPosition();
    tmp = Screen::GetOrientation();
    Refresh();
}

void SafeArea::OnUpdate() {
    time -= Time::Delta();
    if (time >= 0)
        return;
    time = 1;
    if (Screen::GetOrientation() == tmp)
        return;
    tmp = Screen::GetOrientation();
    Refresh();
}

void SafeArea::Refresh() {
    if (!Panel)
        return;
    // A change of the switch shows only at the next Refresh.
    if (!EnableSafeArea) {
        Panel->SetLocalPosition(localPos);
        return;
    }
    ApplySafeArea(GetSafeArea());
}

void SafeArea::ApplySafeArea(Rect r) {
    LastSafeArea = r;
    if (!Panel)
        return;
    // Ordered left, right, top, bottom, like the arrays below. On a screen 2400 wide, an area with
    // x 100 and width 2200 leaves 100 on the right.
    std::array<float, 4> insets{r.x, static_cast<float>(Screen::Width()) - r.x - r.width,
                                static_cast<float>(Screen::Height()) - r.y - r.height, r.y};
    const std::array<float, 4> caps{limit.x, limit.y, limit.z, limit.w};
    for (std::size_t i = 0; i < insets.size(); ++i) {
        // A cap of 44 cuts an inset of 100 to 44, while -1 leaves it at 100.
        if (caps[i] != -1 && insets[i] > caps[i])
            insets[i] = caps[i];
    }
    std::array<bool, 4> edges{leftAlign, rightAlign, topAlign, bottomAlign};
    // With no switch set, an edge counts when both anchors lie on it. A panel stretched from 0 to
    // 1 on both axes matches none and is not moved.
    if (!(leftAlign || rightAlign || topAlign || bottomAlign)) {
        const Vector2 min = Panel->AnchorMin(), max = Panel->AnchorMax();
        edges = {min.x == 0 && max.x == 0, min.x == 1 && max.x == 1, min.y == 1 && max.y == 1,
                 min.y == 0 && max.y == 0};
    }
    const Vector3 shifts[] = {{insets[0], 0, 0}, {-insets[1], 0, 0}, {0, -insets[2], 0}, {0, insets[3], 0}};
    for (std::size_t i = 0; i < edges.size(); ++i) {
        if (edges[i])
            Panel->SetLocalPosition(Vector3(localPos.x, localPos.y, 0) + shifts[i]);
    }
}

} // namespace Game
