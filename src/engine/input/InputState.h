#pragma once

#include "engine/input/Input.h"
#include "engine/input/TouchTracker.h"

#include <bitset>

namespace Engine {

/// What Inject writes and Input reads; private to this folder.
struct InputState {
    using Keys = std::bitset<256>;

    struct Devices {
        Keys held, wentDown, wentUp;
        Vector2 mousePosition, mouseScroll;
        std::vector<Input::Keystroke> keystrokes;
        bool mousePresent = false;
        bool touchSupported = false;
        bool accelerometerPresent = false;
        bool gyroscopePresent = false;
        Vector3 acceleration;
        Vector3 rotationRate;
    };

    static InputState& Get();

    Devices present;
    /// Gathers the next frame's.
    Devices coming;
    TouchTracker touches;
    bool textEntryWanted = false;
    bool gyroEnabled = false;
};

} // namespace Engine
