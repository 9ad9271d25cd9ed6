#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace Base {

enum class HttpMethod { Get, Post, Head };

/// Names and values, in order.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// What to ask for. Redirects are followed, to remote protocols only and never from https to another scheme,
/// and certificates are verified.
struct HttpRequest {
    /// An "http:", "https:" or "ftp:" address. Blanks and non-ASCII text are escaped; a file name that may
    /// hold
    /// "?", "#" or "%" needs EscapeUrlPath first.
    std::string url;
    /// A POST always goes on a connection of its own, so that it is never sent twice.
    HttpMethod method = HttpMethod::Get;
    /// Such as "Range", "Content-Type", "User-Agent" or "Connection".
    HttpHeaders headers = {};
    /// What a POST sends; as a form, unless a header names another type.
    std::string body = {};
    /// "name=value; other=value". Sent only to the host that the request is for: a redirect elsewhere, or
    /// to another port or scheme, goes on without them.
    std::string cookies = {};

    /// Seconds for the whole exchange; 0 for no limit.
    double timeout = 0;
    /// Seconds that the server may stay silent, before its answer or within it; 0 for no limit.
    double idleTimeout = 0;

    /// A body that is collected in memory fails beyond this size.
    std::size_t mostBodyBytes = 256 << 20;
    /// Lets `url` be a "file:" address. Only for addresses that the program made itself.
    bool allowFile = false;
    /// A PEM file of the authorities to trust in place of the system's, for a server of one's own.
    std::string certificateAuthorities = {};
};

} // namespace Base
