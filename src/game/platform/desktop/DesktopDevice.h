#pragma once

#include "game/platform/device/IDevice.h"

#include <sys/types.h>

namespace Game {

/// A desktop as the game's device. It does not fold and knows no thermal status; requests for an album or a
/// review are logged.
class DesktopDevice final : public IDevice {
public:
    int BatteryTemperature() override;
    int ThermalStatus() override;
    int FoldState() override;

    std::string PackageId() override;
    std::vector<std::string> InstalledPackages() override { return {PackageId()}; }

    /// Starts the program that the setting "DesktopDevice.Opener" names, with the address as its only
    /// argument. Without the setting that is xdg-open, or in a headless run none at all.
    void OpenUrl(const std::string& url) override;
    void ScanMediaFile(const std::string& path) override;
    void StartReview() override;
    void Restart() override;

private:
    /// An opener may live as long as the browser, so nobody waits for it; the ended ones are collected by the
    /// next.
    std::vector<pid_t> m_openers;
};

} // namespace Game
