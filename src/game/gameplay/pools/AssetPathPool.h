#pragma once

#include "engine/scene/SceneObject.h"
#include "game/core/Prelude.h"

#include <list>

namespace Game {

/// Parks at most one inactive instance for each asset path, under a root that survives scene loads. When it
/// is full, the path that was handed back longest ago goes.
///
/// Every instance stands for one reference on its path's asset. Whoever loaded it took that, and the pool
/// gives it back when it destroys the instance or finds it destroyed.
class AssetPathPool {
public:
    AssetPathPool(std::string name, int capacity) : CapacitySize(capacity), m_name(std::move(name)) {}
    virtual ~AssetPathPool() = default;

    /// The parked instance, active and at the top level; empty if there is none.
    Handle<SceneObject> TryGet(const std::string& path);

    /// Parks an instance, or destroys it if `forcedelete` is set or its path has another. One that is parked
    /// already stays. Throws NullError for no instance at all.
    void TrySet(std::string path, Handle<SceneObject> instance, bool forcedelete = false);

    /// Empties the pool first.
    void ResizePool(int capacitySize);
    void ClearAll();

    int CapacitySize;
    bool ShowLog = false;

private:
    struct Parked {
        std::string path;
        Handle<SceneObject> instance;
    };

    /// Drops an entry whose instance was destroyed, and gives the end for it.
    std::list<Parked>::iterator Find(const std::string& path);
    /// False if the instance is being destroyed.
    virtual bool Stow(SceneObject& instance);
    virtual void BringOut(SceneObject& instance);
    virtual void ReportDuplicate(const std::string& message) const;
    static void Discard(Parked parked);

    std::string m_name;
    Handle<SceneObject> m_root;
    /// The newest first.
    std::list<Parked> lruList;
};

} // namespace Game
