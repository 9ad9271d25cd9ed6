/*
 * Registers the HTTP manager, its reply types and the download state for scripts. Most entries
 * point straight at C++ members, while lambdas and one coroutine adapt the calls whose C++ form
 * does not suit a script. The text download is such a case: C++ fills a shared tuple, and
 * DownloadText copies the outcome into the script's table.
 */
#include "base/io/FileStream.h"
#include "game/bindings/Bindings.h"
#include "game/network/http/CDownloadState.h"
#include "game/network/http/HttpManager.h"

namespace Game {
namespace {

using Callback = std::shared_ptr<IHttpDownloadCallback>;

/// A script's result holder is a plain table.
Routine DownloadText(std::string url, std::int32_t timeout, LuaTable ret) {
    // The parameters are taken by value because a coroutine keeps copies of them in its frame; a
    // reference could dangle once the caller has moved on. The tuple is shared with the download,
    // which fills it during the wait.
    const auto result = std::make_shared<CReturnTuple<bool, std::string>>();
    // Failure is written before the wait, so the table reads false while the download runs and
    // stays so if the wait throws.
    ret.Set("value_0", false);
    co_await HttpManager::AsyncDownloadUTF8FileByUrl(url, timeout, result);
    // On failure value_1 is not touched, so a script has to test value_0 before it reads the text.
    if (result->value_0) {
        ret.Set("value_0", true);
        ret.Set("value_1", result->value_1);
    }
}

// BeginDownload has a form with a file and one without, and a lambda for each spells out which
// call is meant.
void Bind(Module& module) {
    Class<HttpManager>(module, "HttpManager")
        .Constructor<>()
        .Function<&HttpManager::AppendRandomStringToUrl>("AppendRandomStringToUrl")
        .Function<&DownloadText>("AsyncDownloadUTF8FileByUrl")
        .Function<&HttpManager::HttpGet>("HttpGet")
        .Function<&HttpManager::HttpPost>("HttpPost")
        .Function("BeginDownload",
                  [](HttpManager& self, std::string url, Callback callback, std::shared_ptr<FileStream> file,
                     Value param) { self.BeginDownload(url, callback, file, param); })
        .Function("BeginDownload", [](HttpManager& self, std::string url, Callback callback,
                                      Value param) { self.BeginDownload(url, callback, param); })
        .Function("ResponseCallback",
                  [](HttpManager&, const HttpManager::RequestState& state) {
                      // The script passes the state alone; the second argument is filled with an
                      // empty value.
                      HttpManager::ResponseCallback(state, {});
                  })
        .Function<&HttpManager::AutoRegisterSDKLogin>("AutoRegisterSDKLogin")
        .Function<&HttpManager::QueryLoginServer>("QueryLoginServer")
        .Function<&HttpManager::AutoRegisterSDKLoginAsync>("AutoRegisterSDKLoginAsync")
        .Function<&HttpManager::QueryLoginServerAsync>("QueryLoginServerAsync")
        .Variable<&HttpManager::Instance>("Instance");

    Class<RegisterSDKRetInfo>(module, "RegisterSDKRetInfo")
        .Constructor<>()
        .Function<&RegisterSDKRetInfo::CreateFromJSON>("CreateFromJSON")
        .Variable<&RegisterSDKRetInfo::success>("success")
        .Variable<&RegisterSDKRetInfo::accountId>("accountId")
        .Variable<&RegisterSDKRetInfo::sessionId>("sessionId")
        .Variable<&RegisterSDKRetInfo::accountName>("accountName")
        .Variable<&RegisterSDKRetInfo::_timestamp>("_timestamp");

    Class<QueryLoginServerRetInfo>(module, "QueryLoginServerRetInfo")
        .Constructor<>()
        .Function<&QueryLoginServerRetInfo::CreateFromJSON>("CreateFromJSON")
        .Variable<&QueryLoginServerRetInfo::ip>("ip")
        .Variable<&QueryLoginServerRetInfo::port>("port");

    Class<CDownloadState>(module, "CDownloadState")
        .Constructor<>()
        .Variable<&CDownloadState::Ex>("Ex")
        .Variable<&CDownloadState::Cancel>("Cancel")
        .Variable<&CDownloadState::Done>("Done")
        .Variable<&CDownloadState::Result>("Result");
}

// The session bindings register under this same module name, so class names must not clash between
// the two.
const Bindings bindings("Corvid.Network", Bind);

} // namespace

} // namespace Game
