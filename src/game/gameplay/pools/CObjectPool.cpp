/*
 * Hands out copies of templates by tag and takes them back for reuse. An idle instance is parked
 * in m_poolDict and one in use is recorded in m_outPoolRecords; Get moves it one way, Return the
 * other. Templates come from RegisterPool or from a load, which ends in Register, at once through
 * GetTemplate or later through OnRequestLoaded. Release drops what is kept for a tag but leaves
 * its instances that are out, which Return then destroys.
 */
#include "game/gameplay/pools/CObjectPool.h"

#include "base/Log.h"
#include "engine/animation/animator/AnimatorController.h"
#include "engine/assets/Template.h"
#include "engine/scene/Scenes.h"
#include "game/core/log/CLogger.h"

#include <set>

namespace Game {
namespace {

constexpr char kRootName[] = "CObjectPool_Root";

template <class T>
constexpr bool kIsInScene = std::same_as<T, SceneObject>;

// Scene objects are loaded as the Template that holds them, whose Root is then copied; the other
// types are assets themselves.
template <class T>
AssetLease StartLoad(const std::string& path, bool async) {
    return AssetLease::Take<std::conditional_t<kIsInScene<T>, Template, T>>(path, async);
}

/// Logs why there is none.
template <class T>
Handle<T> Loaded(const AssetLease& lease) {
    if (!lease.Request())
        CLogger::LogError("get request failed : " + lease.Path());
    else if (lease.Request()->hasError())
        CLogger::LogError(lease.Request()->error());

    if constexpr (kIsInScene<T>)
        return lease.Get<Template>() ? &lease.Get<Template>()->Root() : nullptr;
    else
        return lease.Get<T>();
}

[[noreturn]] void ThrowNoTemplate(const std::string& tag) {
    throw NullError("CObjectPool -> template can't be null : " + tag);
}

} // namespace

template <class T>
CObjectPool<T>::CObjectPool() : m_root(SceneObject::Find(kRootName)) {
    if (!m_root)
        m_root = SceneObject::Create(kRootName);
    KeepAcrossScenes(*m_root);
}

// A script's pool goes at any moment of its collector, so nothing here may run a callback.
template <class T>
CObjectPool<T>::~CObjectPool() {
    // An instance that is out still needs its asset, so the lease must not give the reference back
    // when the dictionary goes. Templates from RegisterPool carry no lease.
    for (const auto& [instance, tag] : m_outPoolRecords) {
        const auto found = m_templateDict.find(tag);
        if (instance && found != m_templateDict.end() && found->second.lease)
            found->second.lease->HandOver();
    }
    for (const auto& [tag, parked] : m_poolDict) {
        for (const Handle<T>& instance : parked)
            Destroy(instance);
    }
}

template <class T>
void CObjectPool<T>::RegisterPool(const std::string& tag, const Handle<T>& original) {
    if (!original)
        ThrowNoTemplate(tag);
    if (!HasRegistered(tag))
        m_templateDict[tag] = {original};
}

template <class T>
bool CObjectPool<T>::HasRegistered(const std::string& tag) const {
    const auto found = m_templateDict.find(tag);
    return found != m_templateDict.end() && found->second.object;
}

template <class T>
Handle<T> CObjectPool<T>::GetTemplate(const std::string& tag) {
    return HasRegistered(tag) ? m_templateDict[tag].object : Register(tag, StartLoad<T>(tag, false));
}

template <class T>
void CObjectPool<T>::Warmup(const std::string& tag, int amount) {
    // The entry has to exist even for an amount of 0, since Return parks an instance only under a
    // tag that it finds here.
    m_poolDict.try_emplace(tag);
    if (!GetTemplate(tag) && amount > 0)
        ThrowNoTemplate(tag);
    for (int made = 0; made < amount; ++made) {
        if (const Handle<T> instance = NewInstance(tag)) {
            PutAway(*instance);
            m_poolDict[tag].push_back(instance);
        }
    }
}

template <class T>
Handle<T> CObjectPool<T>::Get(const std::string& tag, bool autoIncrease) {
    Handle<T> instance;
    // Looking the tag up with [] creates its entry, by which Return later knows the tag as live.
    // Return adds at the back: with a and b parked, a goes out and comes back, and the next Get
    // hands out b.
    if (std::deque<Handle<T>>& parked = m_poolDict[tag]; !parked.empty()) {
        instance = parked.front();
        parked.pop_front();
    } else if (autoIncrease) {
        instance = NewInstance(tag);
    }
    if (!instance)
        return nullptr;
    if (!m_outPoolRecords.emplace(instance, tag).second)
        throw StateError("CObjectPool -> object already in records : " + tag);
    if constexpr (kIsInScene<T>) {
        instance->GetTransform().SetParent(nullptr);
        KeepAcrossScenes(*instance);
        instance->SetActive(true);
    }
    return instance;
}

template <class T>
void CObjectPool<T>::GetAsync(const std::string& tag, Callback callback, bool autoIncrease) {
    if (!autoIncrease || HasRegistered(tag)) {
        const Handle<T> instance = Get(tag, autoIncrease);
        if (callback)
            callback(instance);
        return;
    }
    const auto [entry, isNew] = m_loadingRequests.try_emplace(tag);
    Load& load = entry->second;
    // The callback joins before the load starts, so that it is not missed should the load be done
    // at once.
    load.waiting += std::move(callback);
    if (isNew) {
        load.lease = StartLoad<T>(tag, true);
        // The weak pointer lets the pool die during the load, and the result is then ignored.
        load.lease.WhenDone([weak = this->weak_from_this(), tag] {
            if (const auto self = weak.lock())
                self->OnRequestLoaded(tag);
        });
    }
}

template <class T>
void CObjectPool<T>::RemoveGetAsyncCallback(const std::string& tag, const Callback& callback) {
    if (const auto found = m_loadingRequests.find(tag); found != m_loadingRequests.end())
        found->second.waiting.Remove(callback);
}

template <class T>
void CObjectPool<T>::Return(const Handle<T>& instance) {
    if (instance)
        PutAway(*instance);
    // With the record taken out, a second Return in a row finds none and cannot park the instance
    // twice.
    const auto record = m_outPoolRecords.extract(instance);
    if (!record || !instance)
        return;
    if (const auto parked = m_poolDict.find(record.mapped()); parked != m_poolDict.end())
        parked->second.push_back(instance);
    else
        DestroyImmediate(instance);
}

template <class T>
void CObjectPool<T>::Release(const std::string& tag) {
    // Taken out first, since destroying runs callbacks.
    const auto original = m_templateDict.extract(tag);
    m_loadingRequests.erase(tag);
    // The extracted template, and with it any lease, lives to the end of this method, so the
    // parked copies go before the reference on their asset does.
    if (const auto parked = m_poolDict.extract(tag)) {
        for (const Handle<T>& instance : parked.mapped())
            DestroyImmediate(instance);
    }
    // Without a lease it was the caller of RegisterPool who loaded the asset, so that reference is
    // given back by tag.
    if (original && !original.mapped().lease)
        AssetManager::Instance()->UnloadAsset(tag);
}

template <class T>
void CObjectPool<T>::ReleaseAll() {
    // The records are emptied before the first instance is destroyed, so a callback that returns
    // one finds no record and does not alter the map being walked.
    for (const auto& [instance, tag] : std::exchange(m_outPoolRecords, {}))
        DestroyImmediate(instance);
    m_loadingRequests.clear();
    // Collected first, because Release erases from both maps. Either may hold a tag that the other
    // lacks: GetTemplate makes no parking entry, and Get without autoIncrease makes no template.
    std::set<std::string> tags;
    std::ranges::copy(std::views::keys(m_poolDict), std::inserter(tags, tags.end()));
    std::ranges::copy(std::views::keys(m_templateDict), std::inserter(tags, tags.end()));
    for (const std::string& tag : tags)
        Release(tag);
}

// The tag may have got a template during the load, which makes this reference one too many.
template <class T>
Handle<T> CObjectPool<T>::Register(const std::string& tag, AssetLease lease) {
    const Handle<T> loaded = Loaded<T>(lease);
    if (HasRegistered(tag))
        return m_templateDict[tag].object;
    // A failed load leaves no entry, so the next request tries again.
    if (loaded)
        m_templateDict[tag] = {loaded, std::move(lease)};
    return loaded;
}

template <class T>
Handle<T> CObjectPool<T>::NewInstance(const std::string& tag) {
    const Handle<T> original = GetTemplate(tag);
    if (!original)
        ThrowNoTemplate(tag);
    if constexpr (kIsInScene<T>)
        return Instantiate(*original);
    else
        return original->Copy();
}

template <class T>
void CObjectPool<T>::PutAway([[maybe_unused]] T& instance) {
    if constexpr (kIsInScene<T>) {
        instance.SetActive(false);
        if (m_root && instance.IsAlive())
            instance.GetTransform().SetParent(m_root->GetTransform(), false);
    }
}

template <class T>
void CObjectPool<T>::OnRequestLoaded(const std::string& tag) {
    // Taken out before the callbacks run, so that one which asks for the tag again after a failure
    // starts a new load.
    const auto entry = m_loadingRequests.extract(tag);
    Load& load = entry.mapped();
    const Handle<T> instance = Register(tag, std::move(load.lease)) ? Get(tag) : nullptr;
    RaiseGuarded(load.waiting, instance);
}

// The method bodies are visible only here, so a further T needs its own line.
template class CObjectPool<AnimationClip>;
template class CObjectPool<AnimatorController>;
template class CObjectPool<SceneObject>;

} // namespace Game
