/*
 * Indexes the transforms under the skeleton by name and uses that index to rebind skinned meshes
 * made for another copy of the bones. Init has to succeed before any lookup; until then Ready logs
 * a warning and the lookups return nothing. AttachToSkeleton builds on those lookups and can also
 * record the part in a slot, which the Clear methods later destroy along with its object.
 */
#include "game/gameplay/avatar/AvatarSkeleton.h"

#include "base/text/Format.h"
#include "engine/scene/types/RegisterType.h"
#include "game/core/log/CLogger.h"
#include "game/gameplay/avatar/AvatarHelper.h"

namespace Game {
namespace {

const RegisterType<AvatarSkeleton, Behaviour> registered("AvatarSkeleton");

} // namespace

void AvatarSkeleton::Describe(TypeBuilder<AvatarSkeleton>& type) {
    type.Field<&AvatarSkeleton::IsAwakeInit>("IsAwakeInit").Field<&AvatarSkeleton::animator>("animator");
}

void AvatarSkeleton::OnCreate() {
    if (IsAwakeInit && !m_isInit)
        Init();
}

// Fills a local map and moves it in only when every name proved unique, so a failed call leaves
// the dictionary and the initialised flag as they were. Parts attached as children are transforms
// under this object too, so a later call also counts their names.
void AvatarSkeleton::Init() {
    std::map<std::string, Handle<Transform>> bones;
    for (const auto& transform : Owner().GetComponentsInChildren<Transform>(true)) {
        if (!bones.try_emplace(transform->Name(), transform).second) {
            CLogger::LogError(Format("The skeleton {0} has two bones named {1}", Name(), transform->Name()));
            return;
        }
    }
    SkeletonDict = std::move(bones);
    animator = Owner().GetComponent<Animator>();
    m_isInit = true;
}

bool AvatarSkeleton::Ready() const {
    if (!m_isInit)
        CLogger::LogWarning("Pls Init Skeleton First");
    return m_isInit;
}

std::vector<Handle<Transform>>
AvatarSkeleton::GetBonesFromSkinMeshRenderer(const Handle<SkinnedMeshRenderer>& smr) const {
    if (!Ready())
        return {};
    return AvatarHelper::MatchBones(smr->bones, [&](const std::string& name) {
        const auto found = SkeletonDict.find(name);
        return found == SkeletonDict.end() ? nullptr : found->second;
    });
}

Handle<Transform> AvatarSkeleton::GetBoneFromName(const std::string& boneName) const {
    if (!Ready())
        return nullptr;
    const auto found = SkeletonDict.find(boneName);
    return found == SkeletonDict.end() ? nullptr : found->second;
}

bool AvatarSkeleton::AttachToSkeleton(const Handle<SkinnedMeshRenderer>& smr, bool SetChild, int slotIndex,
                                      bool slotClear) {
    std::vector<Handle<Transform>> bones = GetBonesFromSkinMeshRenderer(smr);
    // Only an empty list fails here. A mesh with 3 bones of which none match still yields 3 empty
    // slots and goes on, so the root bone's name decides.
    if (bones.empty() || !smr->rootBone)
        return false;
    const Handle<Transform> root = GetBoneFromName(smr->rootBone->Name());
    if (!root)
        return false;
    // Both lookups are done by now, so a refused mesh keeps its old bones and root.
    smr->bones = std::move(bones);
    smr->rootBone = root;
    if (slotIndex <= 0 || !SetChild)
        return true;

    Transform& part = smr->GetTransform();
    // Read before the change of parent and written back after it, so that the local pose is the
    // same whatever the parent change does to it.
    const Vector3 position = part.LocalPosition(), angles = part.LocalEulerAngles(),
                  scale = part.LocalScale();
    part.SetParent(&GetTransform());
    part.SetLocalPosition(position);
    part.SetLocalEulerAngles(angles);
    part.SetLocalScale(scale);
    // Clearing comes before the new part is recorded; the other way round the part would be
    // destroyed with the old ones.
    if (slotClear)
        ClearAttachBySlot(slotIndex);
    SlotDict[slotIndex].emplace_back(&part);
    return true;
}

void AvatarSkeleton::ClearAttachBySlot(int slotIndex) {
    const auto slot = SlotDict.find(slotIndex);
    if (slot == SlotDict.end())
        return;
    for (const Handle<Transform>& part : slot->second) {
        if (part)
            Destroy(part->Owner());
    }
    SlotDict.erase(slot);
}

void AvatarSkeleton::ClearAllAttach() {
    // The slots are emptied before the first part is destroyed, so the loop walks a detached map.
    for (const auto& [slot, parts] : std::exchange(SlotDict, {})) {
        for (const Handle<Transform>& part : parts) {
            if (part)
                Destroy(part->Owner());
        }
    }
}

} // namespace Game
