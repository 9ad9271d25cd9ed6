#pragma once

#include <string>
#include <vector>

namespace Game {

/// What the game asks of the device without going through the platform SDK. Main thread only. Whatever the
/// device cannot do throws.
class IDevice {
public:
    virtual ~IDevice() = default;

    /// In tenths of a degree Celsius.
    virtual int BatteryTemperature() = 0;
    /// As the system numbers them.
    virtual int ThermalStatus() = 0;
    virtual int FoldState() = 0;

    /// The application's own.
    virtual std::string PackageId() = 0;
    virtual std::vector<std::string> InstalledPackages() = 0;

    /// In the browser, or in the application that handles the address's scheme.
    virtual void OpenUrl(const std::string& url) = 0;
    /// Makes a saved picture show in the photo album.
    virtual void ScanMediaFile(const std::string& path) = 0;
    virtual void StartReview() = 0;
    /// Starts the application anew and ends this process.
    virtual void Restart() = 0;
};

} // namespace Game
