/*
 * Keeps the one set of platform services, building the desktop's on first use and dropping it at
 * the shutdown stage.
 */
#include "game/platform/PlatformServices.h"

#include "base/NeverDestroyed.h"
#include "engine/host/Frame.h"
#include "game/platform/desktop/DesktopBridge.h"
#include "game/platform/desktop/DesktopDevice.h"
#include "game/platform/desktop/DesktopShareSheet.h"
#include "game/platform/device/FileCrashReporter.h"

namespace Game {
namespace {

struct Slot {
    std::optional<PlatformServices> services;
};

// References obtained from Current dangle after this, and a later call builds a new desktop set,
// without whatever a host had assigned.
const FrameHook release(FrameStage::Shutdown, [] { NeverDestroyed<Slot>().services.reset(); });

} // namespace

PlatformServices& PlatformServices::Current() {
    std::optional<PlatformServices>& services = NeverDestroyed<Slot>().services;
    if (!services) {
        // No vibrator is named, so that pointer stays null and its users must check it.
        services = PlatformServices{.bridge = std::make_unique<DesktopBridge>(),
                                    .device = std::make_unique<DesktopDevice>(),
                                    .shareSheet = std::make_unique<DesktopShareSheet>(),
                                    .crashReporter = std::make_unique<FileCrashReporter>()};
    }
    return *services;
}

} // namespace Game
