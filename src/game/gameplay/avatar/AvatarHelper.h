#pragma once

#include "engine/animation/models/SkinnedMeshRenderer.h"
#include "game/core/Prelude.h"

namespace Game {

/// Dresses skeletons: merges skinned meshes onto one, and picks bones by name.
class AvatarHelper {
public:
    /// The skinned renderer on `skeleton`, made when it has none, that draws all the meshes on the skeleton's
    /// bones: each renderer's bones are matched by name among the transforms under the skeleton, inactive
    /// ones too. A bone that the skeleton lacks is logged and keeps its place, following the skeleton's
    /// object.
    static Handle<SkinnedMeshRenderer>
    CombineToSkeleton(const Handle<SceneObject>& skeleton,
                      const std::vector<Handle<SkinnedMeshRenderer>>& meshes);
    /// Removes the skeleton's own skinned renderer at the end of the frame; false when it has none.
    static bool RemoveSkeletonSkinnedMeshRenderer(const Handle<SceneObject>& skeleton);

    /// The bones of `root`, in its order, whose names `source` also has.
    static std::vector<Handle<Transform>> GetBonesFromSrcAndRoot(const Handle<SkinnedMeshRenderer>& root,
                                                                 const Handle<SkinnedMeshRenderer>& source);
    /// The active transforms under `root`, itself included and depth first, whose names are `source`'s
    /// bones'.
    static std::vector<Handle<Transform>>
    GetBonesFromSrcAndRootTrans(const Handle<Transform>& root, const Handle<SkinnedMeshRenderer>& source);
    /// All active transforms under `root`, itself included, depth first.
    static std::vector<Handle<Transform>> GetBonesFromRootTrans(const Handle<Transform>& root);

    /// For each bone in order, the one that `find` gives for its name. A name that `find` lacks is logged and
    /// leaves its slot empty, so that the later bones keep their places against the mesh's weights.
    static std::vector<Handle<Transform>>
    MatchBones(const std::vector<Handle<Transform>>& bones,
               const std::function<Handle<Transform>(const std::string&)>& find);
};

} // namespace Game
