#include "game/network/session/SocketInfo.h"

#include "game/network/NetworkErrors.h"

#include <chrono>
#include <random>
#include <utility>

namespace Game {
namespace {

/// The time in 100-ns ticks, with random digits below the millisecond.
std::int64_t DrawFlag() {
    constexpr std::int64_t kTicksPerMillisecond = 10000;
    static std::minstd_rand random{std::random_device()()};
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return now / std::chrono::milliseconds(1) * kTicksPerMillisecond + random() % kTicksPerMillisecond;
}

} // namespace

SocketInfo::SocketInfo(std::unique_ptr<Socket> socket, std::int32_t sendBufferSize,
                       std::int32_t receiveBufferSize, FrameParser parser)
    : m_socket(std::move(socket)), m_flag(DrawFlag()), m_sendBuffer(sendBufferSize),
      ReceiveBuffer(receiveBufferSize), m_parser(std::move(parser)) {}

void SocketInfo::Connect(const IPAddress& address, std::uint16_t port) {
    m_socket->Connect(address, port, Then(&SocketInfo::OnConnected));
}

void SocketInfo::StartSending() {
    // Both sides exchange the flag, so whoever gives it up sees every frame whose writer found it taken.
    while (!m_Sending.exchange(true)) {
        if (!SendCommitted())
            return;
        m_Sending.exchange(false);
        if (m_sendBuffer.WrittenCount() == 0)
            return;
    }
}

std::exception_ptr SocketInfo::TakeError() {
    const std::scoped_lock lock(m_errorMutex);
    if (m_InnerException)
        m_NeedFireOnConnected = false;
    return std::exchange(m_InnerException, nullptr);
}

void SocketInfo::Close() {
    m_closed = true;
    m_socket->Close();
}

Socket::Completion SocketInfo::Then(Step step) {
    return [self = shared_from_this(), step](Socket::Result result) {
        if (self->m_closed)
            return;
        std::exception_ptr failure;
        try {
            if (result.error)
                throw SocketErrorException(result.error);
            std::invoke(step, *self, result.count);
        } catch (const std::exception&) {
            failure = std::current_exception();
        }
        // Outside the handler, so that this thread keeps no share in what the main thread will rethrow.
        if (failure)
            self->Park(std::move(failure));
    };
}

void SocketInfo::OnConnected(std::size_t) {
    m_NeedFireOnConnected = true;
    StartReceiving();
}

// The parser refuses frames larger than the ring, so there is always room. Both free pieces are offered
// because a datagram that found too little space would lose its end.
void SocketInfo::StartReceiving() {
    const std::span<char> all = ReceiveBuffer.InnerBuffer();
    const std::int32_t beforeWrap = ReceiveBuffer.UnwrittenLineCount();
    m_socket->Receive({all.subspan(ReceiveBuffer.UnwrittenPosition(), beforeWrap),
                       all.first(ReceiveBuffer.UnwrittenCount() - beforeWrap)},
                      Then(&SocketInfo::OnReceived));
}

void SocketInfo::OnReceived(std::size_t count) {
    if (count == 0)
        throw SocketErrorException(std::string(kClosedByPeer));
    ReceiveBuffer.IncreaseWritten(static_cast<std::int32_t>(count));
    m_parser.Parse(ReceiveBuffer);
    StartReceiving();
}

// True when the ring is empty. Otherwise the flag stays taken: for OnSent, or for good after an error.
bool SocketInfo::SendCommitted() {
    while (const std::int32_t count = m_sendBuffer.WrittenLineCount()) {
        const auto bytes = m_sendBuffer.InnerBuffer().subspan(m_sendBuffer.WrittenPosition(), count);
        const Socket::Result result = m_socket->SendSome(bytes);
        if (result.error) {
            Park(std::make_exception_ptr(SocketErrorException(result.error)));
            return false;
        }
        if (result.count == 0) {
            m_socket->Send(bytes, Then(&SocketInfo::OnSent));
            return false;
        }
        ReleaseSent(result.count);
    }
    return true;
}

void SocketInfo::ReleaseSent(std::size_t count) {
    m_sendBuffer.IncreaseRead(static_cast<std::int32_t>(count));
    m_sendBuffer.ClearRead();
}

void SocketInfo::OnSent(std::size_t count) {
    ReleaseSent(count);
    m_Sending.exchange(false);
    StartSending();
}

void SocketInfo::Park(std::exception_ptr error) {
    const std::scoped_lock lock(m_errorMutex);
    if (!m_InnerException)
        m_InnerException = std::move(error);
}

} // namespace Game
