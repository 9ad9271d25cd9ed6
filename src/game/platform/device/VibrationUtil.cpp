/*
 * Every effect comes down to one timed vibration or one pattern, handed to the platform's
 * vibrator. That pointer may be null, in which case effects do nothing and the queries answer
 * false or 0.
 */
#include "game/platform/device/VibrationUtil.h"

#include "game/platform/PlatformServices.h"

namespace Game {
namespace {

constexpr int kPopMilliseconds = 50;
constexpr int kPeekMilliseconds = 100;
constexpr int kDefaultMilliseconds = 400;

IVibrator* Vibrator() {
    return PlatformServices::Current().vibrator.get();
}

} // namespace

void VibrationUtil::Init() {
    if (Vibrator())
        Vibrator()->Init();
    // Set without a vibrator too, but not when the service's Init throws.
    IsInit = true;
}

bool VibrationUtil::IsSupport() {
    return Vibrator() && Vibrator()->HasVibrator();
}

int VibrationUtil::AndroidVersion() {
    return Vibrator() ? Vibrator()->ApiLevel() : 0;
}

void VibrationUtil::TapPopVibrate() {
    TapAndroidVibrateCustom(kPopMilliseconds);
}

void VibrationUtil::TapPeekVibrate() {
    TapAndroidVibrateCustom(kPeekMilliseconds);
}

void VibrationUtil::TapNopeVibrate() {
    // The leading 0 is the wait before the first pulse: 50 ms on, 50 off, 50 on, and still after
    // 150 ms.
    TapAndroidPattern({0, kPopMilliseconds, kPopMilliseconds, kPopMilliseconds}, -1);
}

void VibrationUtil::TapVibrate() {
    TapAndroidVibrateCustom(kDefaultMilliseconds);
}

void VibrationUtil::TapAndroidVibrateCustom(int ms) {
    if (Vibrator())
        Vibrator()->Vibrate(ms);
}

void VibrationUtil::TapAndroidPattern(const std::vector<int>& patterns, int Repeat) {
    // The braces build a vector of 64-bit values from the range, as a vector of int does not
    // convert to one.
    if (Vibrator())
        Vibrator()->VibratePattern({patterns.begin(), patterns.end()}, Repeat);
}

void VibrationUtil::TapAndroidCancelVibrate() {
    if (Vibrator())
        Vibrator()->Cancel();
}

} // namespace Game
