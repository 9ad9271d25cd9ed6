#pragma once

#include "engine/scene/routines/Routine.h"

namespace Engine {

/// Owns the started routines and resumes them, in the order in which they were started.
class RoutineRunner {
public:
    /// Takes a routine without running it; Begin runs its first step.
    static RoutineHandle Add(Routine routine);
    static void Begin(const RoutineHandle& handle);

    static void ResumeAfterUpdates();
    static void ResumeAtEndOfFrame();

private:
    static bool IsDue(const RoutineState& state);
    static void Resume(RoutineState& state);
};

} // namespace Engine
