/*
 * Implements Socket for TCP and UDP with one Asio template. The first socket starts a single
 * network thread that runs the shared io_context, and the completions of all sockets run there.
 * Calls may come from any thread, so each operation takes the socket's own mutex while it starts
 * or performs its work. Asio's errors pass through as results, except for two that are turned into
 * an empty success: end of stream and a send that would block.
 */
#include "game/network/session/Socket.h"

#include "base/NeverDestroyed.h"
#include "game/network/NetworkErrors.h"

// Asio's fences only add to what its locks order, and the thread sanitizer cannot follow them.
#define ASIO_DISABLE_FENCED_BLOCK
#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/ip/udp.hpp>

#include <mutex>
#include <thread>

namespace Game {
namespace {

/// Sessions keep their sockets until the process ends, so the context outlives the thread that runs it.
asio::io_context& RunningContext() {
    auto& context = NeverDestroyed<asio::io_context>();
    // Started by the first call. At the end of the process the jthread's destructor requests a
    // stop and joins.
    static const std::jthread thread([&context](std::stop_token stop) {
        // Without the guard, run() would return as soon as no operation was pending, and later
        // completions would never run.
        const auto work = asio::make_work_guard(context);
        const std::stop_callback onStop(stop, [&context] { context.stop(); });
        context.run();
    });
    return context;
}

auto Adapt(Socket::Completion done) {
    // The count has a default because a connect handler is given only the error.
    return [done = std::move(done)](std::error_code error, std::size_t count = 0) {
        // End of stream becomes a count of 0 without an error, the form in which Receive reports
        // that the peer has closed.
        done(error == asio::error::eof ? Socket::Result() : Socket::Result{error, count});
    };
}

template <class Protocol>
class AsioSocket final : public Socket {
public:
    template <class... Options>
    explicit AsioSocket(bool ipv6, const Options&... options) : m_socket(RunningContext()) {
        try {
            m_socket.open(ipv6 ? Protocol::v6() : Protocol::v4());
            // Makes the synchronous send in SendSome report would_block instead of waiting with
            // the mutex held.
            m_socket.non_blocking(true);
            (m_socket.set_option(options), ...);
        } catch (const std::system_error& error) {
            throw SocketErrorException(error.code());
        }
    }

    void Connect(const IPAddress& address, std::uint16_t port, Completion done) override {
        const std::scoped_lock lock(m_mutex);
        m_socket.async_connect({asio::ip::make_address(address.text), port}, Adapt(std::move(done)));
    }

    void Receive(std::array<std::span<char>, 2> space, Completion done) override {
        // Asio copies these two descriptors, so the array may go out of scope, but the memory they
        // describe must outlive the operation.
        const std::array pieces{asio::buffer(space[0].data(), space[0].size()),
                                asio::buffer(space[1].data(), space[1].size())};
        const std::scoped_lock lock(m_mutex);
        m_socket.async_receive(pieces, Adapt(std::move(done)));
    }

    Result SendSome(std::span<const char> bytes) override {
        const std::scoped_lock lock(m_mutex);
        Result result;
        result.count = m_socket.send(asio::buffer(bytes.data(), bytes.size()), 0, result.error);
        // A full system buffer is no failure: the caller sees a count of 0 and can turn to Send,
        // which waits for room.
        return result.error == asio::error::would_block ? Result() : result;
    }

    void Send(std::span<const char> bytes, Completion done) override {
        const std::scoped_lock lock(m_mutex);
        m_socket.async_send(asio::buffer(bytes.data(), bytes.size()), Adapt(std::move(done)));
    }

    void Shutdown() override {
        const std::scoped_lock lock(m_mutex);
        std::error_code ignored;
        m_socket.shutdown(asio::socket_base::shutdown_both, ignored);
    }

    void Close() override {
        const std::scoped_lock lock(m_mutex);
        std::error_code ignored;
        // Pending operations finish with an error, and their completions still run later on the
        // network thread.
        m_socket.close(ignored);
    }

    void Abort() override {
        const std::scoped_lock lock(m_mutex);
        std::error_code ignored;
        // A linger time of zero makes the close discard unsent data; on TCP it resets the
        // connection.
        m_socket.set_option(asio::socket_base::linger(true, 0), ignored);
        m_socket.close(ignored);
    }

private:
    // Asio's sockets are not safe to share. No call under this lock waits.
    std::mutex m_mutex;
    typename Protocol::socket m_socket;
};

} // namespace

std::unique_ptr<Socket> Socket::OpenTcp(bool ipv6, int sendBufferSize, int receiveBufferSize) {
    using Option = asio::socket_base;
    // The options are set while the socket is being opened, and so before any connect.
    return std::make_unique<AsioSocket<asio::ip::tcp>>(ipv6, Option::keep_alive(true),
                                                       Option::send_buffer_size(sendBufferSize),
                                                       Option::receive_buffer_size(receiveBufferSize));
}

std::unique_ptr<Socket> Socket::OpenUdp(bool ipv6) {
    return std::make_unique<AsioSocket<asio::ip::udp>>(ipv6);
}

} // namespace Game
