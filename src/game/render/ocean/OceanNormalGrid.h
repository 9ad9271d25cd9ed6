#pragma once

#include "engine/graphics/shading/Material.h"
#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game {

/// Draws whatever mesh its object has with the ocean's material, for as long as it is enabled.
class OceanNormalGrid : public Behaviour {
public:
    static void Describe(TypeBuilder<OceanNormalGrid>& type);

    /// Runs by itself before the first frame.
    virtual void Init();

    Handle<Material> oceanMaterial;

protected:
    static const PropertyId kProjectedKeyword;

    void OnEnable() override { Show(true); }
    void OnDisable() override { Show(false); }

    void Show(bool shown);

private:
    void OnStart() override { Init(); }
    void OnLateUpdate() override;
};

} // namespace Game
