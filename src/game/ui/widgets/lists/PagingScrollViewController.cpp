/*
 * Turns the end of a drag, or a direct request, into a whole page index and moves the scroll
 * content to that page. Both paths stop the scroll view's own motion, clamp the index, reset the
 * old page's scale, store the new index, move the content, and update the page control and the new
 * page's scale. They raise onScroll last, so a listener already reads the new index from
 * CurrentPage. Drags use tweens and requests jump, but both take cell size plus spacing as the
 * distance between pages.
 */
#include "game/ui/widgets/lists/PagingScrollViewController.h"

#include "base/Log.h"
#include "base/Numeric.h"
#include "engine/canvas/layout/GridLayout.h"
#include "engine/canvas/scroll/ScrollView.h"
#include "engine/scene/types/RegisterType.h"
#include "engine/tween/Tweens.h"
#include "game/ui/widgets/lists/PageControl.h"

namespace Game {
namespace {

const RegisterType<PagingScrollViewController, ViewController> registered("PagingScrollViewController");

// A drag this short that ends on the page it began on does not turn the page.
constexpr float kNudge = 4;

} // namespace

void PagingScrollViewController::Describe(TypeBuilder<PagingScrollViewController>& type) {
    type.Field<&PagingScrollViewController::animationDuration>("animationDuration")
        .Field<&PagingScrollViewController::inScale>("inScale")
        .Field<&PagingScrollViewController::pageControl>("pageControl");
}

Handle<UI::ScrollView> PagingScrollViewController::CachedScrollRect() {
    if (!cachedScrollRect)
        cachedScrollRect = Owner().GetComponent<UI::ScrollView>();
    return cachedScrollRect;
}

void PagingScrollViewController::OnCreate() {
    // Listeners added before this runs are dropped, so subscribe after creation.
    onScroll = {};
    UpdateView();
}

void PagingScrollViewController::OnUpdate() {
    const Rect rect = CachedRectTransform().GetRect();
    // Only a change of size matters, since the padding depends on nothing else of the view.
    if (rect.width != currentViewRect.width || rect.height != currentViewRect.height)
        UpdateView();
}

UI::GridLayout* PagingScrollViewController::Grid() {
    const Handle<UI::ScrollView> scroll = CachedScrollRect();
    if (!scroll || !scroll->content)
        return nullptr;
    return scroll->content->Owner().GetComponent<UI::GridLayout>().Get();
}

void PagingScrollViewController::UpdateView() {
    // Stored before the grid is looked up, so a missing grid is not tried again on each update. A
    // grid added later gets its padding at the next change of size or direct call.
    currentViewRect = CachedRectTransform().GetRect();
    UI::GridLayout* grid = Grid();
    if (!grid)
        return;
    const Vector2 cell = grid->CellSize();
    // Half the room left over by one cell: a view 800 wide with cells 600 wide gets 100 on either
    // side.
    const float across = Base::RoundHalfEven((currentViewRect.width - cell.x) * 0.5f);
    const float down = Base::RoundHalfEven((currentViewRect.height - cell.y) * 0.5f);
    grid->SetPadding({across, down, across, down});
}

// Call only after Grid() has returned a grid, which shows that the scroll view and its content
// exist.
std::optional<int> PagingScrollViewController::Clamped(int page) {
    const int pages = CachedScrollRect()->content->ChildCount();
    // With no pages the upper bound would be -1, below the lower one, which std::clamp does not
    // allow.
    if (pages == 0)
        return std::nullopt;
    return std::clamp(page, 0, pages - 1);
}

void PagingScrollViewController::OnEndDrag(UI::PointerEvent& eventData) {
    const Handle<UI::ScrollView> scroll = CachedScrollRect();
    UI::GridLayout* grid = Grid();
    if (!grid)
        return;
    scroll->StopMovement();
    UI::RectTransform& content = *scroll->content;
    // Horizontal wins when both directions are on, as it does in SetCurrentPage.
    const int axis = scroll->horizontal ? 0 : scroll->vertical ? 1 : -1;
    if (axis < 0)
        return;
    // Pages lie to the left of a horizontal content's origin, and above a vertical one's.
    const float step =
        axis == 0 ? -(grid->CellSize().x + grid->Spacing().x) : grid->CellSize().y + grid->Spacing().y;
    // With cells 600 wide and spacing 20 the step is -620, so content at -900 gives 1.45 and
    // rounds to page 1.
    int page = Base::RoundToInt(content.AnchoredPosition()[axis] / step);
    const float movement = eventData.delta[axis];
    // The drag did not get halfway to a neighbour, so its last movement decides. From page 1 of a
    // horizontal list, a movement of -10 leads to page 2 and one of 10 to page 0.
    if (page == prevPageIndex && std::abs(movement) >= kNudge) {
        Vector2 nudged = content.AnchoredPosition();
        nudged[axis] += movement;
        // This shifts only where the tween starts; the target along this axis is computed from the
        // page alone.
        content.SetAnchoredPosition(nudged);
        page += axis == 0 ? (movement <= 0 ? 1 : -1) : (movement >= 0 ? 1 : -1);
    }
    // A nudge can step past either end. On the last of 5 pages it gives 5, which becomes 4 again,
    // and the content tweens back.
    const std::optional<int> clamped = Clamped(page);
    if (!clamped)
        return;
    // Children may have been removed since the last turn, and SetScale throws for a page that is
    // gone.
    if (prevPageIndex >= 0 && prevPageIndex < content.ChildCount())
        SetScale(prevPageIndex, 1, true);
    // Set before the tween runs, so CurrentPage gives the destination while the content is still
    // moving.
    prevPageIndex = *clamped;
    Vector2 target = content.AnchoredPosition();
    target[axis] = step * static_cast<float>(*clamped);
    Tweens::AnchoredMove(content, target, animationDuration);
    if (pageControl)
        pageControl->SetCurrentPage(*clamped);
    SetScale(*clamped, inScale, true);
    RaiseGuarded(onScroll, *clamped);
}

void PagingScrollViewController::SetCurrentPage(int pageIndex) {
    const Handle<UI::ScrollView> scroll = CachedScrollRect();
    UI::GridLayout* grid = Grid();
    if (!grid)
        return;
    scroll->StopMovement();
    const std::optional<int> clamped = Clamped(pageIndex);
    if (!clamped)
        return;
    UI::RectTransform& content = *scroll->content;
    // The old page is reset before the new one is enlarged, so choosing the same page again leaves
    // it enlarged.
    if (prevPageIndex >= 0 && prevPageIndex < content.ChildCount())
        SetScale(prevPageIndex, 1, false);
    prevPageIndex = *clamped;
    Vector2 position = content.AnchoredPosition();
    if (scroll->horizontal)
        position.x = -(grid->CellSize().x + grid->Spacing().x) * static_cast<float>(*clamped);
    else if (scroll->vertical)
        position.y = (grid->CellSize().y + grid->Spacing().y) * static_cast<float>(*clamped);
    content.SetAnchoredPosition(position);
    if (pageControl)
        pageControl->SetCurrentPage(*clamped);
    SetScale(*clamped, inScale, false);
    RaiseGuarded(onScroll, *clamped);
}

void PagingScrollViewController::SetScale(int index, float value, bool anim) {
    const Handle<UI::ScrollView> scroll = CachedScrollRect();
    if (!scroll || !scroll->content)
        throw StateError(Name() + " has no content to scale");
    Transform& page = scroll->content->Child(index);
    if (anim)
        Tweens::Scale(page, Vector3::One() * value, animationDuration);
    else
        page.SetLocalScale(Vector3::One() * value);
}

} // namespace Game
