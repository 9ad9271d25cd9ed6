/*
 * Shows sprites by path and shares one record for each localised key. Show loads at once through
 * LoadNow; ShowAsync queues the image under its key, and StartLoad and Complete then serve
 * everyone who waits there. Both ways end in Keep, which stores the record together with the lease
 * on its asset. The latest request id of an image decides whether a finished load may still change
 * it. Sweep drops records that nothing references and finishes loads whose completion never came.
 */
#include "game/script/assets/SpriteCache.h"

#include "base/Log.h"
#include "base/text/Format.h"
#include "game/ui/images/CorvidImage.h"
#include "game/ui/images/CorvidSpriteRendererShield.h"
#include "game/ui/localisation/LocalizationSprite.h"

#include <ranges>

namespace Game {
namespace {

std::string KeyOf(const std::string& path) {
    return LocalizationSprite::GetFixedLocalizationPath(path);
}

std::string FallbackOf(const std::string& key) {
    return LocalizationSprite::GetFallbackLocalizationPath(key);
}

std::string WhyNoSprite(const AssetLease& lease) {
    if (!lease.Request())
        return "request is null";
    return lease.Request()->hasError() ? lease.Request()->error() : "loaded asset is null";
}

void Put(const Handle<CorvidImage>& image, const std::shared_ptr<SpriteInfo>& record,
         const std::string& path) {
    if (!image)
        return;
    image->SetSprite(record);
    // An English key has no language folder, but the image must follow a change of language all the same.
    if (const auto follower = image->Owner().GetComponent<LocalizationSprite>(); follower && record)
        follower->LoadRealPath(LocalizationSprite::IsLocalizedPath(record->path) ? record->path : path);
}

} // namespace

void SpriteCache::Show(const Handle<CorvidImage>& image, const std::string& path) {
    // Forgets an older asynchronous request, whose load would otherwise put its sprite over this
    // one.
    mImageRequestIds.erase(image);
    Put(image, path.empty() ? nullptr : LoadNow(path, true), path);
}

void SpriteCache::ShowAsync(const Handle<CorvidImage>& image, const std::string& path, Action done) {
    const std::string key = KeyOf(path);
    if (path.empty() || Contains(key)) {
        Show(image, path);
        if (done)
            done();
        return;
    }
    // If the image asks for A with id 1 and then for B with id 2, the end of A finds 2 here and
    // leaves the image alone.
    mImageRequestIds[image] = ++mNextImageRequestId;
    image->SetSprite(nullptr);
    Loading& loading = m_loading[key];
    loading.waiting.push_back({std::move(done), image, mNextImageRequestId, path});
    if (!loading.lease.IsLoading())
        StartLoad(key, key, FallbackOf(key) != key);
}

void SpriteCache::Show(const Handle<CorvidSpriteRendererShield>& renderer, const std::string& path) {
    const Record record = path.empty() ? nullptr : LoadNow(path, false);
    // A failed load leaves the old sprite in place; an empty path clears it.
    if (renderer && (record || path.empty()))
        renderer->SetSprite(record);
}

void SpriteCache::Sweep() {
    std::erase_if(_spriteRefInfos, [](const auto& entry) { return entry.second.record->reference <= 0; });

    const auto isAbandoned = [](const auto& entry) { return !entry.second.lease.IsLoading(); };
    // The keys are collected first, because Complete takes entries out of m_loading and its
    // callbacks may add some.
    std::vector<std::string> abandoned;
    for (const auto& entry : m_loading | std::views::filter(isAbandoned))
        abandoned.push_back(entry.first);
    for (const std::string& key : abandoned)
        Complete(key);
}

SpriteCache::Record SpriteCache::Find(const std::string& key) const {
    const auto found = _spriteRefInfos.find(key);
    return found == _spriteRefInfos.end() ? nullptr : found->second.record;
}

SpriteCache::Record SpriteCache::LoadNow(const std::string& path, bool mayFallBack) {
    const std::string key = KeyOf(path);
    if (Record record = Find(key))
        return record;
    AssetLease lease = AssetLease::Take<Sprite>(key, false);
    if (!lease.Get<Sprite>() && mayFallBack && FallbackOf(key) != key)
        lease = AssetLease::Take<Sprite>(FallbackOf(key), false);
    // A fallback sprite is kept under the key that was asked for, so the next request finds it
    // without trying the missing asset again. A failure is not kept, so the next request tries
    // again.
    return Keep(key, std::move(lease), LocalizationSprite::IsLocalizedPath(path));
}

SpriteCache::Record SpriteCache::Keep(const std::string& key, AssetLease lease, bool isLocalized) {
    const auto sprite = lease.Get<Sprite>();
    if (!sprite) {
        Log::Write(isLocalized ? LogLevel::Warning : LogLevel::Error,
                   Format("Lua LoadAsset Sprite {0} : {1}", key, WhyNoSprite(lease)));
        return nullptr;
    }
    Cached& cached = _spriteRefInfos[key];
    // The key may have been loaded synchronously while this load ran. The first record then stays,
    // since images may already share it, and the second lease is dropped.
    if (!cached.record) {
        cached.record = std::make_shared<SpriteInfo>(SpriteInfo{0, key, lease.Path(), sprite});
        cached.lease = std::move(lease);
    }
    return cached.record;
}

void SpriteCache::StartLoad(const std::string& key, const std::string& assetPath, bool mayFallBack) {
    AssetLease& lease = m_loading.at(key).lease;
    lease = AssetLease::Take<Sprite>(assetPath, true);
    lease.WhenDone([this, key, mayFallBack] {
        const auto found = m_loading.find(key);
        // The second attempt passes false, so there are at most two loads: the key, then its
        // fallback.
        if (mayFallBack && found != m_loading.end() && !found->second.lease.Get<Sprite>())
            StartLoad(key, FallbackOf(key), false);
        else
            Complete(key);
    });
}

void SpriteCache::Complete(const std::string& key) {
    const auto found = m_loading.find(key);
    if (found == m_loading.end() || found->second.lease.IsLoading())
        return;
    // Taken out first, so that a callback can start a new load of this key without touching the
    // list that is being walked.
    Loading loading = std::move(m_loading.extract(found).mapped());
    const Record record = Keep(key, std::move(loading.lease), LocalizationSprite::IsLocalizedPath(key));

    // A callback may sweep while later images still wait.
    SpriteHold hold;
    hold.MoveTo(record);
    for (const SpriteLoadInfo& entry : loading.waiting) {
        const auto wanted = mImageRequestIds.find(entry.image);
        if (wanted != mImageRequestIds.end() && wanted->second == entry.RequestId) {
            mImageRequestIds.erase(wanted);
            Put(entry.image, record, entry.Path);
        }
        // Runs even if the load failed or the image has since asked for something else.
        if (entry.Callback)
            Guarded(entry.Callback);
    }
}

} // namespace Game
