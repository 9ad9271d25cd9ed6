/*
 * Registers sharing and vibration functions for scripts. The share result enum and the two utility
 * classes go into separate modules, each with its own static object and callback.
 */
#include "engine/graphics/resources/Texture2D.h"
#include "game/bindings/Bindings.h"
#include "game/platform/device/NativeShareUtil.h"
#include "game/platform/device/VibrationUtil.h"

namespace Game {
namespace {

void BindShareResult(Module& module) {
    // Each script name is paired with its enumerator, so reordering the C++ enum does not mix up
    // the names.
    Enum<ShareResult>(module, "ShareResult",
                      {{"Unknown", ShareResult::Unknown},
                       {"Shared", ShareResult::Shared},
                       {"NotShared", ShareResult::NotShared}});
}

void BindDevice(Module& module) {
    // The default lets a script leave out the last argument of the three share calls, which then
    // receive null.
    Class<NativeShareUtil>(module, "NativeShareUtil")
        .Constructor()
        .Function<&NativeShareUtil::ShareImage>("ShareImage", Defaults(nullptr))
        .Function<&NativeShareUtil::ShareTexture>("ShareTexture", Defaults(nullptr))
        .Function<&NativeShareUtil::ShareText>("ShareText", Defaults(nullptr))
        .Function<&NativeShareUtil::DefaultCallback>("DefaultCallback");

    // Android and iOS entries are registered without any platform condition, so a script finds all
    // the names on either system and has to choose the fitting call itself.
    Class<VibrationUtil>(module, "VibrationUtil")
        .Constructor()
        .Function<&VibrationUtil::IsSupport>("IsSupport")
        .Function<&VibrationUtil::Init>("Init")
        .Function<&VibrationUtil::TapPopVibrate>("TapPopVibrate")
        .Function<&VibrationUtil::TapPeekVibrate>("TapPeekVibrate")
        .Function<&VibrationUtil::TapNopeVibrate>("TapNopeVibrate")
        .Function<&VibrationUtil::TapVibrate>("TapVibrate")
        .Function<&VibrationUtil::TapAndroidVibrateCustom>("TapAndroidVibrateCustom")
        .Function<&VibrationUtil::TapAndroidPattern>("TapAndroidPattern")
        .Function<&VibrationUtil::TapAndroidCancelVibrate>("TapAndroidCancelVibrate")
        .Function<&VibrationUtil::AndroidVersion>("AndroidVersion")
        .Function<&VibrationUtil::VibrateIOS>("VibrateIOS")
        .Function<&VibrationUtil::VibrateIOS_SelectionChanged>("VibrateIOS_SelectionChanged")
        .Variable<&VibrationUtil::IsInit>("IsInit");
}

// Scripts find the enum under a different module name than the share functions, so moving it would
// break their lookups.
const Bindings shareResult("ShareSheet", BindShareResult);
const Bindings device("ThirdSDK", BindDevice);

} // namespace
} // namespace Game
