/*
 * Binds the components that fetch images, buffers and screenshots for scripts. Image requests can
 * be looked up or cancelled by hash or by URL, and two of the components offer a shared instance.
 */
#include "game/bindings/Bindings.h"
#include "game/ui/remote/AsyncBufferDownload.h"
#include "game/ui/remote/AsyncImageDownload.h"
#include "game/ui/remote/WebRequestImage.h"

namespace Game {
namespace {

void BindGlobal(Module& module) {
    Class<WebRequestImage, Behaviour>(module, "WebRequestImage")
        .Function<&WebRequestImage::DownLoadSprite>("DownLoadSprite");
}

void BindUI(Module& module) {
    using Loader = AsyncImageDownload;
    // `Init` does nothing and only keeps the call valid. The lambdas for `GetImageFromCache` and
    // `RemoveListener` pick the overload by hash or by URL. `path` ends in a slash, so scripts can
    // append a file name directly; it is the same for every loader, because the folder comes from
    // a static function.
    Class<Loader, Behaviour>(module, "AsyncImageDownload")
        .Function("Init", [](Loader&) {})
        .Function<&Loader::GetCodeByUrl>("GetCodeByUrl")
        .Function<&Loader::ClearCache>("ClearCache")
        .Function<&Loader::GetCacheCount>("GetCacheCount")
        .Function("GetImageFromCache",
                  [](const Loader& self, int hash) { return self.GetImageFromCache(hash); })
        .Function("GetImageFromCache",
                  [](const Loader& self, const std::string& url) { return self.GetImageFromCache(url); })
        .Function<&Loader::GetImageAsync>("GetImageAsync")
        .Function("RemoveListener",
                  [](Loader& self, int hash, const Loader::Callback& callback) {
                      self.RemoveListener(hash, callback);
                  })
        .Function("RemoveListener",
                  [](Loader& self, const std::string& url, const Loader::Callback& callback) {
                      self.RemoveListener(url, callback);
                  })
        .Function<&Loader::GetInstance>("GetInstance")
        .Variable("path", [](const Loader&) { return Loader::CacheFolder().string() + "/"; })
        .Variable("Instance", [] { return Loader::GetInstance(); });
    Class<AsyncBufferDownload, Behaviour>(module, "AsyncBufferDownload")
        .Function<&AsyncBufferDownload::DownLoadBuffer>("DownLoadBuffer");
    // `Instance` takes no object, and its getter calls `GetInstance` at each read instead of
    // keeping a pointer from binding time.
    Class<AsyncScreenShot, Behaviour>(module, "AsyncScreenShot")
        .Function<&AsyncScreenShot::GetScreenShotAsync>("GetScreenShotAsync")
        .Variable("Instance", [] { return AsyncScreenShot::GetInstance(); });
}

const Bindings global("", BindGlobal);
const Bindings ui("UI", BindUI);

} // namespace
} // namespace Game
