/*
 * Passes requests on to the platform's device service. The two sensor readings turn its errors
 * into -1, while the other device calls let them through. The review check asks nothing of the
 * device: it loads counters from the preferences, counts the query and stores them again.
 */
#include "game/platform/device/NativeUtil.h"

#include "base/text/Format.h"
#include "base/text/Strings.h"
#include "engine/host/Application.h"
#include "engine/host/Preferences.h"
#include "game/core/log/CLogger.h"
#include "game/platform/PlatformServices.h"
#include "game/platform/device/ReviewData.h"
#include "game/platform/records/JsonTool.h"

#include <ctime>

namespace Game {
namespace {

// Another key here would lose the counts that players have stored.
constexpr char kReviewPreference[] = "Review_data";

IDevice& Device() {
    return *PlatformServices::Current().device;
}

int LocalDayOfYear() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_yday starts at 0, so 1 January gives 1 and 31 December 365 or 366.
    return local.tm_yday + 1;
}

} // namespace

float NativeUtil::GetBatteryTemperature() {
    try {
        // The cast comes before the division to keep the fraction: 315 gives 31.5.
        const float degrees = static_cast<float>(Device().BatteryTemperature()) / 10;
        CLogger::Log(Format("Battery Temperature: {0}", degrees));
        return degrees;
    } catch (const Error&) {
        return -1;
    }
}

int NativeUtil::CurrentThermalStatus() {
    try {
        const int status = Device().ThermalStatus();
        CLogger::Log(Format("thermal status: {0}", status));
        return status;
    } catch (const Error&) {
        return -1;
    }
}

void NativeUtil::RestartApp(int /*delay*/) {
    Application::Quit();
}

void NativeUtil::openAPPMarket() {
    CLogger::Log("openAPPMarket Google Start");
    Device().OpenUrl("market://details?id=" + Device().PackageId());
    CLogger::Log("openAPPMarket End");
    CLogger::Log("openAPPMarket Calling");
}

void NativeUtil::CustomOpenURL(const std::string& url) {
    Device().OpenUrl(url);
}

bool NativeUtil::JudgeHaveApp(const std::string& pageName) {
    // Only the whole name matches, case included.
    return std::ranges::count(Device().InstalledPackages(), pageName) > 0;
}

void NativeUtil::RefreshPhotoAlbumPreview(const std::string& FilePath) {
    Device().ScanMediaFile(FilePath);
    CLogger::Log(" Refresh PhotoAlbum Preview");
}

void NativeUtil::OpenInAppReview() {
    Device().StartReview();
    CLogger::Log("Call Android In-App Review");
}

bool NativeUtil::isReviewCanShow() {
    const std::string stored = Preferences::GetString(kReviewPreference);
    // Leaves before anything is counted or stored.
    if (Trim(stored) == "null") {
        CLogger::Log("Error:ReviewData is Empty");
        return false;
    }
    // Fresh counters hold -1, which equals no real day, week or month, so the first query passes
    // all rules.
    ReviewData data = stored.empty() ? ReviewData() : JsonTool::Json2Object<ReviewData>(stored);
    const bool allowed = data.CountQuery(LocalDayOfYear());
    // Stored after a refusal too, because a refused query also moves the counters.
    Preferences::SetString(kReviewPreference, JsonTool::Object2Json(data));
    return allowed;
}

} // namespace Game
