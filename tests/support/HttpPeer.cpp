/*
 * Plays an HTTP server inside the test program. One thread accepts connections and gives each its
 * own thread, where Converse reads a request, lets Answer choose the reply, waits while the range
 * is held and then sends. Answer starts from the correct reply for the served file and lets at
 * most one twist change it. The test's thread steers this through maps and queues that share
 * m_mutex with the connection threads, so files and twists should be set before the request they
 * are meant for.
 */
#include "support/HttpPeer.h"

#include "base/ScopeExit.h"
#include "base/http/Url.h"
#include "base/text/Format.h"
#include "base/text/NumberText.h"
#include "base/text/Strings.h"

#include <random>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Testing {
namespace {

using namespace Base;

/// A socket on a loopback port that the system picks, and that port.
std::pair<int, int> BindLoopback() {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The port stays 0, which asks the system for a free one; getsockname then writes the chosen
    // port into the same address. The caller owns the socket.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(socket, generic, size) != 0 || getsockname(socket, generic, &size) != 0)
        throw IoError("cannot bind a loopback port");
    return {socket, ntohs(address.sin_port)};
}

bool ReceiveMore(int connection, std::string& bytes) {
    char buffer[4096];
    const ssize_t count = recv(connection, buffer, sizeof buffer, 0);
    // recv gives -1 on failure, which would turn into a huge length if it were not raised to 0.
    bytes.append(buffer, std::max<ssize_t>(count, 0));
    return count > 0;
}

/// False once the client has gone.
bool Send(int connection, std::string_view bytes) {
    while (!bytes.empty()) {
        // The system may take only part of the bytes, hence the loop. Without MSG_NOSIGNAL,
        // writing to a closed connection would raise SIGPIPE and end the test program.
        const ssize_t count = send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (count <= 0)
            return false;
        bytes.remove_prefix(count);
    }
    return true;
}

// Ten bytes in pieces of 4 go out as 4, 4 and 2, with a pause after each. A sentBytes of npos
// leaves the body whole.
void SendBody(int connection, const HttpPeer::Reply& reply) {
    std::string_view body = std::string_view(reply.body).substr(0, reply.sentBytes);
    if (reply.pieceBytes == 0) {
        Send(connection, body);
        return;
    }
    while (!body.empty() && Send(connection, body.substr(0, reply.pieceBytes))) {
        body.remove_prefix(std::min(reply.pieceBytes, body.size()));
        std::this_thread::sleep_for(reply.pace);
    }
}

// Gives nothing when the client leaves before the head or the declared body is complete. Bytes
// that arrive along with the head count as body, so a client must await the reply before it sends
// another request.
std::optional<HttpPeer::Request> ReceiveRequest(int connection) {
    std::string bytes;
    std::size_t headEnd;
    while ((headEnd = bytes.find("\r\n\r\n")) == bytes.npos) {
        if (!ReceiveMore(connection, bytes))
            return std::nullopt;
    }
    const auto lines = SplitLines(bytes.substr(0, headEnd));
    const auto words = Split(lines.at(0), ' ');
    HttpPeer::Request request;
    request.method = words.at(0);
    const std::string_view path = UrlWithoutQuery(words.at(1));
    request.path = UnescapeUrl(path);
    // For "/a?x=1" this starts at 3 and gives "x=1". For "/a" the start is capped at 2, the
    // length, because substr throws beyond the end.
    request.query = words[1].substr(std::min(path.size() + 1, words[1].size()));
    for (const std::string_view line : std::span(lines).subspan(1))
        request.headers.emplace_back(line.substr(0, line.find(':')), Trim(line.substr(line.find(':') + 1)));
    request.body = bytes.substr(headEnd + 4);
    while (std::ssize(request.body) < TryParse<int>(request.Header("Content-Length")).value_or(0)) {
        if (!ReceiveMore(connection, request.body))
            return std::nullopt;
    }
    return request;
}

std::string HeadOf(const HttpPeer::Reply& reply) {
    std::string head = Format("HTTP/1.1 {0} Reply\r\n", reply.status);
    if (!reply.keepsAlive)
        head += "Connection: close\r\n";
    // Counts the full body even when sentBytes cuts it, so the client can tell that bytes are
    // missing.
    if (reply.declaresLength)
        head += Format("Content-Length: {0}\r\n", reply.body.size());
    for (const auto& [name, value] : reply.headers)
        head += Format("{0}: {1}\r\n", name, value);
    return head + "\r\n";
}

// Of a 10-byte file, "bytes=4-" has no end, so last becomes min(10, 9) = 9 and the reply is 206
// with "bytes 4-9/10" and 6 bytes. "bytes=10-" starts past 9 and gets 416.
HttpPeer::Reply SoundReply(std::string_view range, const std::string& file) {
    if (!range.starts_with("bytes="))
        return {.body = file};
    const auto ends = Split(range.substr(6), '-');
    const auto size = std::ssize(file);
    const auto first = Parse<std::int64_t>(ends.at(0));
    const auto last = std::min(TryParse<std::int64_t>(ends.at(1)).value_or(size), size - 1);
    if (first > last)
        return {.status = 416, .headers = {{"Content-Range", Format("bytes */{0}", size)}}};
    return {.status = 206,
            .headers = {{"Content-Range", Format("bytes {0}-{1}/{2}", first, last, size)}},
            .body = file.substr(first, last - first + 1)};
}

} // namespace

// Replaces the whole reply, so headers and range handling of the correct one are gone too.
HttpPeer::Twist HttpPeer::Status(int status, std::string body) {
    return [=](const Request&, Reply& reply) { reply = {.status = status, .body = body}; };
}

HttpPeer::Twist HttpPeer::Header(std::string name, std::string value) {
    return [=](const Request&, Reply& reply) { reply.headers[name] = value; };
}

HttpPeer::Twist HttpPeer::RedirectTo(std::string url) {
    return [=](const Request&, Reply& reply) { reply = {.status = 302, .headers = {{"Location", url}}}; };
}

HttpPeer::Twist HttpPeer::IgnoreRange(std::string file) {
    return Status(200, std::move(file));
}

HttpPeer::Twist HttpPeer::AsFile(std::string file) {
    return [file = std::move(file)](const Request& request, Reply& reply) {
        reply = SoundReply(request.Header("Range"), file);
    };
}

HttpPeer::Twist HttpPeer::Corrupt() {
    // Flipping one bit keeps the length and the headers right, so only a check of the content can
    // notice.
    return [](const Request&, Reply& reply) {
        if (!reply.body.empty())
            reply.body.back() ^= 1;
    };
}

HttpPeer::Twist HttpPeer::CutAfter(std::size_t bytes) {
    return [=](const Request&, Reply& reply) { reply.sentBytes = bytes; };
}

HttpPeer::Twist HttpPeer::StallAfter(std::size_t bytes) {
    return [=](const Request&, Reply& reply) {
        reply.sentBytes = bytes;
        reply.stalls = true;
    };
}

HttpPeer::Twist HttpPeer::Silence() {
    return [](const Request&, Reply& reply) { reply.silent = reply.stalls = true; };
}

HttpPeer::Twist HttpPeer::KeepAlive() {
    return [](const Request&, Reply& reply) { reply.keepsAlive = true; };
}

HttpPeer::Twist HttpPeer::Raw(std::string bytes) {
    return [=](const Request&, Reply& reply) { reply = {.raw = bytes}; };
}

HttpPeer::Twist HttpPeer::Trickle(std::size_t pieceBytes, std::chrono::milliseconds pace) {
    return [=](const Request&, Reply& reply) {
        reply.pieceBytes = pieceBytes;
        reply.pace = pace;
    };
}

HttpPeer::HttpPeer() {
    std::tie(m_listener, m_port) = BindLoopback();
    listen(m_listener, SOMAXCONN);
    m_acceptor = std::jthread([this](std::stop_token stop) { Accept(stop); });
}

HttpPeer::~HttpPeer() {
    // Assigning an empty thread requests a stop and joins the old one. The listener may be closed
    // only after that, since Accept uses it until it ends.
    m_acceptor = {};
    close(m_listener);
}

std::string HttpPeer::Url(std::string_view path) const {
    return Format("http://127.0.0.1:{0}{1}", m_port, path);
}

std::string HttpPeer::DeadUrl(std::string_view path) {
    // Bound for good but never listening, so that no other test can take the port.
    static const int port = BindLoopback().second;
    return Format("http://127.0.0.1:{0}{1}", port, path);
}

void HttpPeer::Serve(const std::string& path, std::string bytes) {
    const std::lock_guard lock(m_mutex);
    m_files[path] = std::move(bytes);
}

void HttpPeer::Next(const std::string& path, std::vector<Twist> twists) {
    const std::lock_guard lock(m_mutex);
    // Adds to the twists still waiting for the path, so repeated calls queue up.
    std::ranges::move(twists, std::back_inserter(m_next[path]));
}

void HttpPeer::Always(Twist twist) {
    const std::lock_guard lock(m_mutex);
    m_always = std::move(twist);
}

void HttpPeer::HoldFrom(const std::string& path, std::int64_t byte) {
    {
        const std::lock_guard lock(m_mutex);
        m_heldFrom[path] = byte;
    }
    m_released.notify_all();
}

// With a hold from 100, a range that starts at 150 waits; raising the limit to 200 lets it go. A
// start that cannot be read is not held. The wait also ends on a stop request, or the destructor
// would hang in its join.
void HttpPeer::WaitWhileHeld(const Request& request, const std::stop_token& stop) {
    const std::string range = request.Header("Range");
    if (!range.starts_with("bytes="))
        return;
    const auto first = TryParse<std::int64_t>(Split(std::string_view(range).substr(6), '-').at(0));
    std::unique_lock lock(m_mutex);
    m_released.wait(lock, stop, [&] {
        const auto held = m_heldFrom.find(request.path);
        return !first || held == m_heldFrom.end() || *first < held->second;
    });
}

std::vector<HttpPeer::Request> HttpPeer::Requests(std::string_view path) const {
    const std::lock_guard lock(m_mutex);
    auto requests = m_requests;
    std::erase_if(requests, [&](const Request& request) { return !path.empty() && request.path != path; });
    return requests;
}

void HttpPeer::ForgetRequests() {
    const std::lock_guard lock(m_mutex);
    m_requests.clear();
}

void HttpPeer::Accept(std::stop_token stop) {
    // A blocked accept4 does not see the stop request; shutting the listener down makes it return.
    const std::stop_callback wake(stop, [this] { shutdown(m_listener, SHUT_RDWR); });
    // Destroyed on return, which joins the conversations, so none outlives the peer.
    std::vector<std::jthread> conversations;
    while (!stop.stop_requested()) {
        const int connection = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection >= 0)
            conversations.emplace_back([=, this] { Converse(connection, stop); });
    }
}

void HttpPeer::Converse(int connection, const std::stop_token& stop) {
    // Declared before the stop callback and so run after that is gone; otherwise the callback
    // could shut down a descriptor number already closed and reused.
    const ScopeExit closeConnection([&] { close(connection); });
    const std::stop_callback wake(stop, [&] { shutdown(connection, SHUT_RDWR); });
    for (int earlier = 0;; ++earlier) {
        auto request = ReceiveRequest(connection);
        if (!request)
            return;
        request->earlier = earlier;
        const Reply reply = Answer(*request);
        // The request is already recorded and its twist used up by now, so a test can see a held
        // request in Requests.
        WaitWhileHeld(*request, stop);
        if (reply.raw) {
            Send(connection, *reply.raw);
        } else if (!reply.silent) {
            Send(connection, HeadOf(reply));
            if (request->method != "HEAD")
                SendBody(connection, reply);
        }
        // Reads and drops input until the client closes or a stop shuts the connection down.
        for (std::string ignored; reply.stalls && ReceiveMore(connection, ignored);)
            continue;
        if (!reply.keepsAlive || reply.stalls || reply.raw)
            return;
    }
}

HttpPeer::Reply HttpPeer::Answer(const Request& request) {
    // Held while the twist runs, which is why a twist that called the peer would deadlock.
    const std::lock_guard lock(m_mutex);
    m_requests.push_back(request);
    m_requests.back().arrived = std::chrono::steady_clock::now();
    const auto file = m_files.find(request.path);
    Reply reply = file == m_files.end() ? Reply{.status = 404, .body = "not found"}
                                        : SoundReply(request.Header("Range"), file->second);
    Twist twist = m_always;
    // A queued twist takes the place of m_always instead of adding to it; an empty one therefore
    // gives the correct reply even while m_always is set.
    if (auto& next = m_next[request.path]; !next.empty()) {
        twist = std::move(next.front());
        next.pop_front();
    }
    if (twist)
        twist(request, reply);
    return reply;
}

std::string Noise(std::size_t size, unsigned seed) {
    std::minstd_rand random(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes)
        byte = char(random() >> 8);
    return bytes;
}

} // namespace Testing
