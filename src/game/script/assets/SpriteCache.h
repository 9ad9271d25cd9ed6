#pragma once

#include "game/filesystem/assets/AssetLease.h"

#include <unordered_map>

namespace Game {

class CorvidImage;
class CorvidSpriteRendererShield;
struct SpriteInfo;

/// The sprites that scripts show by path, each loaded once for all that show it. A path with a language
/// folder means that of the current language. A failure is logged. Main thread only.
class SpriteCache {
public:
    /// An empty path, or one that fails, leaves the image without a sprite. Of an image's calls the last one
    /// holds, in whatever order their loads end.
    void Show(const Handle<CorvidImage>& image, const std::string& path);
    /// The image is blank while the sprite loads. `done` is called once in any case, and may be empty.
    void ShowAsync(const Handle<CorvidImage>& image, const std::string& path, Action done);

    /// Here a localised path has no fallback, and a failure keeps the old sprite.
    void Show(const Handle<CorvidSpriteRendererShield>& renderer, const std::string& path);

    bool Contains(const std::string& key) const { return _spriteRefInfos.contains(key); }

    /// Unloads the sprites that nothing shows, and ends the loads that someone else has unloaded.
    void Sweep();

private:
    using Record = std::shared_ptr<SpriteInfo>;

    struct Cached {
        Record record;
        AssetLease lease;
    };
    struct SpriteLoadInfo {
        Action Callback;
        Handle<CorvidImage> image;
        std::int64_t RequestId;
        /// As it was asked for.
        std::string Path;
    };
    struct Loading {
        AssetLease lease;
        std::vector<SpriteLoadInfo> waiting;
    };

    Record Find(const std::string& key) const;
    Record LoadNow(const std::string& path, bool mayFallBack);
    /// Caches what has been loaded, or logs why there is nothing.
    Record Keep(const std::string& key, AssetLease lease, bool isLocalized);

    void StartLoad(const std::string& key, const std::string& assetPath, bool mayFallBack);
    void Complete(const std::string& key);

    /// Both by the path for the current language.
    std::unordered_map<std::string, Cached> _spriteRefInfos;
    std::unordered_map<std::string, Loading> m_loading;

    /// The one request whose result each image still wants.
    std::unordered_map<Handle<CorvidImage>, std::int64_t> mImageRequestIds;
    std::int64_t mNextImageRequestId = 0;
};

} // namespace Game
