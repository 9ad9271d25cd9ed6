#pragma once

#include "game/network/session/Session.h"
#include "game/network/session/Socket.h"

namespace Game {

/// The same frames over a connected datagram socket.
class UDPSession : public Session {
protected:
    std::unique_ptr<Socket> CreateSocket(bool ipv6) override { return Socket::OpenUdp(ipv6); }
};

} // namespace Game
