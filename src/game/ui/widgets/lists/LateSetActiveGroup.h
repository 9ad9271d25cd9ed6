#pragma once

#include "base/Delegate.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Engine::UI {
class GridLayout;
class ScrollView;
} // namespace Engine::UI

namespace Game {

/// A row of a list, counted from 1, and what to call once it comes near the viewport.
struct LateSetActiveConfig {
    int listIndex = 0;
    Action callback;
};

/// Calls script functions once their rows scroll into view, or within two rows of it, each once. It reads the
/// grid on the content of the nearest scroll view on its object or above.
class LateSetActiveGroup : public Behaviour {
public:
    void RegisterLateShow(int listIndex, Action callback);
    void ManualRefresh() { OnScrollMove({}); }
    void Clear() { needShowItemList.clear(); }
    void OnScrollMove(Vector2);
    /// The window of the last refresh, from 1.
    int GetNowShowStartIndex() const { return m_start; }
    int GetNowShowEndIndex() const { return m_end; }
    void SetActiveWhenInViewport() {}

private:
    void OnCreate() override;
    void OnDestroy() override;

    /// False, with a line in the log, when the grid gives no rows to count.
    bool ComputeWindow();

    Handle<UI::ScrollView> scrollRect;
    Handle<UI::RectTransform> viewportTr;
    Handle<UI::RectTransform> contentTr;
    Handle<UI::GridLayout> gridLayoutGroup;
    std::vector<LateSetActiveConfig> needShowItemList;
    int m_start = 0;
    int m_end = 0;
};

} // namespace Game
