/*
 * Works out how many cells fit the viewport, copies the model that many times plus two spare
 * lines, and gives the copies grid positions in a vertical list. Create must run first, as it sets
 * the counts and the pool; while the counts are zero, UpdatePosition and SetLayoutVertical change
 * nothing. SetLayoutVertical sizes the scroll content by the number of active children, so
 * switching rows on or off decides the height at the next layout.
 */
#include "game/ui/widgets/lists/ScrollRectLooper.h"

#include "base/Log.h"
#include "base/Numeric.h"
#include "base/text/Format.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/types/RegisterType.h"
#include "game/ui/widgets/lists/ScrollRectLooperView.h"

#include <cmath>

namespace Game {
namespace {

const RegisterType<ScrollRectLooper, Behaviour> registered("ScrollRectLooper");
const RegisterType<ScrollRectLooperView, Behaviour> registeredView("ScrollRectLooperView");

} // namespace

std::vector<EnumName> EnumNames(ScrollDirection) {
    using enum ScrollDirection;
    return {{"UpToDown", UpToDown},
            {"DownToUp", DownToUp},
            {"LeftToRight", LeftToRight},
            {"RightToLeft", RightToLeft}};
}

std::vector<EnumName> EnumNames(ScrollType) {
    return {{"Horzontal", ScrollType::Horzontal}, {"Vertical", ScrollType::Vertical}};
}

void ScrollRectLooper::Describe(TypeBuilder<ScrollRectLooper>& type) {
    type.Field<&ScrollRectLooper::model>("model")
        .Field<&ScrollRectLooper::scrollrect>("scrollrect")
        .Field<&ScrollRectLooper::direction>("direction")
        .Field<&ScrollRectLooper::scrollType>("scrollType")
        .Field<&ScrollRectLooper::left>("left")
        .Field<&ScrollRectLooper::right>("right")
        .Field<&ScrollRectLooper::top>("top")
        .Field<&ScrollRectLooper::bottom>("bottom")
        .Field<&ScrollRectLooper::cellSize>("cellSize")
        .Field<&ScrollRectLooper::spacing>("spacing");
}

int ScrollRectLooper::CellWidth() const {
    // The fraction is dropped, so 99.8 counts as 99 in both the cell counts and the positions.
    return Base::Truncate(cellSize.x);
}

int ScrollRectLooper::CellHeight() const {
    return Base::Truncate(cellSize.y);
}

void ScrollRectLooper::OnCreate() {
    UI::LayoutBehaviour::OnCreate();
    Create();
}

void ScrollRectLooper::Create() {
    if (!scrollrect || !model)
        return;
    const Rect view = scrollrect->Viewport().GetRect();
    Log::Info(Format("{0}: viewport ({1}, {2}, {3}, {4})", Name(), view.x, view.y, view.width, view.height));
    const float across = static_cast<float>(CellWidth()) + static_cast<float>(Base::Truncate(spacing.x));
    const float down = static_cast<float>(CellHeight()) + static_cast<float>(Base::Truncate(spacing.y));
    // A cell and gap that add up to nothing give 0 instead of a division by zero, and the check
    // below then stops the build. A viewport 640 wide with 10 left, 10 right, cells of 100 and
    // spacing 5 gives 620 / 105, about 5.9.
    const float w =
        across > 0 ? (view.width - static_cast<float>(left) - static_cast<float>(right)) / across : 0;
    const float h = down > 0 ? view.height / down : 0;
    const bool vertical = scrollType == ScrollType::Vertical;
    // Across the scroll direction only whole cells count, so 5.9 gives 5 columns. Along it a
    // partly visible line counts too, so a height of 500 at 105 a line gives 4.76 and then 5
    // lines.
    horizontalCount = vertical ? Base::FloorToInt(w) : Base::Truncate(std::ceil(w));
    verticalCount = vertical ? Base::Truncate(std::ceil(h)) : Base::FloorToInt(h);
    if (horizontalCount <= 0 || verticalCount <= 0) {
        Log::Warning(Format("{0}: no whole cell of {1} by {2} fits the viewport, so there are no rows",
                            Name(), CellWidth(), CellHeight()));
        // One of the two may still be positive, so both are cleared; the other methods read zero
        // as nothing built.
        horizontalCount = verticalCount = 0;
        return;
    }
    // The spare lines lie along the scroll direction: 5 columns and 5 lines make 5 * 7 = 35 rows.
    // The wider type keeps the product from overflowing an int.
    const long long rows = vertical ? static_cast<long long>(horizontalCount) * (verticalCount + 2)
                                    : static_cast<long long>(verticalCount) * (horizontalCount + 2);
    for (long long i = 0; i < rows; ++i) {
        const Handle<SceneObject> copy = Instantiate(*model, model->GetTransform().Parent());
        copy->GetTransform().SetLocalPosition({});
        copy->GetTransform().SetLocalScale(Vector3::One());
        const Handle<ScrollRectLooperView> view = copy->AddComponent<ScrollRectLooperView>();
        // The same number as the row's place in scrollList, from which UpdatePosition derives its
        // column and line.
        view->index = static_cast<int>(i);
        copy->SetActive(false);
        scrollList.push_back(view);
    }
    // Done after copying. An active model under this object would be counted as a row by
    // SetLayoutVertical.
    model->SetActive(false);
}

void ScrollRectLooper::UpdatePosition() {
    // The column count is a divisor below, so it must be above zero.
    if (scrollType != ScrollType::Vertical || horizontalCount <= 0)
        return;
    const int width = CellWidth(), height = CellHeight();
    for (std::size_t i = 0; i < scrollList.size(); ++i) {
        // A destroyed row leaves a gap, and the others keep their places.
        if (!scrollList[i])
            continue;
        const int index = static_cast<int>(i);
        Transform& row = scrollList[i]->GetTransform();
        const float x = static_cast<float>(left + width / 2) +
                        static_cast<float>(index % horizontalCount) * (static_cast<float>(width) + spacing.x);
        const float y = static_cast<float>(-top - height / 2) - static_cast<float>(index / horizontalCount) *
                                                                    (spacing.y + static_cast<float>(height));
        row.SetLocalPosition({x, y, row.LocalPosition().z});
    }
}

int ScrollRectLooper::GetActiveChildCount(const SceneObject& object) {
    return static_cast<int>(std::ranges::count_if(object.Children(), &SceneObject::IsActiveSelf));
}

void ScrollRectLooper::SetLayoutHorizontal() {
    // The layout interface requires this method, but the width is left as it is.
    Log::Info("SetLayoutHorizontal");
}

void ScrollRectLooper::SetLayoutVertical() {
    if (scrollType == ScrollType::Horzontal || !scrollrect || !scrollrect->content)
        return;
    const int count = GetActiveChildCount(Owner());
    Log::Info("activeChildCount = " + std::to_string(count));
    if (horizontalCount <= 0)
        return;
    UI::RectTransform& content = *scrollrect->content;
    // Read before the resize, and used only for the log.
    const Vector2 cached = content.GetRect().Size();
    // A part-filled line takes a full line's height: 12 active rows in 5 columns need 3 lines,
    // which at 105 each make 315.
    const float rows = std::ceil(static_cast<float>(count) / static_cast<float>(horizontalCount));
    const float height = rows * (spacing.y + static_cast<float>(CellHeight()));
    content.SetSize(1, height);
    Log::Info(Format("cached = ({0}, {1})", cached.x, cached.y));
    Log::Info(Format("    height = {0}", height));
}

} // namespace Game
