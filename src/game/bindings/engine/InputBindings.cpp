/*
 * Lets scripts read keys, touches, the mouse and motion sensors, and also inject such input
 * themselves. Reading goes through the Input library and injecting through the Inject library, and
 * both use the same Key values. Keys that type a character are looked up from text, while the
 * others are listed by name. A single Bind registers all of this under "Engine".
 */
#include "base/text/Strings.h"
#include "engine/input/Inject.h"
#include "engine/input/Input.h"
#include "game/bindings/Bindings.h"

namespace Game {
namespace {

/// The key that types a character, given as a text of one.
Key KeyOfText(std::string_view text) {
    // The length is tested first, so an empty text never has its first character read. The range
    // runs from the space, 32, to the tilde, 126. An accented letter in UTF-8 takes two bytes and
    // already fails on length.
    if (text.size() != 1 || text[0] < ' ' || text[0] > '~')
        throw ArgumentError("a key is named by one printable ASCII character");
    // "A" and "a" give the same key, because the text is lowered before the lookup. "7" has no
    // lower case and goes through unchanged.
    return KeyOf(ToLower(text)[0]);
}

void Bind(Module& module) {
    Enum<TouchPhase>(module, "TouchPhase",
                     {{"Began", TouchPhase::Began},
                      {"Moved", TouchPhase::Moved},
                      {"Stationary", TouchPhase::Stationary},
                      {"Ended", TouchPhase::Ended},
                      {"Cancelled", TouchPhase::Cancelled}});
    // Letters, digits and punctuation are not in this table; scripts get those keys from
    // Input.KeyOf, for example KeyOf("a").
    Enum<Key>(module, "Key",
              {{"None", Key::None},
               {"Backspace", Key::Backspace},
               {"Tab", Key::Tab},
               {"Return", Key::Return},
               {"Escape", Key::Escape},
               {"Space", Key::Space},
               {"Delete", Key::Delete},
               {"Left", Key::Left},
               {"Right", Key::Right},
               {"Up", Key::Up},
               {"Down", Key::Down},
               {"Home", Key::Home},
               {"End", Key::End},
               {"MouseLeft", Key::MouseLeft},
               {"MouseRight", Key::MouseRight},
               {"MouseMiddle", Key::MouseMiddle}});

    Record<Touch>(module, "Touch")
        .Variable<&Touch::fingerId>("fingerId")
        .Variable<&Touch::phase>("phase")
        .Variable<&Touch::position>("position")
        .Variable<&Touch::delta>("delta");

    // KeyOf is bound to the checking function above and not to the engine's own KeyOf, which takes
    // a single character. Of the variables, gyroEnabled alone has a setter.
    Library(module, "Input")
        .Function("KeyOf", KeyOfText)
        .Function<&Input::IsHeld>("IsHeld")
        .Function<&Input::WentDown>("WentDown")
        .Function<&Input::WentUp>("WentUp")
        .Function<&Input::Axis>("Axis")
        .Function<&Input::IsButtonHeld>("IsButtonHeld")
        .Function<&Input::ButtonWentDown>("ButtonWentDown")
        .Function<&Input::ButtonWentUp>("ButtonWentUp")
        .Variable<&Input::Touches>("touches")
        .Variable<&Input::MousePosition>("mousePosition")
        .Variable<&Input::MouseScroll>("mouseScroll")
        .Variable<&Input::IsMousePresent>("mousePresent")
        .Variable<&Input::IsTouchSupported>("touchSupported")
        .Variable<&Input::IsAccelerometerPresent>("accelerometerPresent")
        .Variable<&Input::Acceleration>("acceleration")
        .Variable<&Input::IsGyroscopePresent>("gyroscopePresent")
        .Variable<&Input::IsGyroEnabled, &Input::SetGyroEnabled>("gyroEnabled")
        .Variable<&Input::GyroRotationRateUnbiased>("gyroRotationRateUnbiased");

    // TouchDown is wrapped so that scripts see exactly two arguments and no result, whatever the
    // engine's function returns. Tap may be called without its last argument, which is then 0.
    Library(module, "Inject")
        .Function("TouchDown", [](int fingerId, Vector2 position) { Inject::TouchDown(fingerId, position); })
        .Function<&Inject::Tap>("Tap", Defaults(0))
        .Function<&Inject::TouchMove>("TouchMove")
        .Function<&Inject::TouchUp>("TouchUp")
        .Function<&Inject::TouchCancel>("TouchCancel")
        .Function<&Inject::MouseMove>("MouseMove")
        .Function<&Inject::MouseScroll>("MouseScroll")
        .Function<&Inject::KeyDown>("KeyDown")
        .Function<&Inject::KeyUp>("KeyUp")
        .Function<&Inject::Text>("Text")
        .Function<&Inject::Acceleration>("Acceleration")
        .Function<&Inject::RotationRate>("RotationRate")
        .Function<&Inject::ReleaseAll>("ReleaseAll");
}

const Bindings bindings("Engine", Bind);

} // namespace
} // namespace Game
