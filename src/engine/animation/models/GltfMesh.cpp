/*
 * Reads a mesh of a model, together with the bind poses of one skin, into a single engine mesh.
 * Each primitive is first read into a MeshData of its own, which Append then joins to the whole as
 * a further sub-mesh. The bind poses come before the primitives, because their number decides
 * whether bone weights are read and which joint indices are valid. Positions, directions and bind
 * poses are all mirrored on x, so a change to one of these conversions must be made in the others
 * too.
 */
#include "base/text/Format.h"
#include "engine/animation/models/GltfAssets.h"
#include "engine/animation/models/GltfFile.h"
#include "engine/graphics/resources/Mesh.h"

#include <numeric>
#include <tiny_gltf.h>

namespace Engine {
namespace {

/// Empty when the primitive has no such attribute.
template <class Convert>
auto ReadAttribute(const GltfFile& file, const tinygltf::Primitive& primitive, const std::string& name,
                   int components, Convert convert) {
    // The element type follows from convert: ToArray yields arrays of four floats, while a
    // mirroring conversion yields Vector3.
    std::vector<std::invoke_result_t<Convert, Vector4>> values;
    if (const auto found = primitive.attributes.find(name); found != primitive.attributes.end())
        std::ranges::transform(file.ReadVectors(found->second, components), std::back_inserter(values),
                               convert);
    return values;
}

std::array<float, 4> ToArray(Vector4 v) {
    return {v.x, v.y, v.z, v.w};
}

// Makes the weights of each vertex add up to 1, whatever their sum in the file: {2, 1, 1, 0} has
// the total 4 and becomes {0.5, 0.25, 0.25, 0}.
std::vector<BoneWeight> ReadBoneWeights(const GltfFile& file, const tinygltf::Primitive& primitive,
                                        std::size_t boneCount) {
    const auto joints = ReadAttribute(file, primitive, "JOINTS_0", 4, ToArray);
    const auto weights = ReadAttribute(file, primitive, "WEIGHTS_0", 4, ToArray);
    std::vector<BoneWeight> skins(joints.size());
    for (std::size_t vertex = 0; vertex < skins.size(); ++vertex) {
        const std::array<float, 4>& stored = At(weights, vertex);
        const float total = std::reduce(stored.begin(), stored.end());
        for (std::size_t slot = 0; slot < stored.size(); ++slot) {
            // A slot without weight is skipped before its joint is checked, so a meaningless joint
            // number there does no harm.
            if (stored[slot] <= 0 || total <= 0)
                continue;
            const float joint = joints[vertex][slot];
            // The index must lie within the skin and also fit the 16 bits in which it is stored.
            if (joint < 0 || joint >= static_cast<float>(boneCount) || joint > UINT16_MAX)
                throw FormatError(Format("a skin has no joint {0}", joint));
            skins[vertex].bones[slot] = static_cast<std::uint16_t>(joint);
            skins[vertex].weights[slot] = stored[slot] / total;
        }
        // Without any weight the blended vertex would collapse to the origin, so the first slot
        // takes it whole.
        if (total <= 0)
            skins[vertex].weights[0] = 1;
    }
    return skins;
}

std::vector<std::uint32_t> ReadTriangles(const GltfFile& file, const tinygltf::Primitive& primitive,
                                         std::size_t vertexCount) {
    std::vector<std::uint32_t> indices;
    if (primitive.indices < 0) {
        // A primitive without indices uses its vertices in order, so six vertices give the
        // triangles 0 1 2 and 3 4 5 before their winding is turned.
        indices.resize(vertexCount);
        std::iota(indices.begin(), indices.end(), 0u);
    } else {
        for (const double index : file.ReadScalars(primitive.indices)) {
            // Checked while still a double, since converting a negative or too large number to an
            // unsigned integer is undefined.
            if (index < 0 || index >= static_cast<double>(vertexCount))
                throw FormatError(Format("a mesh has no vertex {0}", index));
            indices.push_back(static_cast<std::uint32_t>(index));
        }
    }
    // Strips, fans, lines and points are refused. The test for whole triangles also keeps the
    // swaps below within the list.
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES || indices.size() % 3 != 0)
        throw FormatError("a mesh must consist of lists of whole triangles");
    // The format's front faces run counter-clockwise.
    for (std::size_t first = 0; first < indices.size(); first += 3)
        std::swap(indices[first + 1], indices[first + 2]);
    return indices;
}

MeshData ReadPrimitive(const GltfFile& file, const tinygltf::Primitive& primitive, std::size_t boneCount) {
    const auto mirror = [](Vector4 v) { return Mirrored::Point(v).XYZ(); };
    // The format counts v from the top of the image, so 0.25 becomes 0.75.
    const auto fromBottom = [](Vector4 v) { return Vector2(v.x, 1 - v.y); };
    // Mirroring reverses the sign of a cross product. The tangent's w is therefore negated, so
    // that the bitangent made from normal and tangent stays on its side.
    MeshData data{.vertices = ReadAttribute(file, primitive, "POSITION", 3, mirror),
                  .normals = ReadAttribute(file, primitive, "NORMAL", 3, mirror),
                  .tangents = ReadAttribute(file, primitive, "TANGENT", 4,
                                            [&](Vector4 v) { return Vector4(mirror(v), -v.w); }),
                  .colors = ReadAttribute(file, primitive, "COLOR_0", 3,
                                          [](Vector4 v) {
                                              return Color{v.x, v.y, v.z, v.w};
                                          }),
                  .uv = ReadAttribute(file, primitive, "TEXCOORD_0", 2, fromBottom),
                  .uv2 = ReadAttribute(file, primitive, "TEXCOORD_1", 2, fromBottom)};
    if (boneCount > 0)
        data.boneWeights = ReadBoneWeights(file, primitive, boneCount);
    data.subMeshes.push_back(ReadTriangles(file, primitive, data.vertices.size()));
    // Comes after the triangles are added, because the normals are worked out from them.
    if (data.normals.empty())
        data.RecalculateNormals();
    return data;
}

/// An attribute that only some primitives have gets the fallback in the others.
void Append(MeshData& whole, MeshData part) {
    // Both counts are taken before the first append, which lengthens the whole's vertices.
    const std::size_t first = whole.vertices.size(), count = part.vertices.size();
    const auto append = [&]<class T>(std::vector<T> MeshData::*attribute, T fallback) {
        std::vector<T>&all = whole.*attribute, &more = part.*attribute;
        if (!more.empty() && more.size() != count)
            throw FormatError("a primitive's attributes differ in length");
        if (all.empty() && more.empty())
            return;
        // Fills up the vertices of earlier primitives, and the second resize those of this one. If
        // 4 vertices without colours are followed by 3 with them, the list holds 4 whites and then
        // the 3 colours; the other way round, the whites come last.
        all.resize(first, fallback);
        all.insert(all.end(), more.begin(), more.end());
        all.resize(first + count, fallback);
    };
    append(&MeshData::vertices, Vector3());
    append(&MeshData::normals, Vector3::Up());
    append(&MeshData::tangents, Vector4(1, 0, 0, 1));
    append(&MeshData::colors, Color{1, 1, 1, 1});
    append(&MeshData::uv, Vector2());
    append(&MeshData::uv2, Vector2());
    // Vertices without weights hang wholly on bone 0.
    append(&MeshData::boneWeights, BoneWeight{{}, {1}});
    // Indices count from the start of their own primitive: after 4 earlier vertices, index 2
    // becomes 6.
    for (std::uint32_t& index : whole.subMeshes.emplace_back(std::move(part.subMeshes.front())))
        index += static_cast<std::uint32_t>(first);
}

// Gives one pose per joint even when the skin stores no matrices; the poses then keep their
// default value. Stored matrices beyond the number of joints are ignored.
std::vector<Matrix4x4> ReadBindPoses(const GltfFile& file, const tinygltf::Skin& skin) {
    std::vector<Matrix4x4> poses(skin.joints.size());
    if (skin.inverseBindMatrices >= 0) {
        const std::vector<Matrix4x4> stored = file.ReadMatrices(skin.inverseBindMatrices);
        for (std::size_t bone = 0; bone < poses.size(); ++bone)
            poses[bone] = Mirrored::Matrix(At(stored, bone));
    }
    return poses;
}

} // namespace

Handle<Mesh> ReadGltfMesh(const GltfFile& file, int mesh, int skin) {
    const tinygltf::Mesh& entry = At(file.Model().meshes, mesh);
    MeshData data;
    if (skin >= 0)
        data.bindPoses = ReadBindPoses(file, At(file.Model().skins, skin));
    // Append leaves the bind poses alone, so the bone count is the same for each primitive.
    // Without a skin it is 0, and joints and weights in the file are not read.
    for (const tinygltf::Primitive& primitive : entry.primitives)
        Append(data, ReadPrimitive(file, primitive, data.bindPoses.size()));
    const auto asset = Asset::Create<Mesh>(std::move(data));
    asset->SetName(entry.name);
    return asset;
}

} // namespace Engine
