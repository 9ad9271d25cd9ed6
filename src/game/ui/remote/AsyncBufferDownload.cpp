/*
 * Runs two jobs as coroutines, fetching the body of a URL and copying the screen into a texture,
 * and hands each result to the caller's callback. DownLoadBuffer and GetScreenShotAsync only start
 * the routines. The screenshots share one object, made on demand and kept across scenes.
 */
#include "game/ui/remote/AsyncBufferDownload.h"

#include "engine/graphics/Graphics.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/types/RegisterType.h"
#include "game/ui/remote/RemoteFetch.h"

namespace Game {
namespace {

const RegisterType<AsyncBufferDownload, Behaviour> registered("AsyncBufferDownload");
const RegisterType<AsyncScreenShot, Behaviour> registeredShot("AsyncScreenShot");

Handle<AsyncScreenShot>& CurrentShot() {
    static Handle<AsyncScreenShot> current;
    return current;
}

} // namespace

void AsyncBufferDownload::DownLoadBuffer(const std::string& url, Callback callBack) {
    StartRoutine(Download(*this, url, std::move(callBack)));
}

// The URL and the callback are taken by value because the coroutine outlives the call that starts
// it; references could dangle after the first suspension.
Routine AsyncBufferDownload::Download(Handle<AsyncBufferDownload>, std::string url, Callback callBack) {
    const auto fetch = std::make_shared<RemoteFetch>();
    co_await RemoteFetch::Get(std::move(url), fetch);
    const bool succeeded = fetch->result == RequestResult::Success;
    // The callback hears of a failure too, with the result's number and an empty string.
    if (callBack)
        callBack(static_cast<int>(fetch->result),
                 succeeded ? std::move(fetch->response.body) : std::string());
}

Handle<AsyncScreenShot> AsyncScreenShot::GetInstance() {
    Handle<AsyncScreenShot>& current = CurrentShot();
    if (!current) {
        const auto object = SceneObject::Create("AsyncScreenShot");
        KeepAcrossScenes(*object);
        current = object->AddComponent<AsyncScreenShot>();
    }
    return current;
}

void AsyncScreenShot::GetScreenShotAsync(Delegate<void(Handle<Texture2D>)> callback) {
    StartRoutine(Capture(*this, std::move(callback)));
}

Routine AsyncScreenShot::Capture(Handle<AsyncScreenShot>, Delegate<void(Handle<Texture2D>)> callback) {
    // Waits until the frame has been drawn, so that the capture shows it whole.
    co_await EndOfFrame();
    const auto texture = Asset::Create<Texture2D>(Graphics::CaptureScreen());
    if (callback)
        callback(texture);
}

} // namespace Game
