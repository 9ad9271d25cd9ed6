/*
 * Ties one template reference to the clone made from it. Load and Place both note `m_version`
 * before running outside code, and drop their result if a Release has raised it meanwhile.
 */
#include "game/gameplay/fish/ModelSlot.h"

#include "engine/assets/Template.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scenes.h"

namespace Game {

void ModelSlot::Load(const std::string& path, bool async, const std::function<bool()>& stillWanted,
                     std::string& heldPath, Action loaded) {
    // Copied first, since `path` may be the very string that a Release during the load empties
    // through `heldPath`.
    const std::string wanted = path;
    const unsigned version = m_version;
    AssetLease lease = AssetLease::Take<Template>(wanted, async);
    if (version != m_version || !stillWanted())
        return;
    heldPath = wanted;
    // Stored before WhenDone, which calls at once for a finished load, so that `loaded` can
    // already Place the model.
    m_lease = std::move(lease);
    m_lease.WhenDone(std::move(loaded));
}

void ModelSlot::Release(std::string& heldPath) {
    ++m_version;
    const std::string path = std::exchange(heldPath, {});
    // A script has set another path: the lease lets go of its own reference, and the one on the
    // new path is unloaded instead.
    if (path != m_lease.Path()) {
        m_lease.HandOver();
        AssetManager::Instance()->UnloadAsset(path);
    }
    m_lease = {};
}

Handle<SceneObject> ModelSlot::Place(Transform& parent) {
    const auto asset = m_lease.Get<Template>();
    if (!asset)
        return nullptr;
    // The model's behaviours start in here, and may replace it or destroy its owner.
    const unsigned version = m_version;
    const Handle<SceneObject> model = Instantiate(asset->Root(), &parent);
    if (model) {
        model->GetTransform().SetLocalPosition({});
        model->GetTransform().SetLocalRotation({});
        model->SetActive(true);
    }
    if (version == m_version)
        return model;
    DestroyImmediate(model);
    return nullptr;
}

} // namespace Game
