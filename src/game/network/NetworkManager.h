#pragma once

#include "engine/host/Application.h"
#include "game/core/Prelude.h"

#include <atomic>
#include <memory>
#include <optional>
#include <string>

namespace Game {

class Session;

enum class ADDRESSFAM { IPv4, IPv6 };

/// Keeps every session for the life of the process and updates them. Main thread only.
class NetworkManager {
public:
    NetworkManager() = delete;

    template <class T>
    static std::shared_ptr<T> CreateSession() {
        auto session = std::make_shared<T>();
        RegisterSession(session);
        return session;
    }

    /// Once a frame: updates the sessions, oldest first. An error of one reaches the caller, and the later
    /// ones wait for the next frame.
    static void Tick();

    /// Closes every session's socket at once.
    static void OnApplicationQuit();

    static void UpdateReachability();

    /// True when there is NO network. The scripts rely on the inversion.
    static bool isNetworkReachable();

    /// The host's first address, or "" if it has none. "http://" and "https://" are ignored. Blocks, and
    /// throws SocketErrorException when the look-up fails.
    static std::string GetIPByDomain(const std::string& domain);

    /// GetLocalIP for IPv4.
    static std::string GetIP();

    /// The last address of the family among all interfaces, or "". Nothing if the system has no IPv6.
    static std::optional<std::string> GetLocalIP(ADDRESSFAM family);

    /// The local IPv4 address from which the internet would be reached. Sends nothing.
    static std::string GetIPAddressByUDP();

    /// Set by the scripts.
    static inline NetworkReachability Reachability = NetworkReachability::NotReachable;
    /// Follows Reachability at each tick. Any thread may read it.
    static inline std::atomic<bool> IsCarrierDataNetwork = false;

private:
    static void RegisterSession(std::shared_ptr<Session> session);
};

} // namespace Game
