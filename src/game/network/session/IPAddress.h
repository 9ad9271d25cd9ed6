#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Game {

/// An IPv4 or IPv6 address.
struct IPAddress {
    /// Reads a literal address; never asks a name server.
    static std::optional<IPAddress> TryParse(const std::string& text);
    /// The same, but throws FormatError.
    static IPAddress Parse(const std::string& text);

    /// The host's addresses in the resolver's order. Blocks. Throws SocketErrorException for an unknown host.
    static std::vector<IPAddress> Resolve(const std::string& hostName);

    /// The addresses of all this device's interfaces, in the system's order.
    static std::vector<IPAddress> OfInterfaces();

    /// The canonical form.
    std::string text;
    bool isIPv6 = false;
};

} // namespace Game
