#pragma once

#include "base/Error.h"
#include "base/http/HttpRequest.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace Base {

enum class HttpFailure {
    None,
    /// A malformed address or header, or a protocol that is not allowed. Nothing was sent.
    BadRequest,
    /// No connection, a broken one, a body that ended early, or an answer that is not HTTP or whose lengths
    /// disagree.
    Network,
    TimedOut,
    /// The server answered with a status of 400 or above.
    Status,
    /// The receiver declined the body, it was too large to collect, or an answer's headers were longer than
    /// 256 KiB.
    Refused,
    Cancelled,
};

/// The answer to a request, as far as it has arrived. After redirects, the last one.
struct HttpResponse {
    /// 0 before the answer and for a file. FTP gives its reply code.
    int status = 0;
    HttpHeaders headers;
    /// The length that the server declared, or -1.
    std::int64_t contentLength = -1;
    /// Bytes of the body so far.
    std::int64_t receivedBytes = 0;
    /// Stays empty when the body is streamed.
    std::string body;

    HttpFailure failure = HttpFailure::None;
    /// Empty unless there is a failure. Never quotes the address.
    std::string error;

    bool Succeeded() const { return failure == HttpFailure::None; }

    /// The first header of that name, whatever its letter case.
    std::optional<std::string> Header(std::string_view name) const;
};

/// A failed request, where failures are thrown.
class HttpError : public IoError {
public:
    HttpError(HttpFailure kind, const std::string& message) : IoError(message), failure(kind) {}

    HttpFailure failure;
};

std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name);

/// Whether a "Content-Range" value describes bytes that begin at `start` in a file of `total` bytes.
bool IsContentRangeFrom(std::string_view value, std::int64_t start, std::int64_t total);

/// The header that asks for everything from that byte on.
HttpHeaders::value_type RangeFrom(std::int64_t start);

} // namespace Base
