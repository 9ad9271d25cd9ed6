#include "game/platform/jni/JniServices.h"

#include "game/platform/device/FileCrashReporter.h"
#include "game/platform/jni/JniBridge.h"
#include "game/platform/jni/JniDevice.h"
#include "game/platform/jni/JniShareSheet.h"
#include "game/platform/jni/JniVibrator.h"

namespace Game {

PlatformServices JniServices(JavaVM& vm, jobject activity) {
    const JavaObject kept(vm, activity);
    PlatformServices services;
    services.bridge = std::make_unique<JniBridge>(vm);
    services.device = std::make_unique<JniDevice>(kept);
    services.shareSheet = std::make_unique<JniShareSheet>(kept);
    services.vibrator = std::make_unique<JniVibrator>(kept);
    services.crashReporter = std::make_unique<FileCrashReporter>();
    return services;
}

} // namespace Game
