#pragma once

#include "game/network/session/IPAddress.h"

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <system_error>

namespace Game {

/// An asynchronous socket that any thread may call. All completions of all sockets run on the one network
/// thread, never inside the call that started them. Memory handed over must stay valid until then.
class Socket {
public:
    struct Result {
        std::error_code error;
        std::size_t count = 0;
    };
    using Completion = std::function<void(Result)>;

    /// With keep-alive. The factories throw SocketErrorException.
    static std::unique_ptr<Socket> OpenTcp(bool ipv6, int sendBufferSize, int receiveBufferSize);
    static std::unique_ptr<Socket> OpenUdp(bool ipv6);

    virtual ~Socket() = default;

    virtual void Connect(const IPAddress& address, std::uint16_t port, Completion done) = 0;

    /// Fills the first piece, then the second. A count of 0 means that the peer has closed.
    virtual void Receive(std::array<std::span<char>, 2> space, Completion done) = 0;

    /// Sends as much as the system takes without waiting, which may be nothing.
    virtual Result SendSome(std::span<const char> bytes) = 0;
    /// Waits for room, then sends at least one byte.
    virtual void Send(std::span<const char> bytes, Completion done) = 0;

    /// These three never fail. Closing ends what is pending with an error.
    virtual void Shutdown() = 0;
    virtual void Close() = 0;
    /// Closes without lingering over unsent bytes.
    virtual void Abort() = 0;
};

} // namespace Game
