#pragma once

#include "base/Delegate.h"
#include "engine/animation/animator/Animator.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/routines/Routine.h"
#include "game/core/Prelude.h"

namespace Game {

/// Plays one state on the animators of its children, one after another at an interval or all together.
/// Item callbacks count from 0 at the start of an item and from 1 at its end.
class AnimatorGroup : public Behaviour {
public:
    using ItemCallback = Delegate<void(int)>;

    static void Describe(TypeBuilder<AnimatorGroup>& type);

    /// The animators of the children that are active themselves, in their order.
    void Init();
    void Reset();
    void PlaySequence(float interval, const std::string& name, Action end = {}, ItemCallback itemEnd = {},
                      ItemCallback itemStart = {});
    /// With an endTime above 0, `start` is called at once and `end` after so many seconds of game time.
    void PlayTogether(const std::string& name, float endTime = 0, Action end = {}, Action start = {});
    /// Throws RangeError for an index outside the list.
    void PlayItems(const std::string& name, const std::vector<int>& indices);
    /// Pauses a sequence; ReStart goes on with the next item without ending the present one.
    void Stop() { canRun = false; }
    void ReStart();

    std::vector<Handle<Animator>> animators;
    float intervalTime = 0;
    std::string aniName;
    bool isRuning = false;
    Action callBack;
    ItemCallback itemStarCallBack, itemEndCallBack;

private:
    void OnUpdate() override;
    void OnDestroy() override { Reset(); }

    void PlayOn(std::size_t item);
    static Routine EndTogether(Handle<AnimatorGroup> self, float seconds, Action end, Action start);

    bool canRun = false;
    bool isReStart = false;
    std::size_t index = 0;
    double startTime = 0;
};

} // namespace Game
