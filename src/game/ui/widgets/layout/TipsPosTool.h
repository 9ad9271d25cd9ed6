#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Engine {
class Camera;
}

namespace Engine {
struct EnumName;
}

namespace Game {

/// Places a tooltip beside an item, in the quadrant of the frame that leaves it most room.
class TipsPosTool : public Behaviour {
public:
    enum class Pos { LTop, LDown, RTop, RDown };

    static void Describe(TypeBuilder<TipsPosTool>& type);

    /// A goods size of nothing takes the default; both are scaled.
    void SetTipsPos(const Handle<SceneObject>& goods, float scale = 1, Vector2 goodsSize = {},
                    Vector3 offset = {});
    void SetItemTipsPos(Vector3 offset);
    void CheckGoodsPos();

    Vector2 defaultGoodsSize{332, 410};
    Handle<UI::RectTransform> frameRect;
    Handle<UI::RectTransform> tips;
    Handle<SceneObject> goods;
    /// Found by the object "UICamera_Front" at creation, and kept.
    Handle<Camera> uiCamera;
    Vector2 goodsSize;
    Pos tipsPos = Pos::LTop;
    Vector3 goodsLocalCenter;
    Vector2 tipsSize;

private:
    void OnCreate() override;

    Vector2 ScreenPointOf(Vector3 world) const;
};

std::vector<EnumName> EnumNames(TipsPosTool::Pos);

} // namespace Game
