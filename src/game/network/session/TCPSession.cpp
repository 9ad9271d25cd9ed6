/*
 * Supplies the session with a TCP socket, and shuts it down both ways before Disconnect closes it.
 */
#include "game/network/session/TCPSession.h"

#include "game/network/session/Socket.h"

namespace Game {

std::unique_ptr<Socket> TCPSession::CreateSocket(bool ipv6) {
    return Socket::OpenTcp(ipv6, SO_SENDBUF, SO_RECVBUF);
}

void TCPSession::BeforeDisconnect(Socket& socket) {
    socket.Shutdown();
}

} // namespace Game
