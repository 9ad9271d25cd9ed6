/*
 * Matches bones between renderers and skeletons by transform name, which is the only link used
 * between a mesh and the skeleton that it is put on. CombineToSkeleton gathers materials, mesh
 * data and matched bones from the given renderers in one pass, then hands them to a single
 * renderer on the skeleton. MatchBones is the shared core: it keeps one slot per input bone, found
 * or not, because skin weights refer to bones by index. The GetBones functions instead return
 * filtered lists, whose indices no longer fit a mesh's weights.
 */
#include "game/gameplay/avatar/AvatarHelper.h"

#include "base/text/Format.h"
#include "engine/animation/models/SkinnedMeshCombine.h"
#include "game/core/log/CLogger.h"

#include <set>

namespace Game {
namespace {

std::set<std::string> BoneNames(const SkinnedMeshRenderer& renderer) {
    std::set<std::string> names;
    for (const Handle<Transform>& bone : renderer.bones) {
        if (bone)
            names.insert(bone->Name());
    }
    return names;
}

std::vector<Handle<Transform>> Under(const Transform& root, bool includeInactive) {
    std::vector<Handle<Transform>> found;
    for (const auto& transform : root.Owner().GetComponentsInChildren<Transform>(includeInactive))
        found.emplace_back(transform);
    return found;
}

// A linear search, so when several transforms share a name the first in the candidates' order
// wins.
Handle<Transform> Named(const std::vector<Handle<Transform>>& candidates, const std::string& name) {
    const auto found =
        std::ranges::find_if(candidates, [&](const auto& each) { return each->Name() == name; });
    return found == candidates.end() ? nullptr : *found;
}

} // namespace

Handle<SkinnedMeshRenderer>
AvatarHelper::CombineToSkeleton(const Handle<SceneObject>& skeleton,
                                const std::vector<Handle<SkinnedMeshRenderer>>& meshes) {
    const std::vector<Handle<Transform>> candidates = Under(skeleton->GetTransform(), true);
    std::vector<Handle<Material>> materials;
    std::vector<const MeshData*> parts;
    std::vector<Handle<Transform>> bones;
    for (const Handle<SkinnedMeshRenderer>& renderer : meshes) {
        // A skipped renderer adds neither materials nor bones, so the three lists stay in step
        // with each other.
        if (!renderer || !renderer->sharedMesh)
            continue;
        for (const Handle<Material>& material : renderer->OwnMaterials())
            materials.push_back(material);
        // Borrowed from the source mesh, which has to stay alive until CombineSkinnedMeshes below
        // has read it.
        parts.push_back(&renderer->sharedMesh->Data());
        // Each part brings as many bones as its bind poses, whatever its renderer lists.
        std::vector<Handle<Transform>> own = renderer->bones;
        // Works on a copy, so the source renderer keeps its own list. Bones are appended part by
        // part: if the first part has 3 bind poses and the second 2, the second part's bone 0
        // lands in slot 3. A list one too short or too long would shift the bones of all later
        // parts.
        own.resize(CombinedBoneCount(renderer->sharedMesh->Data()));
        for (Handle<Transform>& bone :
             MatchBones(own, [&](const std::string& name) { return Named(candidates, name); }))
            bones.push_back(std::move(bone));
    }
    Handle<SkinnedMeshRenderer> combined = skeleton->GetComponent<SkinnedMeshRenderer>();
    if (!combined)
        combined = skeleton->AddComponent<SkinnedMeshRenderer>();
    combined->bones = std::move(bones);
    combined->sharedMesh = Asset::Create<Mesh>(CombineSkinnedMeshes(parts));
    combined->SetSharedMaterials(std::move(materials));
    return combined;
}

bool AvatarHelper::RemoveSkeletonSkinnedMeshRenderer(const Handle<SceneObject>& skeleton) {
    const Handle<SkinnedMeshRenderer> renderer = skeleton->GetComponent<SkinnedMeshRenderer>();
    if (!renderer)
        return false;
    Destroy(renderer);
    return true;
}

// Empty entries of the root are dropped and repeated names in it are kept, so the result can be
// shorter than either renderer's list.
std::vector<Handle<Transform>>
AvatarHelper::GetBonesFromSrcAndRoot(const Handle<SkinnedMeshRenderer>& root,
                                     const Handle<SkinnedMeshRenderer>& source) {
    const std::set<std::string> names = BoneNames(*source);
    std::vector<Handle<Transform>> found;
    for (const Handle<Transform>& bone : root->bones) {
        if (bone && names.contains(bone->Name()))
            found.push_back(bone);
    }
    return found;
}

std::vector<Handle<Transform>>
AvatarHelper::GetBonesFromSrcAndRootTrans(const Handle<Transform>& root,
                                          const Handle<SkinnedMeshRenderer>& source) {
    const std::set<std::string> names = BoneNames(*source);
    std::vector<Handle<Transform>> found = Under(*root, false);
    std::erase_if(found, [&](const Handle<Transform>& bone) { return !names.contains(bone->Name()); });
    return found;
}

std::vector<Handle<Transform>> AvatarHelper::GetBonesFromRootTrans(const Handle<Transform>& root) {
    return Under(*root, false);
}

std::vector<Handle<Transform>>
AvatarHelper::MatchBones(const std::vector<Handle<Transform>>& bones,
                         const std::function<Handle<Transform>(const std::string&)>& find) {
    std::vector<Handle<Transform>> matched;
    matched.reserve(bones.size());
    for (const Handle<Transform>& own : bones) {
        // An empty input bone passes through as an empty slot without a warning; the log is for
        // names that were looked up and not found.
        Handle<Transform> found = own ? find(own->Name()) : nullptr;
        if (own && !found)
            CLogger::LogWarning(Format("Can't Find Bone From Skeleton,Name:{0}", own->Name()));
        matched.push_back(std::move(found));
    }
    return matched;
}

} // namespace Game
