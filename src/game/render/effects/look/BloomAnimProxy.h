#pragma once

#include "engine/graphics/volumes/Volume.h"
#include "game/core/Prelude.h"
#include "game/render/effects/look/ProfileBloom.h"

namespace Game {

/// Copies `BloomValue`, which the scene's animations write, into the bloom intensity of a volume's profile.
class BloomAnimProxy final : public Behaviour {
public:
    static void Describe(TypeBuilder<BloomAnimProxy>& type);

    /// The volume on the same object unless set.
    Handle<Engine::Volume> Volume;
    /// Looked up when enabled while unknown or gone since.
    ProfileBloom bloom;
    /// What disabling leaves.
    float ResetValue = 0;
    float BloomValue = 0;

private:
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;
};

} // namespace Game
