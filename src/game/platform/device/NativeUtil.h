#pragma once

#include <cstdint>
#include <string>

namespace Game {

/// Services of the device that do not pass through the platform SDK. Main thread only. A failure of the
/// device reaches the caller, except where a fallback is named.
class NativeUtil {
public:
    /// In degrees Celsius; -1 when it cannot be read.
    static float GetBatteryTemperature();
    /// As the system numbers it; -1 when it cannot be read.
    static int CurrentThermalStatus();

    /// Quits at once. Nothing restarts the application but the player.
    static void RestartApp(int delay);

    /// Opens the application's own page in the store.
    static void openAPPMarket();
    static void CustomOpenURL(const std::string& url);

    /// Whether an application of that package name is installed.
    static bool JudgeHaveApp(const std::string& pageName);
    static void RefreshPhotoAlbumPreview(const std::string& FilePath);

    static void OpenInAppReview();
    /// Whether the player may be asked for a review now. Every call counts; see ReviewData.
    static bool isReviewCanShow();

    /// The rest serve other editions of the game. This platform has none of them, and answers accordingly.
    static void OpenAppStore(const std::string& /*appID*/) {}
    static void OpenFacebook() {}
    static std::string GetSignMd5() { return "UNKNOWN"; }
    static std::int64_t GetFreeDiskSpace() { return 0; }
    static bool IsDarkMode() { return false; }
    static void RequestTrackingAuthorizationWithCompletionHandler_IOS() {}
    static int GetAppTrackingAuthorizationStatus_IOS() { return -1; }
    static void SaveImageToPhotosAlbum_IOS(const std::string& /*FilePath*/) {}
    static bool InAppReview_iOS() { return false; }
};

} // namespace Game
