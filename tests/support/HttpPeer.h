#pragma once

#include "base/http/HttpResponse.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace Testing {

/// A web server on the loopback address that serves files, with ranges, and misbehaves on request.
///
///     HttpPeer peer;
///     peer.Serve("/a.bin", bytes);
///     peer.Next("/a.bin", {HttpPeer::CutAfter(100), HttpPeer::Status(503)});   // the third request succeeds
class HttpPeer {
public:
    struct Request {
        std::string method;
        /// Unescaped, without the query.
        std::string path;
        /// As it was sent, without the "?".
        std::string query;
        Base::HttpHeaders headers;
        std::string body;
        /// Requests that came before it on the same connection.
        int earlier = 0;
        std::chrono::steady_clock::time_point arrived = {};

        /// Empty when absent.
        std::string Header(std::string_view name) const {
            return Base::FindHeader(headers, name).value_or("");
        }
    };

    struct Reply {
        int status = 200;
        std::map<std::string, std::string> headers = {};
        std::string body = {};
        bool declaresLength = true;
        /// The connection closes after this much of the body...
        std::size_t sentBytes = std::string::npos;
        /// ...or stays open and silent until the client gives up.
        bool stalls = false;
        /// Not even the headers are sent.
        bool silent = false;
        /// The connection waits for another request.
        bool keepsAlive = false;
        /// Sent as they stand, in place of the headers and the body.
        std::optional<std::string> raw = {};
        /// The body goes in pieces of this size, one every `pace`; at once when 0.
        std::size_t pieceBytes = 0;
        std::chrono::milliseconds pace = {};
    };

    /// Changes the reply that a sound server would give. Runs on a thread of the peer, one at a time, and
    /// must not call the peer.
    using Twist = std::function<void(const Request&, Reply&)>;

    static Twist Status(int status, std::string body = "");
    static Twist Header(std::string name, std::string value);
    static Twist RedirectTo(std::string url);
    /// The whole file with status 200, whatever range was asked for.
    static Twist IgnoreRange(std::string file);
    /// The reply of a sound server of these bytes, ranges and all.
    static Twist AsFile(std::string file);
    static Twist Corrupt();
    static Twist CutAfter(std::size_t bytes);
    static Twist StallAfter(std::size_t bytes);
    static Twist Silence();
    static Twist KeepAlive();
    /// These bytes and nothing else, then the connection closes.
    static Twist Raw(std::string bytes);
    /// Sends the body slowly but steadily.
    static Twist Trickle(std::size_t pieceBytes, std::chrono::milliseconds pace);

    HttpPeer();
    ~HttpPeer();

    /// "http://127.0.0.1:<port>" and the path.
    std::string Url(std::string_view path = "") const;
    /// The same for a port that refuses connections.
    static std::string DeadUrl(std::string_view path = "");

    /// Every other path gets 404.
    void Serve(const std::string& path, std::string bytes);
    /// One twist for each of the coming requests for the path; an empty one leaves its reply sound.
    void Next(const std::string& path, std::vector<Twist> twists);
    /// For every request that Next does not cover. An empty twist ends it.
    void Always(Twist twist);

    /// Replies to ranges of the path that start at or beyond the byte wait, as from a slow server, until
    /// Release lets them go. A GET without a range is never held.
    void HoldFrom(const std::string& path, std::int64_t byte);
    /// Lets the replies to ranges that start before the byte go.
    void Release(const std::string& path, std::int64_t byte) { HoldFrom(path, byte); }

    /// In order of arrival; only those for the path, if one is given.
    std::vector<Request> Requests(std::string_view path = "") const;
    void ForgetRequests();

private:
    void Accept(std::stop_token stop);
    void Converse(int connection, const std::stop_token& stop);
    Reply Answer(const Request& request);
    void WaitWhileHeld(const Request& request, const std::stop_token& stop);

    int m_listener;
    int m_port;
    mutable std::mutex m_mutex;
    std::map<std::string, std::string> m_files;
    std::map<std::string, std::deque<Twist>> m_next;
    Twist m_always;
    std::map<std::string, std::int64_t> m_heldFrom;
    std::condition_variable_any m_released;
    std::vector<Request> m_requests;
    std::jthread m_acceptor;
};

/// Bytes without a pattern, the same for the same seed.
std::string Noise(std::size_t size, unsigned seed = 1);

} // namespace Testing
