#pragma once

#include "game/platform/device/IDevice.h"
#include "game/platform/jni/JavaObject.h"

namespace Game {

/// A phone, reached through the application's activity. That must have a method `void InAppReview()`.
class JniDevice final : public IDevice {
public:
    explicit JniDevice(JavaObject activity) : m_activity(std::move(activity)) {}

    int BatteryTemperature() override;
    int ThermalStatus() override;
    /// Only some makers' window managers can tell.
    int FoldState() override;

    std::string PackageId() override;
    std::vector<std::string> InstalledPackages() override;

    void OpenUrl(const std::string& url) override;
    void ScanMediaFile(const std::string& path) override;
    void StartReview() override;
    void Restart() override;

private:
    JavaObject m_activity;
};

/// The activity's system service of that name, or null.
jobject SystemService(const JavaScope& java, const JavaObject& activity, const char* name);

} // namespace Game
