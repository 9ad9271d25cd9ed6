#pragma once

#include "engine/animation/animator/Animator.h"
#include "engine/animation/models/SkinnedMeshRenderer.h"
#include "game/core/Prelude.h"

#include <map>

namespace Game {

/// On an avatar's skeleton root: knows its bones by name, binds clothes, hair and body parts to them, and
/// keeps the attached parts in numbered slots so that a slot can be emptied at once. Bone names are unique.
class AvatarSkeleton final : public Behaviour {
public:
    static void Describe(TypeBuilder<AvatarSkeleton>& type);

    /// Learns every transform under this one, itself and inactive ones included. A repeated name is an error
    /// that leaves the skeleton uninitialised.
    void Init();
    bool IsInit() const { return m_isInit; }

    /// For each of the mesh's bones in order, the skeleton's bone of the same name; one that the skeleton
    /// lacks is logged and left empty, so that the others keep their places. Empty before Init.
    std::vector<Handle<Transform>> GetBonesFromSkinMeshRenderer(const Handle<SkinnedMeshRenderer>& smr) const;
    Handle<Transform> GetBoneFromName(const std::string& boneName) const;

    /// Binds the mesh to these bones and its root bone to the same-named one. With a slot above 0 and
    /// `SetChild`, also hangs it under the skeleton, keeping its local pose, and records it in the slot,
    /// which `slotClear` empties first. False, changing nothing, when the bones or the root cannot be found.
    bool AttachToSkeleton(const Handle<SkinnedMeshRenderer>& smr, bool SetChild = true, int slotIndex = 0,
                          bool slotClear = false);
    /// Destroys the slot's parts at the end of the frame.
    void ClearAttachBySlot(int slotIndex);
    void ClearAllAttach();

    bool IsAwakeInit = true;
    std::map<std::string, Handle<Transform>> SkeletonDict;
    std::map<int, std::vector<Handle<Transform>>> SlotDict;
    Handle<Animator> animator;

private:
    void OnCreate() override;
    bool Ready() const;

    bool m_isInit = false;
};

} // namespace Game
