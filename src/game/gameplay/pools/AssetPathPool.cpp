/*
 * Keeps handed-back instances for reuse, in a list that runs from the most to the least recently
 * returned. TrySet stows an instance under the root and lists it, and TryGet takes it off the list
 * and brings it out. Whatever is turned away, pushed out or cleared ends in Discard, which also
 * returns the asset reference. Activating and destroying can run callbacks that re-enter the pool,
 * so entries leave the list before either happens.
 */
#include "game/gameplay/pools/AssetPathPool.h"

#include "base/Log.h"
#include "base/text/Format.h"
#include "engine/scene/Scenes.h"
#include "game/filesystem/assets/AssetManager.h"

namespace Game {

Handle<SceneObject> AssetPathPool::TryGet(const std::string& path) {
    const auto found = Find(path);
    if (found == lruList.end())
        return nullptr;
    const Handle<SceneObject> instance = found->instance;
    lruList.erase(found);
    BringOut(*instance);
    return instance;
}

void AssetPathPool::TrySet(std::string path, Handle<SceneObject> instance, bool forcedelete) {
    // Refuses only a handle that never named an instance. One already destroyed passes and reaches
    // Discard, so its asset reference is still given back.
    if (!instance.Identity())
        throw NullError(Format("{0} was handed no instance of {1}", m_name, path));
    const auto isParked = [&] { return std::ranges::count(lruList, instance, &Parked::instance) > 0; };
    // Stow comes last because it moves and deactivates the instance, which the other tests may
    // still rule out.
    const bool stowed =
        instance && !forcedelete && !isParked() && Find(path) == lruList.end() && Stow(*instance);

    // Looked for anew, since stowing runs the instance's callbacks.
    const bool wasParked = isParked();
    if (const auto other = Find(path); other != lruList.end()) {
        // The entry already held for this path counts as just returned and moves away from the end
        // that is discarded first.
        lruList.splice(lruList.begin(), lruList, other);
        if (!forcedelete)
            ReportDuplicate(Format("{0}:{1} Already In pool ", m_name, path));
    } else if (stowed && !wasParked) {
        lruList.push_front({std::move(path), instance});
        // With a capacity of 2, parking a third path pushes out the oldest; with 0, the newcomer
        // itself goes.
        if (std::ssize(lruList) > CapacitySize) {
            Parked oldest = std::move(lruList.back());
            lruList.pop_back();
            Discard(std::move(oldest));
        }
        return;
    }
    if (!wasParked)
        Discard({std::move(path), instance});
}

void AssetPathPool::ResizePool(int capacitySize) {
    ClearAll();
    CapacitySize = capacitySize;
}

void AssetPathPool::ClearAll() {
    // The list is emptied before the first destruction, so a callback finds an empty pool and
    // cannot disturb this loop.
    for (Parked& parked : std::exchange(lruList, {}))
        Discard(std::move(parked));
}

std::list<AssetPathPool::Parked>::iterator AssetPathPool::Find(const std::string& path) {
    const auto found = std::ranges::find(lruList, path, &Parked::path);
    if (found == lruList.end() || found->instance)
        return found;
    lruList.erase(found);
    AssetManager::Instance()->UnloadAsset(path);
    return lruList.end();
}

bool AssetPathPool::Stow(SceneObject& instance) {
    if (!m_root) {
        m_root = SceneObject::Create(m_name);
        KeepAcrossScenes(*m_root);
    }
    Transform& transform = instance.GetTransform();
    transform.SetParent(m_root->GetTransform());
    transform.SetLocalPosition({});
    transform.SetLocalRotation({});
    transform.SetLocalScale(Vector3::One());
    instance.SetActive(false);
    // Deactivation may have let a callback destroy or move the instance, so success is judged by
    // where it is now.
    return instance.IsAlive() && instance.Parent() == m_root.Get();
}

void AssetPathPool::BringOut(SceneObject& instance) {
    instance.GetTransform().SetParent(nullptr);
    instance.SetActive(true);
}

void AssetPathPool::ReportDuplicate(const std::string& message) const {
    if (ShowLog)
        Log::Info(message);
}

void AssetPathPool::Discard(Parked parked) {
    // The instance goes before the reference on the asset it was made from.
    DestroyImmediate(parked.instance);
    AssetManager::Instance()->UnloadAsset(parked.path);
}

} // namespace Game
