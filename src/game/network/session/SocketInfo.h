#pragma once

#include "game/network/session/FrameParser.h"
#include "game/network/session/Socket.h"

#include <exception>
#include <mutex>

namespace Game {

/// One connection of a session: its socket, its two rings, and what the network thread has to tell the main
/// thread. Each attempt gets a new one, so nothing that befalls an old socket can reach its successor.
/// Pending completions keep it alive.
class SocketInfo : public std::enable_shared_from_this<SocketInfo> {
public:
    /// The message of the SocketErrorException parked when the peer has closed the connection.
    static constexpr std::string_view kClosedByPeer = "BytesTransferred_Is_Zero";

    SocketInfo(std::unique_ptr<Socket> socket, std::int32_t sendBufferSize, std::int32_t receiveBufferSize,
               FrameParser parser);

    Socket& GetSocket() { return *m_socket; }
    /// Tells this connection from others in logs.
    std::int64_t Flag() const { return m_flag; }

    /// Connects, and then receives until something fails.
    void Connect(const IPAddress& address, std::uint16_t port);

    /// The main thread commits whole frames here, then calls StartSending.
    LoopBuffer& SendBuffer() { return m_sendBuffer; }
    /// Sends what has been committed, unless another thread is doing so. Any thread.
    void StartSending();

    /// True once, after the connection has been made.
    bool TakeConnected() { return m_NeedFireOnConnected.exchange(false); }
    /// The first error since the last call, if any. It cancels a connect event that is still pending.
    std::exception_ptr TakeError();

    /// Closes the socket and ignores the completions that are still to come.
    void Close();

private:
    using Step = void (SocketInfo::*)(std::size_t count);

    Socket::Completion Then(Step step);
    void OnConnected(std::size_t);
    void StartReceiving();
    void OnReceived(std::size_t count);
    bool SendCommitted();
    void ReleaseSent(std::size_t count);
    void OnSent(std::size_t count);
    void Park(std::exception_ptr error);

    const std::unique_ptr<Socket> m_socket;
    const std::int64_t m_flag;
    LoopBuffer m_sendBuffer;
    LoopBuffer ReceiveBuffer;
    FrameParser m_parser;

    /// Whoever sets this is the send ring's consumer.
    std::atomic<bool> m_Sending = false;
    std::atomic<bool> m_NeedFireOnConnected = false;
    std::atomic<bool> m_closed = false;
    std::mutex m_errorMutex;
    std::exception_ptr m_InnerException;
};

} // namespace Game
