#pragma once

#include "base/http/HttpResponse.h"

#include <functional>
#include <memory>
#include <stop_token>

namespace Base {

/// One request in flight, moved along by its owner, usually once per frame. Nothing happens between calls,
/// and the receiver runs inside them. Destroying the transfer aborts it. One thread at a time.
///
///     HttpTransfer transfer({.url = url, .timeout = 10});
///     while (transfer.Pump())
///         co_await NextFrame();
///     if (transfer.Response().Succeeded()) ...
class HttpTransfer {
public:
    /// Takes the body in pieces of at most 64 KiB, also that of an error status; status and headers are known
    /// by then. False stops the transfer. It must not destroy the transfer; an exception reaches Pump's
    /// caller.
    using Receiver = std::function<bool(std::string_view bytes)>;

    /// Without a receiver the body is collected in the response. A bad request ends the transfer at once.
    explicit HttpTransfer(HttpRequest request, Receiver receiver = {});
    ~HttpTransfer();

    /// Moves the bytes that have arrived, for a few milliseconds at most. Never waits. False once it is over.
    bool Pump();

    /// For workers: waits a moment for the server, or until the stop, and moves one buffer. False once it is
    /// over; a stop ends it as cancelled.
    bool Wait(std::stop_token stop);

    bool IsRunning() const;
    /// Whether the status and headers of the final answer are there.
    bool HasAnswer() const;
    const HttpResponse& Response() const;
    /// Moves the response out of a transfer that is over.
    HttpResponse TakeResponse();

private:
    class Exchange;
    std::unique_ptr<Exchange> m_exchange;
};

/// Blocks until the whole answer is there, the request fails or the stop is requested. Any thread.
HttpResponse HttpFetch(HttpRequest request, std::stop_token stop = {});

} // namespace Base
