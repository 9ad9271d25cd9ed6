#include "game/platform/jni/JniServices.h"

#include "engine/web/WebView.h"
#include "game/platform/device/FileCrashReporter.h"
#include "game/platform/jni/JniBridge.h"
#include "game/platform/jni/JniDevice.h"
#include "game/platform/jni/JniShareSheet.h"
#include "game/platform/jni/JniVibrator.h"
#include "game/platform/jni/JniWebSurface.h"

namespace Game {

PlatformServices JniServices(JavaVM& vm, jobject activity) {
    const JavaObject kept(vm, activity);
    PlatformServices services;
    services.bridge = std::make_unique<JniBridge>(vm);
    services.device = std::make_unique<JniDevice>(kept);
    services.shareSheet = std::make_unique<JniShareSheet>(kept);
    services.vibrator = std::make_unique<JniVibrator>(kept);
    services.crashReporter = std::make_unique<FileCrashReporter>();
    UI::WebView::Surfaces() = [kept](const std::filesystem::path&, int, int) {
        return std::make_shared<JniWebSurface>(kept);
    };
    return services;
}

} // namespace Game
