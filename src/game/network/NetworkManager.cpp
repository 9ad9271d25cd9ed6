/*
 * Keeps the process's list of sessions and drives it: Tick refreshes the reachability flag before
 * it updates the sessions, OnApplicationQuit passes the quit on, and a shutdown hook resets them
 * for a later start. The list has no lock, so its users must share one thread. The other functions
 * find addresses by name lookup, from the interfaces, or from the route that the system picks.
 */
#include "game/network/NetworkManager.h"

#include "base/NeverDestroyed.h"
#include "base/ScopeExit.h"
#include "base/text/Strings.h"
#include "engine/host/Frame.h"
#include "game/network/NetworkErrors.h"
#include "game/network/chat/NetMsgRegisterHelper.h"
#include "game/network/routing/LuaThriftReceiver.h"
#include "game/network/session/IPAddress.h"
#include "game/network/session/Session.h"

#include <arpa/inet.h>
#include <unistd.h>

namespace Game {
namespace {

// Construction registers the messages, so this happens at the first use of the session list,
// before it holds a session.
struct Registry {
    Registry() { NetMsgRegisterHelper::RegisterAllMsg(); }

    std::vector<std::shared_ptr<Session>> ListSession;
};

std::vector<std::shared_ptr<Session>>& Sessions() {
    return NeverDestroyed<Registry>().ListSession;
}

// The sessions live on past the engine, while the scripts' listeners end with the scripts and the quit has
// aborted the connection: a later start, as in tests, must neither call those listeners nor meet that abort.
void ForgetTheEndedGame() {
    for (const auto& session : Sessions()) {
        session->ForgetConnection();
        // A session without this receiver throws here; catching inside the loop lets the remaining
        // sessions be reset too.
        try {
            session->GetReceiver<LuaThriftReceiver>()->OnReceived.Clear();
        } catch (const InexistenceException&) {
        }
    }
}

const FrameHook forgetAtShutdown(FrameStage::Shutdown, ForgetTheEndedGame);

bool SupportsIPv6() {
    const int probe = socket(AF_INET6, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (probe >= 0)
        close(probe);
    return probe >= 0;
}

// Passes on a result of 0 or more and throws on a negative one. It must wrap the call directly,
// since another call in between could overwrite errno.
int Checked(int result) {
    if (result < 0)
        throw SocketErrorException(std::error_code(errno, std::system_category()));
    return result;
}

} // namespace

void NetworkManager::RegisterSession(std::shared_ptr<Session> session) {
    Sessions().push_back(std::move(session));
}

void NetworkManager::Tick() {
    UpdateReachability();
    // By index, because a listener may create a session.
    for (std::size_t i = 0; i < Sessions().size(); ++i)
        Sessions()[i]->Update();
}

void NetworkManager::OnApplicationQuit() {
    for (const auto& session : Sessions())
        session->OnApplicationQuit();
}

void NetworkManager::UpdateReachability() {
    IsCarrierDataNetwork = Reachability == NetworkReachability::ReachableViaCarrierDataNetwork;
}

bool NetworkManager::isNetworkReachable() {
    return Reachability == NetworkReachability::NotReachable;
}

std::string NetworkManager::GetIPByDomain(const std::string& domain) {
    const auto addresses = IPAddress::Resolve(ReplaceAll(ReplaceAll(domain, "http://", ""), "https://", ""));
    return addresses.empty() ? "" : addresses.front().text;
}

std::string NetworkManager::GetIP() {
    return *GetLocalIP(ADDRESSFAM::IPv4);
}

// The last match wins, as the loop runs on, and no match gives an empty string. Only IPv6 without
// support gives nullopt, so GetIP can dereference its IPv4 result.
std::optional<std::string> NetworkManager::GetLocalIP(ADDRESSFAM family) {
    const bool ipv6 = family == ADDRESSFAM::IPv6;
    if (ipv6 && !SupportsIPv6())
        return std::nullopt;
    std::string last;
    for (const IPAddress& address : IPAddress::OfInterfaces()) {
        if (address.isIPv6 == ipv6)
            last = address.text;
    }
    return last;
}

std::string NetworkManager::GetIPAddressByUDP() {
    const int probe = Checked(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    const ScopeExit release([probe] { close(probe); });

    // Connecting a datagram socket only picks the route, so any address beyond the local networks serves.
    sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(65530), .sin_addr = {inet_addr("203.0.113.1")}};
    socklen_t size = sizeof address;
    Checked(connect(probe, reinterpret_cast<sockaddr*>(&address), size));
    // Connecting has given the socket the local address of that route, which now replaces the
    // destination in the same structure.
    Checked(getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size));
    char text[INET_ADDRSTRLEN];
    return inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
}

} // namespace Game
