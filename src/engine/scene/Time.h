#pragma once

#include "base/Clock.h"
#include "engine/Prelude.h"

namespace Engine {

/// The frame's times, in seconds. Main thread only.
class Time {
public:
    /// The scaled length of this frame, at most a third of a second unscaled; in a fixed step, the step's.
    static float Delta();
    /// The scaled length of the frames lately, which follows each change by a fifth, so that a single long
    /// frame hardly moves it. The first frame's own length.
    static float SmoothDelta();
    static float UnscaledDelta();
    /// The sums of the deltas since the start.
    static double Now();
    static double UnscaledNow();
    /// The sum of the scaled deltas since a scene was loaded in place of the others, or as the first; 0 for
    /// the rest of the frame that loads it. Additive loads leave it running.
    static double SinceSceneLoad();
    /// The number of the present frame; 0 before the first.
    static int FrameCount();

    /// The clock's reading at this very moment, counted from the start.
    static double Real();
    static void SetClock(Clock clock);
    /// Back to before the first frame, with the default step and scale; the clock stays. The application's
    /// start calls it.
    static void Restart();

    /// 1 unless set; 0 stops scaled time and the fixed steps. Throws ArgumentError outside [0, 100].
    static float Scale();
    static void SetScale(float scale);

    /// 0.02 unless set. Throws ArgumentError outside [0.001, 10].
    static float FixedDelta();
    static void SetFixedDelta(float seconds);

private:
    friend class Frame;
    friend class Scenes;

    static void BeginFrame(double realSeconds);
    static void MarkSceneLoad();
    /// Enters the next fixed step that is due, or leaves the last one and answers false.
    static bool NextFixedStep();
};

} // namespace Engine
