#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Game {

/// Where this platform's resource server is, by the package's "Config/update_platform" and
/// "Config/update_allplatform".
struct PlatformUpdateConfig {
    /// Logs the reason and gives nothing when there is no usable entry. `Obb` takes the platform's "-obb"
    /// entry.
    static std::optional<PlatformUpdateConfig> CreateFromConfig(bool Obb);

    /// Scheme, host and port.
    std::string Resource_Update_RemoteIP;
    std::string Resource_Update_RemoteRoot;
    /// Pairs of an address and its backup, from the lists that precede the platform's entry.
    std::vector<std::string> Resource_Update_Backups;
};

/// Takes the platform SDK's answer for the content-delivery address, if that is a success with an absolute
/// address. `remoteIp` then has no final slash.
void ApplyCdnAnswer(int code, const std::string& url, std::string& remoteIp, std::string& remoteRoot);

} // namespace Game
