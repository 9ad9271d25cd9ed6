#pragma once

#include <vector>

namespace Game {

/// The scripts' haptic effects. A device without a vibrator simply stays still. Main thread only.
class VibrationUtil {
public:
    static void Init();
    static bool IsSupport();
    /// The system's API level; 0 off a phone.
    static int AndroidVersion();

    /// A short tap, a stronger one, two short pulses, and the default vibration.
    static void TapPopVibrate();
    static void TapPeekVibrate();
    static void TapNopeVibrate();
    static void TapVibrate();

    static void TapAndroidVibrateCustom(int ms);
    /// Milliseconds off and on by turns. The pattern repeats from the index, or not at all for -1.
    static void TapAndroidPattern(const std::vector<int>& patterns, int Repeat);
    static void TapAndroidCancelVibrate();

    /// Scripts call these on every platform, but this one has no such haptics.
    static void VibrateIOS(int /*type*/) {}
    static void VibrateIOS_SelectionChanged() {}

    /// Set by Init, for the scripts' own use.
    static inline bool IsInit = false;
};

} // namespace Game
