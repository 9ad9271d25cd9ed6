#pragma once

#include "engine/canvas/layout/LayoutBehaviour.h"
#include "engine/canvas/scroll/ScrollView.h"
#include "game/core/Prelude.h"

namespace Engine {
struct EnumName;
}

namespace Game {

class ScrollRectLooperView;

enum class ScrollDirection { UpToDown, DownToUp, LeftToRight, RightToLeft };
enum class ScrollType { Horzontal, Vertical };

std::vector<EnumName> EnumNames(ScrollDirection);
std::vector<EnumName> EnumNames(ScrollType);

/// Builds a fixed pool of copies of a row, as many as fill the viewport and two rows more, and places them in
/// a grid. It neither shows nor fills them: the scripts do, and a RectMask keeps the cost to what is in view.
class ScrollRectLooper : public UI::LayoutBehaviour, public UI::LayoutController {
public:
    static void Describe(TypeBuilder<ScrollRectLooper>& type);

    /// Builds nothing, with a line in the log, when no whole cell fits.
    void Create();
    void UpdatePosition();
    static int GetActiveChildCount(const SceneObject& object);

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    int HorizontalCount() const { return horizontalCount; }
    int VerticalCount() const { return verticalCount; }
    const std::vector<Handle<ScrollRectLooperView>>& Pool() const { return scrollList; }

    Handle<SceneObject> model;
    Handle<UI::ScrollView> scrollrect;
    ScrollDirection direction = ScrollDirection::UpToDown;
    ScrollType scrollType = ScrollType::Vertical;
    int left = 0, right = 0, top = 0, bottom = 0;
    Vector2 cellSize{100, 100};
    Vector2 spacing;

private:
    void OnCreate() override;
    void OnStart() override { UpdatePosition(); }

    int CellWidth() const;
    int CellHeight() const;

    int horizontalCount = 0;
    int verticalCount = 0;
    std::vector<Handle<ScrollRectLooperView>> scrollList;
};

} // namespace Game
