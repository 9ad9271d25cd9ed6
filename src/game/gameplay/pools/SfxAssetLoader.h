#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game {

/// Shows an effect from the SfxAssetPool under its object while it is enabled.
class SfxAssetLoader final : public Behaviour {
public:
    /// "{0}" takes the effect's name.
    static constexpr char RootPath[] = "Assets/InBundle/UI/Sfx/UI_Prefab/{0}.prefab";

    static void Describe(TypeBuilder<SfxAssetLoader>& type);

    std::string SfxName;
    /// Whether the effect is parked afterwards, or destroyed.
    bool cache = true;
    Vector3 localPos;
    Vector3 localEulerAngles;
    Vector3 localScale = Vector3::One();
    /// The latest effect, also after it has been handed back.
    Handle<SceneObject> sfxNode;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Empty while nothing is borrowed.
    std::string m_borrowedPath;
};

} // namespace Game
