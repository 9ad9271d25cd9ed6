#pragma once

#include "base/http/HttpTransfer.h"
#include "base/http/Throttle.h"

namespace Base {

/// An answer that a worker thread reads block by block, under a speed limit if it likes. Calls block, and a
/// stop request ends them at once. Failures, the stop included, are thrown as HttpError.
class HttpStream {
public:
    /// Returns once status and headers are there. A status of 400 or above is a failure.
    explicit HttpStream(HttpRequest request, std::stop_token stop = {});

    const HttpResponse& Response() const { return m_transfer.Response(); }

    /// Bytes per second; 0 for no limit. Throws ArgumentError when negative.
    void SetSpeedLimit(std::int64_t bytesPerSecond) { m_throttle.SetLimit(bytesPerSecond); }

    /// The next bytes of the body, valid until the next call; empty at its end. All that arrived before a
    /// failure is handed out first.
    std::string_view Read(std::size_t mostBytes);

private:
    void Refill();

    std::stop_token m_stop;
    Throttle m_throttle;
    std::string m_arrived;
    std::size_t m_handedOut = 0;
    HttpTransfer m_transfer;
};

} // namespace Base
