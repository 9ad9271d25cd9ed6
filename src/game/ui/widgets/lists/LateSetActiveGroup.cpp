/*
 * Holds callbacks registered for list indices and runs each one once, when scrolling brings its
 * index into the visible window of a grid. OnCreate finds the scroll view above the owner and
 * subscribes to it; every scroll event then recomputes the window from the grid's measures and
 * takes the due callbacks out of the list.
 */
#include "game/ui/widgets/lists/LateSetActiveGroup.h"

#include "base/Log.h"
#include "base/Numeric.h"
#include "engine/canvas/layout/GridLayout.h"
#include "engine/canvas/scroll/ScrollView.h"
#include "engine/scene/types/RegisterType.h"

#include <limits>

namespace Game {
namespace {

const RegisterType<LateSetActiveGroup, Behaviour> registered("LateSetActiveGroup");

int ToIndex(long long value) {
    return static_cast<int>(
        std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

void LateSetActiveGroup::OnCreate() {
    scrollRect = Owner().GetComponentInParent<UI::ScrollView>();
    if (!scrollRect)
        return;
    viewportTr = scrollRect->Viewport();
    contentTr = scrollRect->content;
    if (contentTr)
        gridLayoutGroup = contentTr->Owner().GetComponent<UI::GridLayout>();
    // The delegate built in OnDestroy must name the same handle and method as this one to remove
    // it.
    scrollRect->onValueChanged +=
        Delegate<void(Vector2)>(Handle<LateSetActiveGroup>(*this), &LateSetActiveGroup::OnScrollMove);
}

void LateSetActiveGroup::OnDestroy() {
    if (scrollRect)
        scrollRect->onValueChanged -=
            Delegate<void(Vector2)>(Handle<LateSetActiveGroup>(*this), &LateSetActiveGroup::OnScrollMove);
    needShowItemList.clear();
}

void LateSetActiveGroup::RegisterLateShow(int listIndex, Action callback) {
    // Nothing is called here, even for an index already in view; the entry waits for the next
    // scroll event. Several entries may share an index.
    needShowItemList.push_back({listIndex, std::move(callback)});
}

bool LateSetActiveGroup::ComputeWindow() {
    if (!gridLayoutGroup || !contentTr || !viewportTr)
        return false;
    const UI::GridLayout& grid = *gridLayoutGroup;
    const float step = grid.Spacing().y + grid.CellSize().y;
    // Rows are found by dividing by the step, so zero, negative and NaN steps are refused.
    if (!(step > 0)) {
        Log::Warning(Name() + ": a grid row of " + std::to_string(step) + " units cannot be counted");
        return false;
    }
    const float y = contentTr->LocalPosition().y;
    const float top = grid.Padding().w;
    const long long columns = grid.ConstraintCount();
    const long long first = Base::FloorToInt<long long>((y - top - grid.Spacing().y) / step);
    const long long last =
        Base::FloorToInt<long long>((y + viewportTr->GetRect().height - top + grid.Spacing().y) / step);
    // Indices count from 1 and the window reaches one row past `last`. With 4 columns, cells of
    // 90, spacing 10, no padding, y = 250 and a viewport of 400, first is 2 and last is 6, giving
    // 9 to 32.
    m_start = ToIndex(columns * first + 1);
    m_end = ToIndex(columns * (last + 2));
    return true;
}

// The callbacks may register or clear entries, so the due ones are taken out before any is called.
void LateSetActiveGroup::OnScrollMove(Vector2) {
    if (!ComputeWindow())
        return;
    std::vector<Action> due;
    // Walks backwards, so the entry registered last is called first.
    for (auto entry = needShowItemList.rbegin(); entry != needShowItemList.rend(); ++entry) {
        if (entry->listIndex >= m_start && entry->listIndex <= m_end)
            due.push_back(entry->callback);
    }
    std::erase_if(needShowItemList, [&](const LateSetActiveConfig& entry) {
        return entry.listIndex >= m_start && entry.listIndex <= m_end;
    });
    // An entry registered by one of these callbacks waits for a later scroll event, since `due` is
    // already fixed.
    for (const Action& callback : due) {
        if (callback)
            Guarded([&] { callback(); });
    }
}

} // namespace Game
