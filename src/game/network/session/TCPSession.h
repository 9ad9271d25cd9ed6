/*
 * A session over TCP, whose constants size the system's socket buffers, not the session's own
 * rings.
 */
#pragma once

#include "game/network/session/Session.h"

namespace Game {

class TCPSession : public Session {
public:
    static constexpr int SO_SENDBUF = 65535;
    static constexpr int SO_RECVBUF = 65535;

protected:
    std::unique_ptr<Socket> CreateSocket(bool ipv6) override;
    void BeforeDisconnect(Socket& socket) override;
};

} // namespace Game
