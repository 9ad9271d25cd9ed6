#include "base/http/HttpStream.h"

#include "base/Clock.h"
#include "base/threads/Sleep.h"

namespace Base {

HttpStream::HttpStream(HttpRequest request, std::stop_token stop)
    : m_stop(std::move(stop)), m_transfer(std::move(request), [this](std::string_view bytes) {
          m_arrived += bytes;
          return true;
      }) {
    while (!m_transfer.HasAnswer() && m_transfer.Wait(m_stop))
        continue;
    if (!m_transfer.HasAnswer())
        throw HttpError(Response().failure, Response().error);
    if (Response().status >= 400)
        throw HttpError(HttpFailure::Status,
                        "The remote server returned an error: " + std::to_string(Response().status));
}

std::string_view HttpStream::Read(std::size_t mostBytes) {
    if (m_handedOut == m_arrived.size())
        Refill();
    const std::string_view block = std::string_view(m_arrived).substr(m_handedOut, mostBytes);
    m_handedOut += block.size();
    if (const double pause = m_throttle.Admit(std::ssize(block), SteadySeconds()); pause > 0)
        SleepFor(pause, m_stop);
    if (m_stop.stop_requested())
        throw HttpError(HttpFailure::Cancelled, "The request was cancelled");
    return block;
}

void HttpStream::Refill() {
    m_arrived.clear();
    m_handedOut = 0;
    while (m_arrived.empty() && m_transfer.Wait(m_stop))
        continue;
    if (m_arrived.empty() && !Response().Succeeded())
        throw HttpError(Response().failure, Response().error);
}

} // namespace Base
