#include "base/http/HttpTransfer.h"

#include "base/Clock.h"
#include "base/NeverDestroyed.h"
#include "base/Numeric.h"
#include "base/http/Url.h"
#include "base/text/NumberText.h"
#include "base/text/Strings.h"

#include <curl/curl.h>

namespace Base {
namespace {

constexpr long kBufferSize = 64 * 1024;
constexpr long kMostRedirects = 16;
constexpr std::size_t kMostHeaderBytes = 256 * 1024;
constexpr std::size_t kMostIdleSessions = 16;
constexpr int kWaitMilliseconds = 50;
// A link faster than the disk would otherwise keep one frame going until the file ends.
constexpr double kPumpSeconds = 0.004;

/// A multi handle owns its open connections. Lending each to one transfer at a time keeps connections alive
/// from file to file without sharing any between threads.
class Sessions {
public:
    Sessions() { curl_global_init(CURL_GLOBAL_DEFAULT); }

    CURLM* Borrow() {
        const std::lock_guard lock(m_mutex);
        if (m_idle.empty())
            return curl_multi_init();
        CURLM* session = m_idle.back();
        m_idle.pop_back();
        return session;
    }

    static void GiveBack(CURLM* session) {
        Sessions& sessions = NeverDestroyed<Sessions>();
        const std::lock_guard lock(sessions.m_mutex);
        if (sessions.m_idle.size() < kMostIdleSessions)
            sessions.m_idle.push_back(session);
        else
            curl_multi_cleanup(session);
    }

private:
    std::mutex m_mutex;
    std::vector<CURLM*> m_idle;
};

template <class T, auto Release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Release), Release>>;

/// Of a transfer that reached no server.
HttpFailure FailureOf(CURLcode code) {
    switch (code) {
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL:
        return HttpFailure::BadRequest;
    case CURLE_OPERATION_TIMEDOUT:
        return HttpFailure::TimedOut;
    default:
        return HttpFailure::Network;
    }
}

/// A declared length as it compares with another: its number, or its text when it is none.
std::string LengthKey(std::string_view text) {
    const std::optional<std::int64_t> number = TryParse<std::int64_t>(Trim(text));
    return number ? std::to_string(*number) : std::string(Trim(text));
}

bool BreaksLine(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) != text.npos;
}

} // namespace

class HttpTransfer::Exchange {
public:
    Exchange(HttpRequest request, Receiver receiver)
        : m_request(std::move(request)), m_receiver(std::move(receiver)),
          m_session(NeverDestroyed<Sessions>().Borrow()), m_easy(curl_easy_init()) {
        if (!m_session || !m_easy)
            throw Error("the HTTP client cannot start");
        if (const char* fault = FaultOfRequest()) {
            Fail(HttpFailure::BadRequest, fault);
            return;
        }
        SetAddress();
        SetMessage();
        SetDelivery();
        curl_multi_add_handle(m_session.get(), m_easy.get());
        running = true;
    }

    ~Exchange() { End(); }

    /// True when something arrived, so that more may be waiting.
    bool Step() {
        if (!running)
            return false;
        m_heard = false;
        int active = 0;
        const CURLMcode code = curl_multi_perform(m_session.get(), &active);
        if (m_heard)
            m_lastHeard = SteadySeconds();
        if (code != CURLM_OK)
            Abort(HttpFailure::Network, curl_multi_strerror(code));
        else if (const CURLMsg* message = curl_multi_info_read(m_session.get(), &active))
            Conclude(message->data.result);
        else if (m_request.idleTimeout > 0 && SteadySeconds() - m_lastHeard > m_request.idleTimeout)
            Abort(HttpFailure::TimedOut, "The operation has timed out");
        if (m_thrown)
            std::rethrow_exception(std::exchange(m_thrown, nullptr));
        return m_heard;
    }

    void AwaitServer(const std::stop_token& stop) {
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(m_session.get()); });
        curl_multi_poll(m_session.get(), nullptr, 0, kWaitMilliseconds, nullptr);
    }

    void Abort(HttpFailure failure, std::string error) {
        Fail(failure, std::move(error));
        End();
    }

    HttpResponse response;
    bool running = false;
    bool hasAnswer = false;

private:
    template <class T>
    void Set(CURLoption option, T value) {
        curl_easy_setopt(m_easy.get(), option, value);
    }

    const char* FaultOfRequest() const {
        // The library would guess a protocol for an address that names none.
        if (m_request.url.find("://") == std::string::npos)
            return "Malformed URL";
        const auto breaksLine = [](const auto& header) {
            return BreaksLine(header.first) || BreaksLine(header.second);
        };
        if (std::ranges::any_of(m_request.headers, breaksLine) || BreaksLine(m_request.cookies))
            return "A header holds a line break";
        return nullptr;
    }

    void SetAddress() {
        const std::string url = EscapeUrl(Trim(m_request.url));
        Set(CURLOPT_URL, url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, m_request.allowFile ? "http,https,ftp,file" : "http,https,ftp");
        Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https,ftp");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMostRedirects);
        if (!m_request.certificateAuthorities.empty())
            Set(CURLOPT_CAINFO, m_request.certificateAuthorities.c_str());
        // A proxy named in the environment cannot reach this machine's own servers.
        const std::string origin = UrlOrigin(url).value_or("");
        if (origin.find("://127.0.0.1") != origin.npos || origin.find("://localhost") != origin.npos)
            Set(CURLOPT_NOPROXY, "127.0.0.1,localhost");
    }

    void SetMessage() {
        if (m_request.method == HttpMethod::Head)
            Set(CURLOPT_NOBODY, 1L);
        if (m_request.method == HttpMethod::Post) {
            Set(CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(m_request.body.size()));
            Set(CURLOPT_POSTFIELDS, m_request.body.data());
            // The library sends a request again, unasked, when a kept-alive connection that it reused closes
            // before the answer. A POST may have taken effect by then, so it never goes on a used connection.
            Set(CURLOPT_FRESH_CONNECT, 1L);
        }
        m_headers.reset(curl_slist_append(nullptr, "Expect:"));
        // As a header, the library sends them again only to the host, port and scheme that the transfer
        // began with; given as its cookie option, they would follow every redirect.
        if (!m_request.cookies.empty())
            m_headers.reset(curl_slist_append(m_headers.release(), ("Cookie: " + m_request.cookies).c_str()));
        for (const auto& [name, value] : m_request.headers)
            m_headers.reset(curl_slist_append(m_headers.release(), (name + ": " + value).c_str()));
        Set(CURLOPT_HTTPHEADER, m_headers.get());
    }

    void SetDelivery() {
        if (m_request.timeout > 0)
            Set(CURLOPT_TIMEOUT_MS, long(std::max(1, Truncate(m_request.timeout * 1000))));
        Set(CURLOPT_NOSIGNAL, 1L);
        // Aborting must not wait for a name look-up that hangs.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_BUFFERSIZE, kBufferSize);
        Set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
        Set(CURLOPT_HEADERFUNCTION, &Deliver<&Exchange::OnHeaderLine>);
        Set(CURLOPT_HEADERDATA, this);
        Set(CURLOPT_WRITEFUNCTION, &Deliver<&Exchange::OnBody>);
        Set(CURLOPT_WRITEDATA, this);
    }

    // An exception must not cross the library's frames, so it is kept for Step to throw.
    template <bool (Exchange::*Take)(std::string_view)>
    static std::size_t Deliver(char* bytes, std::size_t, std::size_t count, void* context) {
        Exchange& self = *static_cast<Exchange*>(context);
        self.m_heard = true;
        try {
            if ((self.*Take)({bytes, count}))
                return count;
        } catch (const std::exception&) {
            self.m_thrown = std::current_exception();
        }
        self.Fail(HttpFailure::Refused, "The answer was refused");
        return CURL_WRITEFUNC_ERROR;
    }

    /// Each answer of a redirect chain, and each interim one, comes with headers of its own.
    bool OnHeaderLine(std::string_view raw) {
        const std::string_view line = Trim(raw);
        const bool continues = !m_statusLine.empty() && (raw.starts_with(' ') || raw.starts_with('\t'));
        if (!continues && line.starts_with("HTTP/"))
            StartAnswer(line);
        m_headerBytes += raw.size();
        if (m_headerBytes > kMostHeaderBytes)
            return Refuse(HttpFailure::Refused, "The headers of the answer are longer than 256 KiB");
        if (continues)
            return line.empty() || Unfold(line);
        if (const std::size_t colon = line.find(':'); colon != line.npos && !line.starts_with("HTTP/"))
            return AddHeader(line.substr(0, colon), Trim(line.substr(colon + 1)));
        if (line.empty())
            return EndHeaders();
        return true;
    }

    void StartAnswer(std::string_view statusLine) {
        m_statusLine = statusLine;
        m_headerBytes = 0;
        m_declaredLength.reset();
        response.headers.clear();
    }

    /// A line folded onto the next one, as old servers send a long value.
    bool Unfold(std::string_view continuation) {
        if (response.headers.empty())
            return Refuse(HttpFailure::Network, "The answer's headers begin with a continuation line");
        std::string& value = response.headers.back().second;
        value += value.empty() ? "" : " ";
        value += continuation;
        return true;
    }

    bool AddHeader(std::string_view name, std::string_view value) {
        if (EqualsIgnoreCase(name, "Content-Length")) {
            // The library would take the last of several; the answer cannot be trusted to end where it
            // should.
            for (const std::string_view length : Split(value, ',')) {
                const std::string key = LengthKey(length);
                if (m_declaredLength && *m_declaredLength != key)
                    return Refuse(HttpFailure::Network, "The answer declares lengths that disagree");
                m_declaredLength = key;
            }
        }
        response.headers.emplace_back(name, value);
        return true;
    }

    bool EndHeaders() {
        ReadStatus();
        const std::optional<std::string> location =
            response.status / 100 == 3 ? response.Header("Location") : std::nullopt;
        hasAnswer = response.status >= 200 && !location;
        if (location && LowersTheScheme(*location))
            return Refuse(HttpFailure::Refused, "A redirect from https to another scheme was refused");
        return true;
    }

    bool Refuse(HttpFailure failure, std::string error) {
        Fail(failure, std::move(error));
        return false;
    }

    /// Whether a redirect from where the transfer is now would give up its encryption.
    bool LowersTheScheme(std::string_view location) const {
        const char* current = nullptr;
        curl_easy_getinfo(m_easy.get(), CURLINFO_EFFECTIVE_URL, &current);
        const std::string target = UrlScheme(location);
        return current && UrlScheme(current) == "https" && !target.empty() && target != "https";
    }

    bool OnBody(std::string_view bytes) {
        if (response.receivedBytes == 0)
            ReadStatus();
        hasAnswer = true;
        response.receivedBytes += std::ssize(bytes);
        if (m_receiver)
            return bytes.empty() || m_receiver(bytes);
        if (response.body.size() + bytes.size() > m_request.mostBodyBytes)
            return false;
        response.body += bytes;
        return true;
    }

    void ReadStatus() {
        long status = 0;
        curl_off_t length = -1;
        curl_easy_getinfo(m_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo(m_easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        response.status = int(status);
        response.contentLength = length;
    }

    void Conclude(CURLcode code) {
        ReadStatus();
        if (!m_statusLine.empty() && response.status >= 400)
            Fail(HttpFailure::Status, m_statusLine);
        else if (code != CURLE_OK)
            FailAfter(code);
        else
            hasAnswer = true;
        End();
    }

    /// Once a server was reached, a failure is the network's or the server's, also where the library calls an
    /// answer that is not HTTP an unsupported protocol.
    void FailAfter(CURLcode code) {
        const bool reached = ReachedAServer();
        if (code == CURLE_UNSUPPORTED_PROTOCOL && reached && response.status < 100)
            Fail(HttpFailure::Network, "The server's answer is not HTTP");
        else
            Fail(reached && code != CURLE_OPERATION_TIMEDOUT ? HttpFailure::Network : FailureOf(code),
                 curl_easy_strerror(code));
    }

    /// Whether a connection was made, so that the request may have been sent.
    bool ReachedAServer() const {
        const char* address = nullptr;
        long requestBytes = 0;
        curl_easy_getinfo(m_easy.get(), CURLINFO_PRIMARY_IP, &address);
        curl_easy_getinfo(m_easy.get(), CURLINFO_REQUEST_SIZE, &requestBytes);
        return !m_statusLine.empty() || requestBytes > 0 || (address && *address);
    }

    /// The first failure is the cause of any later one.
    void Fail(HttpFailure failure, std::string error) {
        if (response.Succeeded()) {
            response.failure = failure;
            response.error = std::move(error);
        }
    }

    void End() {
        if (std::exchange(running, false))
            curl_multi_remove_handle(m_session.get(), m_easy.get());
    }

    const HttpRequest m_request;
    const Receiver m_receiver;
    Owned<CURLM, &Sessions::GiveBack> m_session;
    Owned<curl_slist, &curl_slist_free_all> m_headers;
    Owned<CURL, &curl_easy_cleanup> m_easy;
    std::string m_statusLine;
    /// Of the present answer.
    std::size_t m_headerBytes = 0;
    std::optional<std::string> m_declaredLength;
    bool m_heard = false;
    double m_lastHeard = SteadySeconds();
    std::exception_ptr m_thrown;
};

HttpTransfer::HttpTransfer(HttpRequest request, Receiver receiver)
    : m_exchange(std::make_unique<Exchange>(std::move(request), std::move(receiver))) {}

HttpTransfer::~HttpTransfer() = default;

bool HttpTransfer::Pump() {
    const double deadline = SteadySeconds() + kPumpSeconds;
    while (m_exchange->Step() && SteadySeconds() < deadline)
        continue;
    return IsRunning();
}

bool HttpTransfer::Wait(std::stop_token stop) {
    if (IsRunning() && stop.stop_requested())
        m_exchange->Abort(HttpFailure::Cancelled, "The request was cancelled");
    if (!m_exchange->Step() && IsRunning())
        m_exchange->AwaitServer(stop);
    return IsRunning();
}

bool HttpTransfer::IsRunning() const {
    return m_exchange->running;
}

bool HttpTransfer::HasAnswer() const {
    return m_exchange->hasAnswer;
}

const HttpResponse& HttpTransfer::Response() const {
    return m_exchange->response;
}

HttpResponse HttpTransfer::TakeResponse() {
    return std::move(m_exchange->response);
}

HttpResponse HttpFetch(HttpRequest request, std::stop_token stop) {
    HttpTransfer transfer(std::move(request));
    while (transfer.Wait(stop))
        continue;
    return transfer.TakeResponse();
}

} // namespace Base
