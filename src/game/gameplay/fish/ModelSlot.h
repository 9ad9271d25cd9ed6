#pragma once

#include "engine/scene/SceneObject.h"
#include "game/filesystem/assets/AssetLease.h"

namespace Game {

/// The model of a scene entity: the reference on its template's asset, held from the load until the release,
/// and the clone of it hung under the entity. Main thread only.
class ModelSlot {
public:
    /// Starts loading the template, puts its path into `heldPath`, and calls `loaded` once it is there (at
    /// once for a finished load), unless the slot is released first. Nothing is held when something that the
    /// load ran released the slot meanwhile, or when the owner, asked afterwards, no longer wants it.
    void Load(const std::string& path, bool async, const std::function<bool()>& stillWanted,
              std::string& heldPath, Action loaded);
    /// Gives back the reference of `heldPath`, which it empties; a load still running is forgotten.
    void Release(std::string& heldPath);

    /// The template cloned under `parent` at its origin, active. Empty without the asset, or when a
    /// behaviour starting in the clone released the slot, which destroys the clone again.
    Handle<SceneObject> Place(Transform& parent);

private:
    AssetLease m_lease;
    /// Grows with every release, so that a load notices what the callbacks inside it have done.
    unsigned m_version = 0;
};

} // namespace Game
