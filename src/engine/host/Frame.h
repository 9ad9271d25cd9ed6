#pragma once

#include "engine/Prelude.h"

namespace Engine {

/// Where the engine's other folders take their turn, in the order of the frame.
enum class FrameStage {
    Input,
    /// After the pending starts and before the fixed steps.
    InputEvents,
    /// After the updates and the routines.
    Tweens,
    Animation,
    /// After the late updates: what follows the pose that they leave.
    Constraints,
    Particles,
    Audio,
    Layout,
    Render,
    /// After the end-of-frame routines, which may still read the picture.
    Present,
    /// Not part of a frame: once every object and asset has been freed, to let go of devices.
    Shutdown,
};

/// One turn of the engine.
class Frame {
public:
    /// Input, posted calls and finished operations, pending starts, fixed steps, updates, routines,
    /// animation, late updates, rendering, end-of-frame routines and deferred destruction.
    static void Run(double realSeconds);

    static void RunStage(FrameStage stage);
};

/// Stands at namespace scope: `const FrameHook hook(FrameStage::Tweens, StepTweens);`
/// The hooks of one stage run in no particular order, and their exceptions are logged.
struct FrameHook {
    FrameHook(FrameStage stage, void (*call)());
};

} // namespace Engine
