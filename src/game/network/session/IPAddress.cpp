#include "game/network/session/IPAddress.h"

#include "base/ScopeExit.h"
#include "game/network/NetworkErrors.h"

#include <ifaddrs.h>
#include <netdb.h>

namespace Game {
namespace {

void Append(std::vector<IPAddress>& addresses, const sockaddr* address) {
    if (!address || (address->sa_family != AF_INET && address->sa_family != AF_INET6))
        return;
    const bool isIPv6 = address->sa_family == AF_INET6;
    const socklen_t size = isIPv6 ? sizeof(sockaddr_in6) : sizeof(sockaddr_in);
    char text[NI_MAXHOST];
    if (getnameinfo(address, size, text, sizeof text, nullptr, 0, NI_NUMERICHOST) == 0)
        addresses.push_back({text, isIPv6});
}

/// Returns getaddrinfo's status.
int LookUp(const std::string& name, int flags, std::vector<IPAddress>& addresses) {
    if (name.empty() || name.find('\0') != std::string::npos)
        return EAI_NONAME;
    const addrinfo hints{.ai_flags = flags, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (const int status = getaddrinfo(name.c_str(), nullptr, &hints, &found))
        return status;
    const ScopeExit release([found] { freeaddrinfo(found); });
    for (const addrinfo* entry = found; entry; entry = entry->ai_next)
        Append(addresses, entry->ai_addr);
    return 0;
}

} // namespace

std::optional<IPAddress> IPAddress::TryParse(const std::string& text) {
    std::vector<IPAddress> addresses;
    LookUp(text, AI_NUMERICHOST, addresses);
    return addresses.empty() ? std::nullopt : std::optional(addresses.front());
}

IPAddress IPAddress::Parse(const std::string& text) {
    if (auto address = TryParse(text))
        return *address;
    throw FormatError('"' + text + "\" is not an IP address");
}

std::vector<IPAddress> IPAddress::Resolve(const std::string& hostName) {
    std::vector<IPAddress> addresses;
    const int status = LookUp(hostName, 0, addresses);
    if (status != 0 && status != EAI_NODATA)
        throw SocketErrorException("cannot resolve \"" + hostName + "\": " + gai_strerror(status));
    return addresses;
}

std::vector<IPAddress> IPAddress::OfInterfaces() {
    ifaddrs* found = nullptr;
    if (getifaddrs(&found) != 0)
        throw SocketErrorException(std::error_code(errno, std::system_category()));
    const ScopeExit release([found] { freeifaddrs(found); });
    std::vector<IPAddress> addresses;
    for (const ifaddrs* entry = found; entry; entry = entry->ifa_next)
        Append(addresses, entry->ifa_addr);
    return addresses;
}

} // namespace Game
