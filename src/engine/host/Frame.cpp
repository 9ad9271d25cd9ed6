/*
 * Runs one frame as a fixed sequence of engine steps, with hooks from other folders called at
 * named stages in between. Hooks register themselves through FrameHook objects, and RunStage calls
 * those whose stage matches. The order carries meaning: late updates see the animated pose, and
 * destruction waits until the picture has been presented.
 */
#include "engine/host/Frame.h"

#include "base/Log.h"
#include "base/NeverDestroyed.h"
#include "engine/assets/Asset.h"
#include "engine/assets/Bundle.h"
#include "engine/scene/BehaviourLoop.h"
#include "engine/scene/Destruction.h"
#include "engine/scene/routines/MainThread.h"
#include "engine/scene/routines/Operation.h"
#include "engine/scene/routines/RoutineRunner.h"

namespace Engine {
namespace {

struct State {
    std::vector<std::pair<FrameStage, void (*)()>> hooks;
};

} // namespace

// Runs during static initialisation, before main, so the list is reached through NeverDestroyed
// instead of a global that might not be constructed yet.
FrameHook::FrameHook(FrameStage stage, void (*call)()) {
    NeverDestroyed<State>().hooks.emplace_back(stage, call);
}

void Frame::Run(double realSeconds) {
    Time::BeginFrame(realSeconds);
    RunStage(FrameStage::Input);
    MainThread::RunPosted();
    Operation::CompleteReady();
    BehaviourLoop::RunStarts();
    RunStage(FrameStage::InputEvents);

    // May run no step or several in one frame, depending on the time that has built up.
    while (Time::NextFixedStep())
        BehaviourLoop::RunFixedUpdates();
    BehaviourLoop::RunUpdates();
    RoutineRunner::ResumeAfterUpdates();
    RunStage(FrameStage::Tweens);
    RunStage(FrameStage::Animation);
    BehaviourLoop::RunLateUpdates();

    RunStage(FrameStage::Constraints);
    RunStage(FrameStage::Particles);
    RunStage(FrameStage::Audio);
    RunStage(FrameStage::Layout);
    RunStage(FrameStage::Render);
    RoutineRunner::ResumeAtEndOfFrame();
    RunStage(FrameStage::Present);

    Bundle::UnloadGivenBack();
    Destruction::DestroyDue();
    Destruction::FreeBuried();
    // Follows the freeing of objects, since those may hold the last references to assets.
    Asset::DestroyUnreferenced();
    Destruction::FreeBuried();
}

void Frame::RunStage(FrameStage stage) {
    for (const auto& [hookStage, call] : NeverDestroyed<State>().hooks) {
        if (hookStage == stage)
            Guarded(call);
    }
}

} // namespace Engine
