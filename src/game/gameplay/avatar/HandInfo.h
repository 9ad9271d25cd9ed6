#pragma once

#include "engine/animation/models/SkinnedMeshRenderer.h"
#include "game/core/Prelude.h"

namespace Game {

class RodController;

/// On a hand mesh: binds the hand to the hand bones of the rod that it holds, and back.
class HandInfo final : public Behaviour {
public:
    static void Describe(TypeBuilder<HandInfo>& type);

    /// Notes the bones that the hand mesh has now, as its creation does.
    void CaptureBones();
    /// Does nothing without `SMR`.
    void SetBones(std::vector<Handle<Transform>> bones);
    /// Binds each noted bone to the rod's hand bone of the same name. One that the rod lacks is logged and
    /// left empty, so that the others keep their places.
    void SetBonesByController(const Handle<RodController>& rc);
    bool IsBoneEmpty() const;

    Handle<SkinnedMeshRenderer> SMR;
    std::vector<Handle<Transform>> SMRbones;

private:
    void OnCreate() override { CaptureBones(); }
};

} // namespace Game
