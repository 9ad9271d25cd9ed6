#pragma once

namespace Engine {

/// A stop asked for by SIGTERM or SIGINT. The first one lets the frame loop quit in good order, with 0; the
/// handler then stands aside, so that a second one ends the process at once, as killed by that signal.
///
/// A script may be stuck when the signal comes. The handler then calls the break-in, which a script host
/// sets: it must be safe inside a signal handler, and it arranges for the script to fail soon, while
/// `BreakingIn` holds. The frame loop ends the break-in when it takes the stop.
class StopSignal {
public:
    using BreakIn = void (*)();

    /// Installs the handlers. Any thread; idempotent.
    static void Catch();

    static bool Requested();
    /// Seconds since the signal came, or 0 when none has.
    static double SecondsPending();

    static void SetBreakIn(BreakIn breakIn);
    static bool BreakingIn();
    /// The frame loop has the stop in hand, so running scripts may finish. Main thread.
    static void Take();

    /// Forgets a stop, for tests that signal themselves.
    static void Reset();
};

} // namespace Engine
