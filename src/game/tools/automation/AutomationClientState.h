#pragma once

#include "game/tools/automation/AutomationPacketFilter.h"

#include <atomic>
#include <memory>
#include <string>

namespace Game::Tools {

/// What a server keeps of one accepted connection. Shared by the socket thread that serves it and the main
/// thread that answers it; the connection itself is touched only on the socket thread.
class AutomationClientState {
public:
    struct Link;

    AutomationClientState(std::string remote, std::unique_ptr<Link> link);
    ~AutomationClientState();

    /// The peer's IPv4 address and port joined by a colon.
    const std::string& Remote() const { return m_remote; }
    AutomationPacketFilter& Filter() { return m_filter; }
    /// False once its read loop has seen the peer go, or the server closed it. Any thread.
    bool IsConnected() const { return m_connected; }

private:
    friend class AutomationTcpServer;

    std::string m_remote;
    AutomationPacketFilter m_filter;
    std::atomic<bool> m_connected = true;
    std::unique_ptr<Link> m_link;
};

} // namespace Game::Tools
