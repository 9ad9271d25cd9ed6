#pragma once

#include "game/platform/bridge/IJavaBridge.h"
#include "game/platform/device/ICrashReporter.h"
#include "game/platform/device/IDevice.h"
#include "game/platform/device/IShareSheet.h"
#include "game/platform/device/IVibrator.h"

namespace Game {

/// All that differs between a phone and a desktop. Main thread only.
struct PlatformServices {
    /// The desktop's, until a host or a test assigns others. They are released when the application shuts
    /// down.
    static PlatformServices& Current();

    std::unique_ptr<IJavaBridge> bridge;
    std::unique_ptr<IDevice> device;
    std::unique_ptr<IShareSheet> shareSheet;
    /// The only one that may be absent.
    std::unique_ptr<IVibrator> vibrator;
    std::unique_ptr<ICrashReporter> crashReporter;
};

} // namespace Game
