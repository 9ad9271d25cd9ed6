#pragma once

#include "engine/scene/Behaviour.h"
#include "game/filesystem/assets/AssetLease.h"

namespace Game {

/// Loads an effect's template, at most once and only while Util::EnableSfxLazyLoad is on, and puts an
/// instance of it under its object. Both go when the component does.
class LazyLoadSfx final : public Behaviour {
public:
    enum class LoadType { WhenCreated, WhenEnabled, ManualLoad };

    static void Describe(TypeBuilder<LazyLoadSfx>& type);

    /// For the type ManualLoad only. `complete` follows a load, whatever its outcome.
    void Load(Action complete = nullptr) { LoadIf(LoadType::ManualLoad, std::move(complete)); }

private:
    void OnCreate() override { LoadIf(LoadType::WhenCreated); }
    void OnEnable() override { LoadIf(LoadType::WhenEnabled); }
    void OnDestroy() override;

    void LoadIf(LoadType type, Action complete = nullptr);
    void OnSfxLoaded();

    bool _isAsyncLoad = true;
    LoadType _loadType = LoadType::WhenEnabled;
    std::string _sfxPath;
    Vector3 _localPosition;
    Quaternion _localQuaternion;
    Vector3 _localScale = Vector3::One();
    Handle<SceneObject> _objLoaded;
    AssetLease _requestLoading;
    bool m_requested = false;
};

} // namespace Game
