/*
 * Accepts TCP clients and moves bytes between them and the owner's callbacks, with all socket work
 * done on one thread that runs an io_context. An accepted socket is wrapped in a Link, entered in
 * the client map and then read in a loop that feeds the client's filter and calls onReceived.
 * Outgoing bytes are handed to the socket thread, wait in the Link's queue and leave one write at
 * a time. Start opens the listener before the thread exists, so its failures reach the caller;
 * Stop posts the shutdown to the thread and then joins it.
 */
#include "game/tools/automation/AutomationTcpServer.h"

#include "base/Error.h"
#include "base/Log.h"
#include "base/text/Format.h"

// Asio's fences only add to what its locks order, and the thread sanitizer cannot follow them.
#define ASIO_DISABLE_FENCED_BLOCK
#include <asio/dispatch.hpp>
#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>

#include <algorithm>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace Game::Tools {

using asio::ip::tcp;

/// The connection and its write queue. Socket thread only.
struct AutomationClientState::Link {
    explicit Link(tcp::socket connection) : socket(std::move(connection)) {}

    tcp::socket socket;
    // Sized once in Admit. A pending read writes straight into it, so it must not be resized while
    // one is outstanding.
    std::vector<char> buffer;
    // Each entry is the bytes and whether they are a push (true) or a reply (false).
    std::deque<std::pair<std::string, bool>> waiting;
    // The sum of the sizes in waiting, without inFlight. Whatever adds to or removes from waiting
    // has to adjust it as well, or the cap in Enqueue counts wrongly.
    std::size_t waitingBytes = 0;
    // Owns the bytes of the running write; asio only refers to them, so the string stays untouched
    // until the write's handler has run.
    std::string inFlight;
    bool writing = false;
};

AutomationClientState::AutomationClientState(std::string remote, std::unique_ptr<Link> link)
    : m_remote(std::move(remote)), m_link(std::move(link)) {}

// Defined here because destroying the unique_ptr needs Link to be a complete type.
AutomationClientState::~AutomationClientState() = default;

namespace {

constexpr int kBacklog = 10;
constexpr std::size_t kLargestReadBuffer = 256 * 1024;

// The text is also the key of the client map. An IPv6 address gets no brackets: ::1 with port 5000
// gives "::1:5000".
std::string EndPointText(const tcp::endpoint& point) {
    return point.address().to_string() + ":" + std::to_string(point.port());
}

} // namespace

// The methods run on the socket thread, except for the first Accept, which Start calls before that
// thread exists. Members are destroyed in reverse order, so the thread is joined first and the
// context outlives the acceptor and the clients' sockets, which refer to it.
struct AutomationTcpServer::Inner {
    AutomationTcpServer* owner;
    std::string address;
    int port;
    // Atomic because Send, Schedule, Stop and IsRunning read it from other threads.
    std::atomic<bool> running = false;
    asio::io_context context;
    std::optional<tcp::acceptor> acceptor;
    std::mutex clientsLock;
    std::map<std::string, Client> clients;
    std::jthread thread;

    // Keeps one accept pending: the handler starts the next one, even after a failed accept. Only
    // a stopped server or a closed acceptor ends the chain.
    void Accept() {
        acceptor->async_accept([this](std::error_code error, tcp::socket socket) {
            if (!running || error == asio::error::operation_aborted)
                return;
            if (!error)
                Admit(std::move(socket));
            Accept();
        });
    }

    void Admit(tcp::socket socket) {
        std::error_code error;
        const tcp::endpoint remote = socket.remote_endpoint(error);
        // A peer that has already gone by now leaves nothing to serve.
        if (error)
            return;
        asio::socket_base::receive_buffer_size size;
        socket.get_option(size, error);
        auto link = std::make_unique<AutomationClientState::Link>(std::move(socket));
        // An unreadable option counts as 0 and so gives 4096 bytes; 65536 is taken as it is, and 1
        // MiB is cut to 262144.
        link->buffer.resize(std::clamp<std::size_t>(error ? 0 : size.value(), 4096, kLargestReadBuffer));
        const auto client = std::make_shared<AutomationClientState>(EndPointText(remote), std::move(link));
        {
            const std::scoped_lock lock(clientsLock);
            // Assignment replaces an older entry with the same end point; Drop compares the
            // pointers, so dropping the older client later leaves this one in the map.
            clients[client->Remote()] = client;
        }
        if (owner->onConnected)
            owner->onConnected(client);
        // Reading starts only now, so onReceived cannot come before onConnected has returned.
        Read(client);
    }

    void Read(const Client& client) {
        auto& link = *client->m_link;
        // The handler's copy of the shared pointer keeps the client, and with it the buffer being
        // read into, alive until the handler has run.
        link.socket.async_read_some(
            asio::buffer(link.buffer), [this, client](std::error_code error, std::size_t count) {
                // After Drop has closed the socket, the aborted read ends here, without a log line
                // or a second disconnect.
                if (!client->m_connected)
                    return;
                if (error && error != asio::error::eof && error != asio::error::operation_aborted)
                    Log::Warning(Format("TCP client {0}: {1}", client->Remote(), error.message()));
                if (error || count == 0)
                    return Drop(client);
                const std::string_view bytes(client->m_link->buffer.data(), count);
                if (!client->Filter().input(bytes)) {
                    Log::Warning(
                        Format("TCP client {0} announced a frame of more than {1} bytes or fewer than 0; "
                               "closing it",
                               client->Remote(), AutomationPacketFilter::kLargestBody));
                    // The owner is called once more before Drop, so it can still look at the
                    // client's filter ahead of onDisconnected.
                    if (owner->onReceived)
                        owner->onReceived(client);
                    return Drop(client);
                }
                // The bytes are in the filter now, so the buffer may take the next ones; reading on first
                // leaves the socket thread less to do once the main thread has been given the input.
                Read(client);
                if (owner->onReceived)
                    owner->onReceived(client);
            });
    }

    // May be called repeatedly: the exchange lets only the first call close the socket, remove the
    // client and report it. Closing aborts the pending read and write, whose handlers run later
    // and still hold the client.
    void Drop(const Client& client) {
        if (!client->m_connected.exchange(false))
            return;
        std::error_code ignored;
        client->m_link->socket.shutdown(tcp::socket::shutdown_both, ignored);
        client->m_link->socket.close(ignored);
        {
            const std::scoped_lock lock(clientsLock);
            if (const auto found = clients.find(client->Remote());
                found != clients.end() && found->second == client)
                clients.erase(found);
        }
        if (owner->onDisconnected)
            owner->onDisconnected(client);
    }

    void Enqueue(const Client& client, std::string bytes, bool isPush) {
        if (!client->m_connected)
            return;
        auto& link = *client->m_link;
        link.waitingBytes += bytes.size();
        link.waiting.emplace_back(std::move(bytes), isPush);
        // The next reply in line goes out whole however large it is (the answer to a large request, or the
        // dump of a large scene); only what waits beyond it counts against the cap.
        const auto nextReply = std::find_if(link.waiting.begin(), link.waiting.end(),
                                            [](const auto& entry) { return !entry.second; });
        // The size is copied because erasing from a deque invalidates nextReply. A lone 20 MiB
        // reply leaves 0 bytes to count; with a 9 MiB reply behind it, 9 MiB exceed the cap of 8
        // and, with no push left to drop, the client is closed. A push above the cap is dropped
        // even when nothing else waits.
        const std::size_t exempt = nextReply == link.waiting.end() ? 0 : nextReply->first.size();
        while (link.waitingBytes - exempt > kMostWaiting) {
            const auto push = std::find_if(link.waiting.begin(), link.waiting.end(),
                                           [](const auto& entry) { return entry.second; });
            if (push == link.waiting.end()) {
                Log::Warning(
                    Format("TCP client {0} reads none of its replies; closing it", client->Remote()));
                return Drop(client);
            }
            link.waitingBytes -= push->first.size();
            link.waiting.erase(push);
        }
        // While a write is running, its handler picks up the new entry; starting a second one here
        // would overwrite inFlight.
        if (!link.writing)
            WriteNext(client);
    }

    void WriteNext(const Client& client) {
        auto& link = *client->m_link;
        if (link.waiting.empty() || !client->m_connected) {
            link.writing = false;
            return;
        }
        link.writing = true;
        link.inFlight = std::move(link.waiting.front().first);
        // Measured on inFlight, since the size of the moved-from string in the queue is
        // unspecified.
        link.waitingBytes -= link.inFlight.size();
        link.waiting.pop_front();
        asio::async_write(link.socket, asio::buffer(link.inFlight),
                          [this, client](std::error_code error, std::size_t) {
                              // The client is not dropped here; that is left to the read handler,
                              // Enqueue's cap or CloseAll.
                              if (error) {
                                  // Logged here, on the socket thread, so that the log hook never hears it.
                                  if (error != asio::error::operation_aborted)
                                      Log::Warning(Format("TCP client {0}: the write failed: {1}",
                                                          client->Remote(), error.message()));
                                  client->m_link->writing = false;
                                  return;
                              }
                              WriteNext(client);
                          });
    }

    void CloseAll() {
        std::error_code ignored;
        if (acceptor)
            acceptor->close(ignored);
        // The map is emptied under the lock and walked without it: Drop takes the same
        // non-recursive mutex and would deadlock, and it erases from clients, not from the copy
        // being iterated.
        std::map<std::string, Client> left;
        {
            const std::scoped_lock lock(clientsLock);
            left.swap(clients);
        }
        for (const auto& [remote, client] : left)
            Drop(client);
    }
};

bool AutomationTcpServer::IsAddress(const std::string& text) {
    std::error_code error;
    asio::ip::make_address(text, error);
    return !error;
}

AutomationTcpServer::AutomationTcpServer(std::string address, int port) : m_inner(std::make_unique<Inner>()) {
    // The pointer stays valid because the server can be neither copied nor moved.
    m_inner->owner = this;
    m_inner->address = std::move(address);
    m_inner->port = port;
}

AutomationTcpServer::~AutomationTcpServer() {
    Stop();
}

void AutomationTcpServer::Start() {
    Log::Info("start server");
    Inner& inner = *m_inner;
    if (inner.running)
        return;
    std::error_code error;
    const asio::ip::address address = asio::ip::make_address(inner.address, error);
    if (error)
        throw ArgumentError(Format("{0} is no IP address", inner.address));
    // Kept local until it listens, so a failure leaves the server stopped with no acceptor stored.
    // Each step below runs only if the one before succeeded, which keeps the first error for the
    // message.
    tcp::acceptor acceptor(inner.context);
    const tcp::endpoint point(address, static_cast<std::uint16_t>(inner.port));
    acceptor.open(point.protocol(), error);
    if (!error)
        acceptor.set_option(tcp::acceptor::reuse_address(true), error);
    if (!error)
        acceptor.bind(point, error);
    if (!error)
        acceptor.listen(kBacklog, error);
    if (error)
        throw IoError(Format("cannot listen on {0}:{1}: {2}", inner.address, inner.port, error.message()));
    // Replaces a requested port 0 by the chosen one, so a Start after a Stop asks for that same
    // port again.
    inner.port = acceptor.local_endpoint().port();
    inner.acceptor.emplace(std::move(acceptor));
    // Set before the thread starts, whose loop would otherwise end at once.
    inner.running = true;
    inner.Accept();
    inner.thread = std::jthread([&inner] {
        // Keeps run() from returning when no operation is pending, so only stop() ends it.
        const auto work = asio::make_work_guard(inner.context);
        while (inner.running) {
            inner.context.run();
            // A stopped context runs nothing until restarted; both the poll below and a later
            // Start depend on this.
            inner.context.restart();
        }
        // The aborted operations' handlers, which let go of their connections.
        inner.context.poll();
    });
}

// Must not be called from a callback, since the socket thread cannot join itself.
void AutomationTcpServer::Stop() {
    Inner& inner = *m_inner;
    if (!inner.running)
        return;
    asio::post(inner.context, [&inner] {
        // Cleared first, so that the onDisconnected callbacks already see a stopped server.
        inner.running = false;
        inner.CloseAll();
        inner.context.stop();
    });
    // Assigning an empty jthread joins the old one, so the posted shutdown has finished when this
    // returns.
    inner.thread = {};
}

bool AutomationTcpServer::IsRunning() const {
    return m_inner->running;
}

void AutomationTcpServer::Send(const Client& client, std::string bytes, bool isPush) {
    if (!m_inner->running)
        throw StateError("This TCP server has not been started yet.");
    if (!client)
        throw ArgumentError("tcpClient");
    if (bytes.empty())
        throw ArgumentError("datagram");
    // The arguments were checked on the caller's thread; whether the client is still connected is
    // decided in Enqueue, on the socket thread.
    asio::dispatch(m_inner->context,
                   [inner = m_inner.get(), client, bytes = std::move(bytes), isPush]() mutable {
                       inner->Enqueue(client, std::move(bytes), isPush);
                   });
}

void AutomationTcpServer::Schedule(std::chrono::milliseconds delay, std::function<void()> work) {
    Inner& inner = *m_inner;
    if (!inner.running)
        return;
    // The timer is made and started on the socket thread, which alone touches it: at once when this is it.
    asio::dispatch(inner.context, [&inner, delay, work = std::move(work)]() mutable {
        if (!inner.running)
            return;
        // Called on the socket thread with no delay, the work runs before Schedule returns.
        if (delay <= std::chrono::milliseconds::zero())
            return work();
        auto timer = std::make_shared<asio::steady_timer>(inner.context, delay);
        // The handler holds the timer, because destroying the timer would cancel the wait.
        timer->async_wait([&inner, timer, work = std::move(work)](std::error_code error) {
            if (!error && inner.running)
                work();
        });
    });
}

int AutomationTcpServer::Port() const {
    return m_inner->port;
}

} // namespace Game::Tools
