/*
 * Appends the parts one after the other, moving vertex indices on by the vertices and bone indices
 * by the bind poses joined so far. Which attributes occur in any part is settled before the loop,
 * so that a list is either filled from the first part on or stays empty.
 */
#include "engine/animation/models/SkinnedMeshCombine.h"

#include "base/text/Format.h"

#include <limits>

namespace Engine {
namespace {

/// Appends a part's list, or the fill when the part lacks it and another part has it.
template <class Item>
void Join(std::vector<Item>& into, const std::vector<Item>& from, std::size_t vertices, bool anyHas,
          Item fill) {
    // Leaving the list empty keeps the attribute absent from the joined mesh as well.
    if (!anyHas)
        return;
    if (from.empty())
        into.insert(into.end(), vertices, fill);
    else
        into.insert(into.end(), from.begin(), from.end());
}

template <class Item>
bool AnyHas(std::span<const MeshData* const> parts, std::vector<Item> MeshData::*list) {
    return std::ranges::any_of(parts, [&](const MeshData* part) { return !(part->*list).empty(); });
}

} // namespace

std::size_t CombinedBoneCount(const MeshData& part) {
    return std::max<std::size_t>(part.bindPoses.size(), 1);
}

MeshData CombineSkinnedMeshes(std::span<const MeshData* const> parts) {
    MeshData joined;
    joined.subMeshes.emplace_back();
    // If only the third part has colours, the first two must already add white, or its colours
    // would land on their vertices.
    const bool normals = AnyHas(parts, &MeshData::normals), tangents = AnyHas(parts, &MeshData::tangents),
               colors = AnyHas(parts, &MeshData::colors), uv = AnyHas(parts, &MeshData::uv),
               uv2 = AnyHas(parts, &MeshData::uv2);
    for (const MeshData* part : parts) {
        // Both must be read before this part is appended, as they are the offsets of its indices.
        const std::size_t firstVertex = joined.vertices.size(), firstBone = joined.bindPoses.size();
        const std::size_t count = part->vertices.size();
        // Indices run from 0 to 65535, so 65536 bones still fit. A part of 7 bones after 65530
        // makes 65537 and throws.
        if (firstBone + CombinedBoneCount(*part) > std::numeric_limits<std::uint16_t>::max() + std::size_t{1})
            throw RangeError(
                Format("{0} bones are too many for one mesh", firstBone + CombinedBoneCount(*part)));

        joined.vertices.insert(joined.vertices.end(), part->vertices.begin(), part->vertices.end());
        Join(joined.normals, part->normals, count, normals, {});
        Join(joined.tangents, part->tangents, count, tangents, {});
        Join(joined.colors, part->colors, count, colors, Color::White());
        Join(joined.uv, part->uv, count, uv, {});
        Join(joined.uv2, part->uv2, count, uv2, {});

        for (std::size_t vertex = 0; vertex < count; ++vertex) {
            BoneWeight skin = part->boneWeights.empty() ? BoneWeight{{}, {1}} : part->boneWeights[vertex];
            // After parts with 20 bind poses and with none, the offset is 21, so bone 2 becomes
            // 23. Slots without weight are moved too, which has no effect.
            for (std::uint16_t& bone : skin.bones)
                bone = static_cast<std::uint16_t>(bone + firstBone);
            joined.boneWeights.push_back(skin);
        }
        // This one pose keeps the joined list in step with CombinedBoneCount.
        if (part->bindPoses.empty())
            joined.bindPoses.emplace_back();
        else
            joined.bindPoses.insert(joined.bindPoses.end(), part->bindPoses.begin(), part->bindPoses.end());

        for (const std::vector<std::uint32_t>& subMesh : part->subMeshes) {
            for (std::uint32_t index : subMesh)
                joined.subMeshes.front().push_back(static_cast<std::uint32_t>(index + firstVertex));
        }
    }
    return joined;
}

} // namespace Engine
