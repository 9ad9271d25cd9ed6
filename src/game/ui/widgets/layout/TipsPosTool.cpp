/*
 * Converts an item's world position to a point in frameRect's local space, picks the tooltip's
 * quadrant from the signs of that point, and places the tooltip against the item. SetTipsPos runs
 * the whole chain; CheckGoodsPos and SetItemTipsPos work from the centre and sizes it leaves in
 * the fields, so they need an earlier successful call.
 */
#include "game/ui/widgets/layout/TipsPosTool.h"

#include "engine/canvas/Canvas.h"
#include "engine/graphics/components/Camera.h"
#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {

const RegisterType<TipsPosTool, Behaviour> registered("TipsPosTool");

bool IsLeft(TipsPosTool::Pos pos) {
    return pos == TipsPosTool::Pos::LTop || pos == TipsPosTool::Pos::LDown;
}

bool IsTop(TipsPosTool::Pos pos) {
    return pos == TipsPosTool::Pos::LTop || pos == TipsPosTool::Pos::RTop;
}

} // namespace

std::vector<EnumName> EnumNames(TipsPosTool::Pos) {
    using enum TipsPosTool::Pos;
    return {{"LTop", LTop}, {"LDown", LDown}, {"RTop", RTop}, {"RDown", RDown}};
}

void TipsPosTool::Describe(TypeBuilder<TipsPosTool>& type) {
    type.Field<&TipsPosTool::defaultGoodsSize>("defaultGoodsSize")
        .Field<&TipsPosTool::frameRect>("frameRect")
        .Field<&TipsPosTool::tips>("tips")
        .Field<&TipsPosTool::tipsPos>("tipsPos");
}

void TipsPosTool::OnCreate() {
    if (const Handle<SceneObject> camera = SceneObject::Find("UICamera_Front"))
        uiCamera = camera->GetComponent<Camera>();
}

// An item behind the camera projects through its centre; turning the point over puts it on the right side.
Vector2 TipsPosTool::ScreenPointOf(Vector3 world) const {
    if (!uiCamera)
        return world.XY();
    Vector2 point = uiCamera->WorldToScreenPoint(world).XY();
    const Transform& eye = uiCamera->GetTransform();
    const Vector3 forward = eye.Forward().SqrMagnitude() > 0 ? eye.Forward().Normalized() : Vector3();
    // Tells whether a point lies in front of the camera; a zero forward vector makes both tests
    // below false, so the point is not turned over.
    const auto side = [&](Vector3 p) { return Vector3::Dot(forward, p - eye.Position()) > 0; };
    if (side(world) != side(eye.Position() + forward))
        point = -point;
    return point;
}

void TipsPosTool::SetTipsPos(const Handle<SceneObject>& item, float scale, Vector2 size, Vector3 offset) {
    goods = item;
    if (!goods || !frameRect || !tips)
        return;
    // A size shorter than 1e-5 counts as none. The default of 332 by 410 at a scale of 0.5 becomes
    // 166 by 205.
    goodsSize = (size.SqrMagnitude() < 1e-10f ? defaultGoodsSize : size) * scale;
    const Vector2 screen = ScreenPointOf(goods->GetTransform().Position());
    const Handle<UI::Canvas> canvas = frameRect->Owner().GetComponentInParent<UI::Canvas>();
    const std::optional<Vector2> local = canvas ? canvas->ScreenToLocal(*frameRect, screen) : std::nullopt;
    if (!local)
        return;
    goodsLocalCenter = Vector3(local->x, local->y, 0);
    tipsSize = tips->GetRect().Size();
    CheckGoodsPos();
    SetItemTipsPos(offset);
}

void TipsPosTool::CheckGoodsPos() {
    // The tooltip goes to the opposite side on both axes: an item right of and above the frame's
    // origin gets LDown, one left and below gets RTop.
    const bool right = goodsLocalCenter.x > 0, upper = goodsLocalCenter.y >= 0;
    tipsPos = right ? (upper ? Pos::LDown : Pos::LTop) : (upper ? Pos::RDown : Pos::RTop);
}

void TipsPosTool::SetItemTipsPos(Vector3 offset) {
    if (!tips)
        return;
    // Half of each width puts the two side by side. For an item 100 wide at (300, 200) and a
    // tooltip of 200 by 80, across is 150, and LDown gives (150, 160).
    const float across = goodsSize.x / 2 + tipsSize.x / 2;
    const float px = goodsLocalCenter.x + (IsLeft(tipsPos) ? -across : across);
    const float py = goodsLocalCenter.y + (IsTop(tipsPos) ? tipsSize.y / 2 : -tipsSize.y / 2);
    tips->SetLocalPosition({offset.x + px, offset.y + py, offset.z + goodsLocalCenter.z});
}

} // namespace Game
