/*
 * Runs one animator state over a list of children, in turn or at once. PlaySequence gathers the
 * animators, starts item 0 and leaves the rest to OnUpdate, which moves on each time intervalTime
 * has passed; canRun switches that stepping on, and isRuning tells ReStart that there is a
 * sequence to go on with. PlayTogether starts them all and leaves its callbacks to a routine.
 */
#include "game/ui/widgets/animated/AnimatorGroup.h"

#include "base/Error.h"
#include "base/Log.h"
#include "engine/scene/Time.h"
#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {
const RegisterType<AnimatorGroup, Behaviour> registered("AnimatorGroup");
}

void AnimatorGroup::Describe(TypeBuilder<AnimatorGroup>& type) {
    type.Field<&AnimatorGroup::animators>("animators")
        .Field<&AnimatorGroup::intervalTime>("intervalTime")
        .Field<&AnimatorGroup::aniName>("aniName");
}

void AnimatorGroup::Init() {
    animators.clear();
    for (const auto& child : Owner().Children()) {
        if (!child->IsActiveSelf())
            continue;
        if (const Handle<Animator> animator = child->GetComponent<Animator>())
            animators.push_back(animator);
    }
}

void AnimatorGroup::Reset() {
    canRun = isRuning = false;
    index = 0;
    startTime = 0;
    callBack = {};
    itemStarCallBack = itemEndCallBack = {};
}

void AnimatorGroup::PlayOn(std::size_t item) {
    if (item < animators.size() && animators[item])
        Guarded([&] { animators[item]->Play(aniName, 0); });
}

void AnimatorGroup::PlaySequence(float interval, const std::string& name, Action end, ItemCallback itemEnd,
                                 ItemCallback itemStart) {
    Init();
    // Reset clears the callbacks, so it has to come before they are set.
    Reset();
    canRun = true;
    startTime = Time::Now();
    callBack = std::move(end);
    itemEndCallBack = std::move(itemEnd);
    itemStarCallBack = std::move(itemStart);
    aniName = name;
    intervalTime = interval;
    PlayOn(0);
    if (itemStarCallBack)
        itemStarCallBack(0);
}

void AnimatorGroup::OnUpdate() {
    if (!canRun)
        return;
    isRuning = true;
    if (Time::Now() - startTime < intervalTime)
        return;
    // With three items and an interval of 0.5, itemEnd gets 1, 2 and 3 at about 0.5, 1.0 and 1.5
    // seconds, and `end` follows the last. After ReStart one such call is left out.
    if (!std::exchange(isReStart, false) && itemEndCallBack) {
        itemEndCallBack(static_cast<int>(index) + 1);
        // The callback may have called Stop or Reset.
        if (!canRun)
            return;
    }
    ++index;
    startTime = Time::Now();
    if (index >= animators.size()) {
        canRun = isRuning = false;
        // The copy outlives a callback that starts a new sequence and so replaces callBack; the
        // flags are cleared first for the same reason.
        if (const Action end = callBack)
            end();
        return;
    }
    PlayOn(index);
    if (itemStarCallBack)
        itemStarCallBack(static_cast<int>(index));
}

void AnimatorGroup::PlayTogether(const std::string& name, float endTime, Action end, Action start) {
    Init();
    Reset();
    aniName = name;
    for (std::size_t i = 0; i < animators.size(); ++i)
        PlayOn(i);
    // Without a positive endTime neither callback is called.
    if (endTime > 0)
        StartRoutine(EndTogether(*this, endTime, std::move(end), std::move(start)));
}

Routine AnimatorGroup::EndTogether(Handle<AnimatorGroup>, float seconds, Action end, Action start) {
    if (start)
        start();
    co_await Seconds(seconds);
    if (end)
        end();
}

void AnimatorGroup::PlayItems(const std::string& name, const std::vector<int>& indices) {
    for (const int item : indices) {
        // Indices are checked as they are reached: with three animators, {0, 5, 1} plays 0 and
        // then throws.
        if (item < 0 || static_cast<std::size_t>(item) >= animators.size())
            throw RangeError("the group " + Name() + " has no animator " + std::to_string(item));
        if (animators[static_cast<std::size_t>(item)])
            Guarded([&] { animators[static_cast<std::size_t>(item)]->Play(name, 0); });
    }
}

void AnimatorGroup::ReStart() {
    if (!isRuning)
        return;
    // startTime is not moved, so the pause counts: with an interval of 1, stopping at 0.4 and
    // going on at 5 brings the next item at the next update.
    isReStart = true;
    canRun = true;
}

} // namespace Game
