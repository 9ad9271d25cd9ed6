/*
 * Answers picture requests from memory, then from disk, then from the network, with the hash of
 * the address as the key throughout. GetImageAsync queues the callback and, unless a routine for
 * that hash is still running, starts FromFile or FromNetwork. FromFile falls back on FromNetwork,
 * and both routes finish in Answer, which empties the queue and calls the listeners. The sprite
 * has to be in m_dicHeadSpr before Answer runs, since Answer looks it up there.
 */
#include "game/ui/remote/AsyncImageDownload.h"

#include "base/Log.h"
#include "base/io/Files.h"
#include "base/text/Unicode.h"
#include "engine/host/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/types/RegisterType.h"
#include "game/ui/remote/RemoteFetch.h"

namespace Game {
namespace {

const RegisterType<AsyncImageDownload, Behaviour> registered("AsyncImageDownload");

Handle<AsyncImageDownload>& Current() {
    static Handle<AsyncImageDownload> current;
    return current;
}

} // namespace

Handle<AsyncImageDownload> AsyncImageDownload::GetInstance() {
    Handle<AsyncImageDownload>& current = Current();
    if (!current) {
        const auto object = SceneObject::Create("AsyncImageDownload");
        KeepAcrossScenes(*object);
        current = object->AddComponent<AsyncImageDownload>();
        std::filesystem::create_directories(CacheFolder());
    }
    return current;
}

std::filesystem::path AsyncImageDownload::CacheFolder() {
    return Application::DataFolder() / "ImageCache";
}

// The hash is signed, so a name can start with a minus: -17 gives "-17.png".
std::filesystem::path AsyncImageDownload::CacheFile(int hash) {
    return CacheFolder() / (std::to_string(hash) + ".png");
}

int AsyncImageDownload::GetCodeByUrl(const std::string& url) {
    return LegacyStringHash(url);
}

void AsyncImageDownload::GetImageAsync(const std::string& url, Callback callback) {
    const int hash = GetCodeByUrl(url);
    m_requestDict[hash].push_back(std::move(callback));
    // The callback is already queued, so Answer reaches it here just as it does after a download.
    if (m_dicHeadSpr.contains(hash))
        return Answer(hash, static_cast<int>(RequestResult::Success));
    if (m_coDict.contains(hash) && m_coDict[hash].IsRunning())
        return;
    const Handle<AsyncImageDownload> self(*this);
    m_coDict[hash] = std::filesystem::exists(CacheFile(hash)) ? StartRoutine(FromFile(self, url, hash))
                                                              : StartRoutine(FromNetwork(self, url, hash));
}

Routine AsyncImageDownload::FromNetwork(Handle<AsyncImageDownload> self, std::string url, int hash) {
    const auto fetch = std::make_shared<RemoteFetch>();
    co_await RemoteFetch::Get(std::move(url), fetch);
    RequestResult result = fetch->result;
    if (result == RequestResult::Success) {
        if (const std::optional<Image> picture = RemoteFetch::Decode(fetch->response.body)) {
            // The copy is encoded anew as PNG, so that a JPEG body too fits the file's name.
            Guarded([&] { Base::WriteFile(CacheFile(hash), picture->EncodePng()); });
            self->m_dicHeadSpr[hash] = RemoteFetch::SpriteOf(*picture, {0, 0});
        } else {
            // A 2xx answer whose body is no picture ends as a failure, and nothing is stored for
            // it.
            result = RequestResult::DataProcessingError;
        }
    }
    self->Answer(hash, static_cast<int>(result));
}

// A copy that cannot be read or decoded is fetched again, and the new copy replaces it.
Routine AsyncImageDownload::FromFile(Handle<AsyncImageDownload> self, std::string url, int hash) {
    // Carries the outcome out of the try block: C++ allows no co_await in a handler, and a failed
    // Decode throws nothing.
    bool read = false;
    try {
        const std::string bytes = Base::ReadFileOfAtMost(CacheFile(hash), RemoteFetch::kMostBytes);
        if (const std::optional<Image> picture = RemoteFetch::Decode(bytes)) {
            self->m_dicHeadSpr[hash] = RemoteFetch::SpriteOf(*picture, {0, 0});
            read = true;
        }
    } catch (const Base::IoError& error) {
        Log::Warning(error.what());
    }
    if (!read) {
        // FromNetwork calls Answer itself, so this routine ends without a second one.
        co_await FromNetwork(self, std::move(url), hash);
        co_return;
    }
    co_await NextFrame();
    self->Answer(hash, static_cast<int>(RequestResult::Success));
}

void AsyncImageDownload::Answer(int hash, int result) {
    m_coDict.erase(hash);
    const auto found = m_dicHeadSpr.find(hash);
    const Handle<Sprite> sprite = found != m_dicHeadSpr.end() ? found->second : Handle<Sprite>();
    // The queue is moved out and its entry erased before the calls, so a listener may ask for the
    // same picture again or remove itself without disturbing this loop. A listener removed during
    // the loop is still called.
    const std::vector<Callback> listeners = std::exchange(m_requestDict[hash], {});
    m_requestDict.erase(hash);
    for (const Callback& listener : listeners) {
        if (listener)
            Guarded([&] { listener(result, sprite); });
    }
}

void AsyncImageDownload::RemoveListener(int hash, const Callback& callback) {
    // Drops each equal callback under the hash; the download itself goes on and still stores its
    // picture.
    if (const auto found = m_requestDict.find(hash); found != m_requestDict.end())
        std::erase(found->second, callback);
}

Handle<Sprite> AsyncImageDownload::GetImageFromCache(int hash) const {
    const auto found = m_dicHeadSpr.find(hash);
    return found != m_dicHeadSpr.end() ? found->second : Handle<Sprite>();
}

void AsyncImageDownload::ClearCache() {
    if (!std::filesystem::exists(CacheFolder()))
        return;
    std::filesystem::remove_all(CacheFolder());
    std::filesystem::create_directories(CacheFolder());
}

int AsyncImageDownload::GetCacheCount() const {
    std::error_code error;
    // The error code keeps a missing folder from throwing; below, each entry counts, whatever its
    // kind.
    if (!std::filesystem::is_directory(CacheFolder(), error))
        return 0;
    return static_cast<int>(std::distance(std::filesystem::directory_iterator(CacheFolder()), {}));
}

} // namespace Game
