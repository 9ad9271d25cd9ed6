/*
 * Queues objects whose layout has changed and lays them out again. MarkDirty climbs to the object
 * where the work must start, and RebuildDirty empties the queue through Rebuild, which goes down
 * the tree once for widths and once more for heights. Measure merges the answers of an object's
 * sources for the controllers that ask. The queue and the object being rebuilt are shared by all
 * calls.
 */
#include "engine/canvas/layout/Layout.h"

#include "base/Log.h"
#include "base/NeverDestroyed.h"
#include "base/ScopeExit.h"
#include "engine/canvas/Enabled.h"

namespace Engine::UI::Layout {
namespace {

struct State {
    std::vector<Handle<SceneObject>> dirty;
    /// The object being rebuilt, below which size changes need no further pass.
    Handle<SceneObject> rebuilding;
};

bool ControlsChildren(const SceneObject& object) {
    return std::ranges::any_of(EnabledOn<LayoutController>(object), &LayoutController::ControlsChildren);
}

void Arrange(SceneObject& object, void (LayoutController::*setLayout)()) {
    const std::vector<LayoutController*> controllers = EnabledOn<LayoutController>(object);
    // A controller that places children works from the object's rectangle, so one that resizes
    // that rectangle has to run in the first round. Children come after their parent for the same
    // reason.
    for (const bool children : {false, true}) {
        for (LayoutController* controller : controllers) {
            if (controller->ControlsChildren() == children)
                Guarded([&] { (controller->*setLayout)(); });
        }
    }
    // By index, because a controller may add or remove objects.
    for (std::size_t i = 0; i < object.Children().size(); ++i) {
        if (SceneObject& child = *object.Children()[i]; child.IsActiveSelf())
            Arrange(child, setLayout);
    }
}

} // namespace

LayoutSize Measure(const SceneObject& object, int axis) {
    constexpr std::array members{&LayoutSize::min, &LayoutSize::preferred, &LayoutSize::flexible};
    constexpr int kNoAnswer = std::numeric_limits<int>::min();
    std::array priorities{kNoAnswer, kNoAnswer, kNoAnswer};
    LayoutSize size{0, 0, 0};
    for (LayoutSource* source : EnabledOn<LayoutSource>(object)) {
        const LayoutSize asked = source->Measure(axis);
        const int priority = source->LayoutPriority();
        for (std::size_t i = 0; i < members.size(); ++i) {
            const float value = asked.*members[i];
            // Pairs compare by priority first and value second, for each member on its own.
            // Answers of 50 and 80 at priority 0 lose to 30 at priority 1, but a negative answer
            // at priority 1 leaves 80 standing.
            if (value >= 0 && std::pair(priority, value) > std::pair(priorities[i], size.*members[i])) {
                priorities[i] = priority;
                size.*members[i] = value;
            }
        }
    }
    // The two may come from different sources: a minimum of 80 raises a preferred 50 to 80.
    size.preferred = std::max(size.preferred, size.min);
    return size;
}

void MarkDirty(SceneObject& object) {
    SceneObject* root = &object;
    // A parent that places its children may have to move them all when one changes, so the climb
    // goes on until a parent does not.
    while (root->Parent() && ControlsChildren(*root->Parent()))
        root = root->Parent();
    if (EnabledOn<LayoutController>(*root).empty())
        return;

    State& state = NeverDestroyed<State>();
    // The running pass causes such changes itself and goes on to the objects below, so queueing
    // them would ask for another pass each time.
    if (state.rebuilding && root->GetTransform().IsChildOf(state.rebuilding->GetTransform()))
        return;
    if (!std::ranges::count(state.dirty, Handle<SceneObject>(root)))
        state.dirty.push_back(root);
}

void Rebuild(SceneObject& object) {
    Handle<SceneObject>& rebuilding = NeverDestroyed<State>().rebuilding;
    // Puts back the outer object even when an exception leaves the function, so rebuilds can be
    // nested.
    const ScopeExit restore([&, outer = std::exchange(rebuilding, object)] { rebuilding = outer; });
    Arrange(object, &LayoutController::SetLayoutHorizontal);
    Arrange(object, &LayoutController::SetLayoutVertical);
}

void RebuildDirty() {
    // The queue is taken out first, so objects marked during the loop enter a new list for the
    // next call and do not disturb this one.
    for (const Handle<SceneObject>& object : std::exchange(NeverDestroyed<State>().dirty, {})) {
        if (object)
            Rebuild(*object);
    }
}

} // namespace Engine::UI::Layout
