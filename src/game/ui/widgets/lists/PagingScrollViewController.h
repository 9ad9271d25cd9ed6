#pragma once

#include "base/Event.h"
#include "engine/canvas/events/Handlers.h"
#include "game/ui/widgets/lists/ViewController.h"

namespace Engine::UI {
class GridLayout;
class ScrollView;
} // namespace Engine::UI

namespace Game {

class PageControl;

/// Snaps the scroll view on its object to whole pages when a drag ends. Each child of the content, which a
/// grid lays out, is one page; the current one is shown enlarged, and the grid's padding centres a page in
/// the view.
class PagingScrollViewController : public ViewController, public UI::EndDragHandler {
public:
    static void Describe(TypeBuilder<PagingScrollViewController>& type);

    void OnEndDrag(UI::PointerEvent& eventData) override;
    /// At once, without tweens.
    void SetCurrentPage(int pageIndex);
    /// Throws RangeError for an index without a page.
    void SetScale(int index, float value, bool anim);
    void UpdateView();

    Handle<UI::ScrollView> CachedScrollRect();
    int CurrentPage() const { return prevPageIndex; }

    float animationDuration = 0.3f;
    float inScale = 1.2f;
    Handle<PageControl> pageControl;
    /// The page that the view has come to.
    Event<void(int)> onScroll;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override { onScroll.Clear(); }

    /// Null without a content, or a grid on it.
    UI::GridLayout* Grid();
    /// Clamped to the pages, or empty when there are none.
    std::optional<int> Clamped(int page);

    Rect currentViewRect;
    Handle<UI::ScrollView> cachedScrollRect;
    int prevPageIndex = 0;
};

} // namespace Game
