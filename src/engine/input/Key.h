#pragma once

namespace Engine {

/// The keyboard's keys and the mouse's buttons. A key that types an ASCII character has that character's
/// code, in lower case, whether it is named here or not.
enum class Key : unsigned char {
    None = 0,
    Backspace = '\b',
    Tab = '\t',
    Return = '\r',
    Escape = 27,
    Space = ' ',
    Delete = 127,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    MouseLeft,
    MouseRight,
    MouseMiddle,
};

constexpr Key KeyOf(char lowerCase) {
    return static_cast<Key>(lowerCase);
}

} // namespace Engine
