#pragma once

#include "game/tools/automation/AutomationClientState.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace Game::Tools {

/// One listening TCP server of the automation channel, with a socket thread of its own.
///
/// The callbacks run on that thread; set them before Start. Each connection has one write in flight at a
/// time, and what waits behind it is capped: the next reply in line is always let through whole, the oldest
/// pushes give way first, and a peer that lets even the replies beyond it pile up is closed.
class AutomationTcpServer {
public:
    using Client = std::shared_ptr<AutomationClientState>;

    /// Bytes that may wait behind a connection's write in flight, besides the next reply in line.
    static constexpr std::size_t kMostWaiting = 8 * 1024 * 1024;

    /// Whether the server can listen on the text as an address: an IPv4 or IPv6 address.
    static bool IsAddress(const std::string& text);

    /// Port 0 lets the system choose.
    AutomationTcpServer(std::string address, int port);
    /// Stops.
    ~AutomationTcpServer();

    /// Listens with a backlog of 10 and begins accepting. Throws IoError when the port cannot be bound.
    void Start();
    /// Closes the listener and every connection, and joins the socket thread. Nothing after it is sent.
    void Stop();
    bool IsRunning() const;

    /// Queues the bytes for the connection: at once on the socket thread, else by handing them to it. A push
    /// may be dropped for later ones; a reply is not. Throws StateError when the server does not run and
    /// ArgumentError for no connection or no bytes; a connection that has gone is skipped.
    void Send(const Client& client, std::string bytes, bool isPush = false);

    /// Runs the work on the socket thread once the delay has passed, unless the server stops first; from
    /// another thread, after what was handed to the socket thread before. Nothing happens when the server
    /// does not run.
    void Schedule(std::chrono::milliseconds delay, std::function<void()> work);

    /// The port it listens on once started (the one chosen, for port 0), else the one it was made for.
    int Port() const;

    std::function<void(const Client&)> onConnected;
    std::function<void(const Client&)> onDisconnected;
    std::function<void(const Client&)> onReceived;

private:
    struct Inner;
    std::unique_ptr<Inner> m_inner;
};

} // namespace Game::Tools
