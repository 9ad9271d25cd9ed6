/*
 * Runs HTTP requests in three ways: blocking calls that fill in a text and an error message, a
 * routine that advances a download once a frame, and downloads on worker threads that report to a
 * callback. The account queries come in a blocking and a worker form, which build their addresses
 * with the same helpers. HttpGet and HttpPost differ in the request they prepare and share
 * Exchange for the rest.
 */
#include "game/network/http/HttpManager.h"

#include "base/Log.h"
#include "base/NeverDestroyed.h"
#include "base/http/HttpStream.h"
#include "base/http/Url.h"
#include "base/io/FileStream.h"
#include "base/text/Format.h"
#include "base/text/Unicode.h"
#include "base/threads/ThreadPool.h"
#include "engine/scene/routines/Task.h"
#include "game/network/http/AccountQueryCallbacks.h"

#include <random>

namespace Game {
namespace {

// Timeouts are in milliseconds until RequestFor converts them, so this is 10 seconds and the next
// one 6000.
constexpr std::int32_t kDownloadTimeout = 10000;
constexpr std::int32_t kQueryTimeout = 6000000;
constexpr std::size_t kMostTextBytes = 256 << 20;

struct Current {
    std::shared_ptr<HttpManager> instance;
};

// A negative timeout counts as 0. Dividing by 1000.0 keeps fractions, so 1500 becomes 1.5 seconds.
HttpRequest RequestFor(std::string url, std::int32_t timeout) {
    return {.url = std::move(url), .idleTimeout = std::max(timeout, 0) / 1000.0};
}

// Both outputs are cleared first, so nothing from an earlier call can pass for this one's result.
void Exchange(HttpRequest request, std::string& errMsg, std::string& returnData) {
    errMsg.clear();
    returnData.clear();
    std::optional<HttpStream> response;
    try {
        response.emplace(std::move(request));
    } catch (const HttpError& error) {
        // A bad request is thrown on to the caller, while the other HTTP failures in opening the
        // stream end up in errMsg.
        if (error.failure == HttpFailure::BadRequest)
            throw;
        errMsg = error.what();
        return;
    }
    // This runs outside the try block, so the exception for an oversized answer reaches the caller
    // and does not go into errMsg.
    returnData = HttpManager::ReadText(*response);
}

/// Empty after a network failure.
std::string Query(const std::string& url) {
    std::string errMsg;
    std::string returnData;
    HttpManager::HttpGet(url, std::nullopt, std::nullopt, kQueryTimeout, errMsg, returnData);
    return returnData;
}

std::string LoginServerUrl(const std::string& url, const std::string& platformUid) {
    return url + "?platformUid=" + EscapeUrlComponent(platformUid);
}

// The backend takes the password nowhere but in the query.
std::string AutoRegisterUrl(const std::string& url, const std::string& accountName,
                            const std::string& password) {
    return url + "?accountName=" + EscapeUrlComponent(accountName) +
           "&password=" + EscapeUrlComponent(password);
}

} // namespace

// Creates the manager on first use, and again after SetInstance was given null.
std::shared_ptr<HttpManager> HttpManager::Instance() {
    auto& instance = NeverDestroyed<Current>().instance;
    if (!instance)
        instance = std::make_shared<HttpManager>();
    return instance;
}

void HttpManager::SetInstance(std::shared_ptr<HttpManager> instance) {
    NeverDestroyed<Current>().instance = std::move(instance);
}

// The changing parameter keeps a cache from answering with an older copy. An address without a
// query gets "?r=" and a number, one that has a query gets "&r=".
std::string HttpManager::AppendRandomStringToUrl(std::string_view url) {
    static std::minstd_rand random{std::random_device()()};
    return Format("{0}{1}r={2}", url, url.find('?') == url.npos ? "?" : "&", random());
}

// The address and the result holder are taken by value, because the routine outlives the call and
// must still own them after each NextFrame.
Routine HttpManager::AsyncDownloadUTF8FileByUrl(std::string url, std::int32_t timeout,
                                                std::shared_ptr<CReturnTuple<bool, std::string>> ret) {
    if (!ret)
        throw NullError("ret is null");
    // The flag starts as false and turns true together with the body, so a failed download leaves
    // it false.
    ret->value_0 = false;
    HttpTransfer transfer(RequestFor(AppendRandomStringToUrl(url), timeout));
    while (transfer.Pump())
        co_await NextFrame();
    if (transfer.Response().Succeeded())
        *ret = {true, transfer.TakeResponse().body};
}

// The result is true whenever the call returns, so a network failure shows in errMsg and not in
// the return value.
bool HttpManager::HttpGet(const std::string& url, const std::optional<std::string>& userAgent,
                          const std::optional<std::string>& cookies, std::int32_t timeout,
                          std::string& errMsg, std::string& returnData) {
    if (url.empty())
        throw NullError("url is empty");
    HttpRequest request = RequestFor(url, timeout);
    if (userAgent && !userAgent->empty())
        request.headers.emplace_back("User-Agent", *userAgent);
    request.cookies = cookies.value_or("");
    Exchange(std::move(request), errMsg, returnData);
    return true;
}

bool HttpManager::HttpPost(const std::string& url, const std::string& postData, bool keepAlive,
                           std::int32_t timeout, std::string& errMsg, std::string& returnData) {
    HttpRequest request = RequestFor(url, timeout);
    request.method = HttpMethod::Post;
    request.headers = {{"Content-Type", "application/x-www-form-urlencoded"},
                       {"Connection", keepAlive ? "keep-alive" : "close"}};
    request.body = postData;
    Exchange(std::move(request), errMsg, returnData);
    return true;
}

std::string HttpManager::ReadText(HttpStream& response) {
    std::string text;
    for (std::string_view bytes; !(bytes = response.Read(BUFFER_SIZE)).empty();) {
        // The size is tested before the bytes are added, so the text never grows past 256 MiB (256
        // << 20 bytes).
        if (text.size() + bytes.size() > kMostTextBytes)
            throw HttpError(HttpFailure::Refused, "the answer is too large to keep in memory");
        text += bytes;
    }
    return std::string(WithoutByteOrderMark(text));
}

void HttpManager::BeginDownload(const std::string& url, std::shared_ptr<IHttpDownloadCallback> callback,
                                Value param) {
    BeginDownload(url, std::move(callback), nullptr, std::move(param));
}

// Failures before the work is posted reach OnError on the calling thread, later ones on a worker.
// A null callback throws, as there would be nobody to report to.
void HttpManager::BeginDownload(const std::string& url, std::shared_ptr<IHttpDownloadCallback> callback,
                                std::shared_ptr<FileStream> continueFileStream, Value param) {
    if (!callback)
        throw NullError("callback is null");
    // The posted task holds a copy of this state, which keeps the callback and the file stream
    // alive until the worker has finished with them.
    RequestState state{RequestFor(url, kDownloadTimeout), callback, continueFileStream, param};
    try {
        if (!UrlOrigin(url))
            throw HttpError(HttpFailure::BadRequest, "the address is malformed");
        // The query is left out of the log because it can carry a password, as in AutoRegisterUrl.
        Log::Info(Format("begin send [get] rul:{0}", UrlWithoutQuery(url)));
        // A resumed download asks for what follows the bytes already on file: with 1000 bytes
        // there, the range starts at offset 1000.
        if (continueFileStream)
            state.m_request.headers.push_back(RangeFrom(continueFileStream->Length()));
        Workers().Post([state](std::stop_token stop) { ResponseCallback(state, std::move(stop)); });
    } catch (const std::exception& error) {
        callback->OnError(param, error);
    }
}

// The callback sees the stream before OnPrepare and may read it to the end, as the account queries
// do. The loop then gets an empty read at once and OnProcess is not called.
void HttpManager::ResponseCallback(const RequestState& state, std::stop_token stop) {
    IHttpDownloadCallback& callback = *state.m_downloadCallback;
    try {
        HttpStream response(state.m_request, std::move(stop));
        callback.OnEndGetResponse(response);
        callback.OnPrepare(response.Response().contentLength, state.m_continueFileStream.get(),
                           state.m_param);
        for (std::string_view bytes; !(bytes = response.Read(BUFFER_SIZE)).empty();)
            callback.OnProcess(bytes, state.m_param);
    } catch (const std::exception& error) {
        callback.OnError(state.m_param, error);
        return;
    }
    // Reached after success alone, since the error path returns. It stands outside the try block,
    // so an exception from OnComplate does not also trigger OnError.
    callback.OnComplate(state.m_param);
}

// Blocks the calling thread until the answer is in. A network failure gives an empty text and so a
// null record, the same as an empty answer.
std::shared_ptr<QueryLoginServerRetInfo> HttpManager::QueryLoginServer(const std::string& url,
                                                                       const std::string& platformUid) {
    return QueryLoginServerRetInfo::CreateFromJSON(Query(LoginServerUrl(url, platformUid)));
}

std::shared_ptr<RegisterSDKRetInfo> HttpManager::AutoRegisterSDKLogin(const std::string& url,
                                                                      const std::string& accountName,
                                                                      const std::string& password) {
    return RegisterSDKRetInfo::CreateFromJSON(Query(AutoRegisterUrl(url, accountName, password)));
}

// Returns without waiting for the answer, which arrives as the event that QueryLoginServerCallback
// names.
void HttpManager::QueryLoginServerAsync(const std::string& url, const std::string& platformUid) {
    BeginDownload(LoginServerUrl(url, platformUid), std::make_shared<QueryLoginServerCallback>(), nullptr);
}

void HttpManager::AutoRegisterSDKLoginAsync(const std::string& url, const std::string& accountName,
                                            const std::string& password) {
    BeginDownload(AutoRegisterUrl(url, accountName, password), std::make_shared<AutoRegisterSDKCallback>(),
                  nullptr);
}

} // namespace Game
