#pragma once

#include "base/http/HttpRequest.h"
#include "engine/scene/routines/Routine.h"
#include "game/network/http/AccountRecords.h"
#include "game/network/http/CReturnTuple.h"
#include "game/network/http/IHttpDownloadCallback.h"

#include <stop_token>

namespace Game {

/// The scripts' HTTP toolkit, and the two queries of the account backend. A time-out is the milliseconds for
/// which the server may stay silent; there is none unless it is positive. No query string is ever logged.
class HttpManager {
public:
    static constexpr std::size_t BUFFER_SIZE = 65536;

    /// One streamed download.
    struct RequestState {
        HttpRequest m_request;
        std::shared_ptr<IHttpDownloadCallback> m_downloadCallback;
        std::shared_ptr<FileStream> m_continueFileStream;
        Value m_param;
    };

    static std::shared_ptr<HttpManager> Instance();
    static void SetInstance(std::shared_ptr<HttpManager> instance);

    /// Adds a random parameter "r", which keeps caches from answering.
    static std::string AppendRandomStringToUrl(std::string_view url);

    /// Downloads past the caches. Leaves (true, text) in `ret`, or false after any failure.
    static Routine AsyncDownloadUTF8FileByUrl(std::string url, std::int32_t timeout,
                                              std::shared_ptr<CReturnTuple<bool, std::string>> ret);

    /// These two block, and always return true: the scripts judge by `errMsg`, which is empty after a
    /// success. A malformed address, or a body that breaks off, throws instead. Cookies are "name=value;
    /// other=value".
    static bool HttpGet(const std::string& url, const std::optional<std::string>& userAgent,
                        const std::optional<std::string>& cookies, std::int32_t timeout, std::string& errMsg,
                        std::string& returnData);
    static bool HttpPost(const std::string& url, const std::string& postData, bool keepAlive,
                         std::int32_t timeout, std::string& errMsg, std::string& returnData);

    /// The rest of an answer's body, without a byte-order mark. Blocks.
    static std::string ReadText(HttpStream& response);

    /// Streams a GET to the callback. With a file, asks only for the bytes beyond its length.
    void BeginDownload(const std::string& url, std::shared_ptr<IHttpDownloadCallback> callback, Value param);
    void BeginDownload(const std::string& url, std::shared_ptr<IHttpDownloadCallback> callback,
                       std::shared_ptr<FileStream> continueFileStream, Value param);

    /// The worker's part of BeginDownload: blocks until the callback has had its final event.
    static void ResponseCallback(const RequestState& state, std::stop_token stop);

    /// These two block. They give nothing after a network failure or an empty answer, and throw for a
    /// malformed address or answer.
    std::shared_ptr<QueryLoginServerRetInfo> QueryLoginServer(const std::string& url,
                                                              const std::string& platformUid);
    std::shared_ptr<RegisterSDKRetInfo>
    AutoRegisterSDKLogin(const std::string& url, const std::string& accountName, const std::string& password);

    /// The outcome arrives as the game event "CALLBACK_QUARY_LOGIN_SERVER"; see AccountQueryCallback.
    void QueryLoginServerAsync(const std::string& url, const std::string& platformUid);
    /// The outcome arrives as the game event "CALLBACK_AUTO_REGISTER_SDK".
    void AutoRegisterSDKLoginAsync(const std::string& url, const std::string& accountName,
                                   const std::string& password);
};

} // namespace Game
