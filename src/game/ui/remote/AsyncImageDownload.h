#pragma once

#include "base/Delegate.h"
#include "engine/canvas/images/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/routines/Routine.h"
#include "game/core/Prelude.h"

#include <map>

namespace Game {

/// Turns addresses into sprites for the whole program. A picture is fetched once, however many ask for it
/// at the same time; it is then kept on disk, in a PNG file named by the hash of its address, and in memory
/// for as long as the program runs. Addresses whose hashes are equal share their file and sprite. A file that
/// is damaged is fetched again. Main thread only.
class AsyncImageDownload : public Behaviour {
public:
    /// The result (see RequestResult) and the sprite, which is null after a failure.
    using Callback = Delegate<void(int, Handle<Sprite>)>;

    /// Made on first use, on an object kept across scenes.
    static Handle<AsyncImageDownload> GetInstance();
    static std::filesystem::path CacheFolder();
    /// The address's LegacyStringHash.
    static int GetCodeByUrl(const std::string& url);

    /// Calls back once the picture is there or has failed: at once when it is in memory.
    void GetImageAsync(const std::string& url, Callback callback);
    void RemoveListener(const std::string& url, const Callback& callback) {
        RemoveListener(GetCodeByUrl(url), callback);
    }
    void RemoveListener(int hash, const Callback& callback);
    Handle<Sprite> GetImageFromCache(const std::string& url) const {
        return GetImageFromCache(GetCodeByUrl(url));
    }
    Handle<Sprite> GetImageFromCache(int hash) const;

    /// Empties the disk cache; the sprites in memory stay.
    void ClearCache();
    int GetCacheCount() const;

private:
    static std::filesystem::path CacheFile(int hash);
    static Routine FromNetwork(Handle<AsyncImageDownload> self, std::string url, int hash);
    static Routine FromFile(Handle<AsyncImageDownload> self, std::string url, int hash);

    /// Calls back everyone who asked for the picture.
    void Answer(int hash, int result);

    std::map<int, Handle<Sprite>> m_dicHeadSpr;
    std::map<int, std::vector<Callback>> m_requestDict;
    std::map<int, RoutineHandle> m_coDict;
};

} // namespace Game
