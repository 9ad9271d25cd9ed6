/*
 * Answers questions about the player's input from the `present` half of InputState and from the
 * TouchTracker's list, both replaced as a frame begins. Named controls are looked up in a table
 * and reduced to tests of single keys, plus the wheel for Axis. The gyroscope and text entry
 * switches lie outside the two halves, so setting one takes effect at once.
 */
#include "engine/input/Input.h"

#include "engine/input/InputState.h"

#include <array>

namespace Engine::Input {
namespace {

// Places left over in the key arrays are Key::None, which KeyDown refuses, so they never count as
// pressed.
struct Control {
    std::string_view name;
    std::array<Key, 2> positive{};
    std::array<Key, 2> negative{};
    float perWheelNotch = 0;
};

constexpr Control kControls[] = {
    {"Horizontal", {Key::Right, KeyOf('d')}, {Key::Left, KeyOf('a')}},
    {"Vertical", {Key::Up, KeyOf('w')}, {Key::Down, KeyOf('s')}},
    {"Submit", {Key::Return, Key::Space}},
    {"Cancel", {Key::Escape}},
    {"Mouse ScrollWheel", {}, {}, 0.1f},
};

const InputState::Devices& Present() {
    return InputState::Get().present;
}

const Control& ControlNamed(std::string_view name) {
    // The name must match exactly, including upper and lower case.
    const auto found = std::ranges::find(kControls, name, &Control::name);
    if (found == std::end(kControls))
        throw ArgumentError("there is no input control named " + std::string(name));
    return *found;
}

// Both directions count, so "Horizontal" is held as a button when either left or right is.
bool AnyKeyOf(std::string_view name, bool (*test)(Key)) {
    const Control& control = ControlNamed(name);
    return std::ranges::any_of(control.positive, test) || std::ranges::any_of(control.negative, test);
}

} // namespace

// The span points into the tracker's own list, so it must not be kept into the next frame.
std::span<const Touch> Touches() {
    return InputState::Get().touches.Touches();
}

bool IsMousePresent() {
    return Present().mousePresent;
}

bool IsTouchSupported() {
    return Present().touchSupported;
}

Vector2 MousePosition() {
    return Present().mousePosition;
}

Vector2 MouseScroll() {
    return Present().mouseScroll;
}

bool IsHeld(Key key) {
    // A Key is one byte and the set has 256 bits, so no key can be out of range.
    return Present().held[static_cast<std::size_t>(key)];
}

bool WentDown(Key key) {
    return Present().wentDown[static_cast<std::size_t>(key)];
}

bool WentUp(Key key) {
    return Present().wentUp[static_cast<std::size_t>(key)];
}

float Axis(std::string_view name) {
    const Control& control = ControlNamed(name);
    // A stroke shorter than a frame is never held, and moves the axis for one frame through
    // WentDown.
    const auto pressed = [](Key key) { return IsHeld(key) || WentDown(key); };
    // Two keys of one side still give 1, and keys of opposite sides give 1 - 1 = 0.
    const int keys =
        std::ranges::any_of(control.positive, pressed) - std::ranges::any_of(control.negative, pressed);
    return static_cast<float>(keys) + control.perWheelNotch * MouseScroll().y;
}

bool IsButtonHeld(std::string_view name) {
    return AnyKeyOf(name, IsHeld);
}

// Looks at single keys: with Right held, pressing D makes "Horizontal" go down again.
bool ButtonWentDown(std::string_view name) {
    return AnyKeyOf(name, WentDown);
}

bool ButtonWentUp(std::string_view name) {
    return AnyKeyOf(name, WentUp);
}

std::span<const Keystroke> Keystrokes() {
    return Present().keystrokes;
}

bool IsAccelerometerPresent() {
    return Present().accelerometerPresent;
}

Vector3 Acceleration() {
    return Present().acceleration;
}

bool IsGyroscopePresent() {
    return Present().gyroscopePresent;
}

bool IsGyroEnabled() {
    return InputState::Get().gyroEnabled;
}

void SetGyroEnabled(bool enabled) {
    InputState::Get().gyroEnabled = enabled;
}

Vector3 GyroRotationRateUnbiased() {
    return IsGyroEnabled() ? Present().rotationRate : Vector3();
}

bool IsTextEntryWanted() {
    return InputState::Get().textEntryWanted;
}

void SetTextEntryWanted(bool wanted) {
    InputState::Get().textEntryWanted = wanted;
}

} // namespace Engine::Input
