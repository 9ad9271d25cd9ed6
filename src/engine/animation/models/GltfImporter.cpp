/*
 * Turns glTF sources into engine assets: a whole scene becomes a template of objects, while a
 * mesh, material or animation is picked out of the model by the source's fragment. Each import
 * function parses the source into a GltfFile of its own and hands it to the readers of the sibling
 * files. A template goes through TreeBuilder in two passes, first the objects with their poses and
 * then the renderers, because a skin may refer to a joint at any place in the scene.
 */
#include "base/text/Format.h"
#include "engine/animation/clips/AnimationClip.h"
#include "engine/animation/models/GltfAssets.h"
#include "engine/animation/models/GltfFile.h"
#include "engine/animation/models/SkinnedMeshRenderer.h"
#include "engine/assets/Importer.h"
#include "engine/assets/Template.h"
#include "engine/graphics/components/MeshFilter.h"
#include "engine/graphics/components/MeshRenderer.h"

#include <filesystem>
#include <tiny_gltf.h>

namespace Engine {
namespace {

// An empty list yields absent as a whole, while a list of three numbers takes only its w from
// there. A scale of [2, 2, 2] with {1, 1, 1, 0} gives {2, 2, 2, 0}.
Vector4 ToVector(const std::vector<double>& numbers, Vector4 absent) {
    if (numbers.empty())
        return absent;
    const auto part = [&](int index) { return static_cast<float>(At(numbers, index)); };
    return {part(0), part(1), part(2), numbers.size() > 3 ? part(3) : absent.w};
}

// Splits a matrix into position, rotation and scale: the fourth column is the position, and the
// other three are the axes, whose lengths are the scale. Shear cannot be expressed by these parts
// and is lost.
void SetPose(Transform& transform, const Matrix4x4& matrix) {
    const auto length = [&](int axis) { return matrix.Column(axis).XYZ().Magnitude(); };
    const auto direction = [&](int axis) { return matrix.Column(axis).XYZ().Normalized(); };
    transform.SetLocalPosition(matrix.Column(3).XYZ());
    transform.SetLocalRotation(Quaternion::LookRotation(direction(2), direction(1)));
    // A rotation cannot hold a mirroring, so a negative determinant goes into the sign of the x
    // scale. The diagonal (-2, 3, 4) has the lengths 2, 3, 4 and the determinant -24, which gives
    // the scale (-2, 3, 4) and no rotation.
    transform.SetLocalScale({std::copysign(length(0), matrix.Determinant()), length(1), length(2)});
}

void SetPose(Transform& transform, const tinygltf::Node& node) {
    // The node's list is empty unless the file gives a matrix. The format stores it column by
    // column, and the numbers are taken over in that order without transposing.
    if (Matrix4x4 matrix; node.matrix.size() == matrix.values.size()) {
        std::ranges::copy(node.matrix, matrix.values.begin());
        return SetPose(transform, Mirrored::Matrix(matrix));
    }
    transform.SetLocalPosition(Mirrored::Point(ToVector(node.translation, {})).XYZ());
    transform.SetLocalRotation(ToRotation(Mirrored::Rotation(ToVector(node.rotation, {0, 0, 0, 1}))));
    // Scale needs no mirroring: x is negated once on each side of it, and -1 * s * -1 is s again.
    transform.SetLocalScale(ToVector(node.scale, {1, 1, 1, 0}).XYZ());
}

/// Gives a template's root an object for each node of a model. Nodes share their meshes and materials.
class TreeBuilder {
public:
    explicit TreeBuilder(const GltfFile& file) : m_file(file) {}

    void Build(SceneObject& root) {
        // Nodes at the top have the parent -1, so the template's root stands under that key.
        // Parents come first in the list, so the lookup of a parent finds a transform that is
        // already made.
        m_transforms[-1] = root.GetTransform();
        for (const GltfFile::Node& node : m_file.Nodes()) {
            Transform& transform = SceneObject::Create(node.name, m_transforms[node.parent])->GetTransform();
            SetPose(transform, m_file.Model().nodes[node.index]);
            m_transforms[node.index] = transform;
        }
        // Needs the full map of the first pass, as a skinned node may come before its joints.
        for (const GltfFile::Node& node : m_file.Nodes()) {
            if (const tinygltf::Node& entry = m_file.Model().nodes[node.index]; entry.mesh >= 0)
                AddRenderer(m_transforms[node.index]->Owner(), entry)
                    .SetSharedMaterials(MaterialsOf(entry.mesh));
        }
    }

private:
    Renderer& AddRenderer(SceneObject& object, const tinygltf::Node& node) {
        // The skin is part of the key because its bind poses are stored in the mesh. Two nodes
        // with mesh 0 and skin 1 share one asset, while a third with mesh 0 and no skin gets
        // another.
        Handle<Mesh>& mesh = m_meshes[{node.mesh, node.skin}];
        if (!mesh)
            mesh = ReadGltfMesh(m_file, node.mesh, node.skin);
        if (node.skin < 0) {
            object.AddComponent<MeshFilter>()->sharedMesh = mesh;
            return *object.AddComponent<MeshRenderer>();
        }
        SkinnedMeshRenderer& renderer = *object.AddComponent<SkinnedMeshRenderer>();
        renderer.sharedMesh = mesh;
        const tinygltf::Skin& skin = m_file.Model().skins[node.skin];
        for (const int joint : skin.joints) {
            // The check for negative numbers is needed besides the lookup, since -1 is a key of
            // the map and would pass for the template's root.
            if (joint < 0 || !m_transforms.contains(joint))
                throw FormatError(Format("the joint {0} is not in the scene", joint));
            // The order of skin.joints must be kept: the vertices' bone indices and the bind poses
            // count in it.
            renderer.bones.push_back(m_transforms[joint]);
        }
        // A skin names its root, or else its first joint is taken for it.
        const int root = skin.skeleton >= 0 ? skin.skeleton : skin.joints.empty() ? -1 : skin.joints.front();
        // For a skin with neither a named root nor joints, the -1 finds the template's root. A
        // root outside the scene leaves rootBone as it was.
        if (const auto found = m_transforms.find(root); found != m_transforms.end())
            renderer.rootBone = found->second;
        return renderer;
    }

    // Gives one material per primitive, in order, to match the sub-meshes, of which ReadGltfMesh
    // also makes one per primitive.
    std::vector<Handle<Material>> MaterialsOf(int mesh) {
        std::vector<Handle<Material>> materials;
        for (const tinygltf::Primitive& primitive : m_file.Model().meshes[mesh].primitives) {
            Handle<Material>& material = m_materials[primitive.material];
            if (!material)
                material = ReadGltfMaterial(m_file, primitive.material);
            materials.push_back(material);
        }
        return materials;
    }

    const GltfFile& m_file;
    // By node index, with -1 for the template's root.
    std::map<int, Handle<Transform>> m_transforms;
    std::map<std::pair<int, int>, Handle<Mesh>> m_meshes;
    std::map<int, Handle<Material>> m_materials;
};

/// The entry that the fragment names, or without one the first.
template <class Entry>
int Pick(const std::vector<Entry>& entries, const AssetFile& source, std::string_view kind) {
    // In an empty list begin() equals end(), so a missing fragment fails there like an unknown
    // name. Of several entries with the same name the first is taken.
    const auto found =
        source.fragment.empty() ? entries.begin() : std::ranges::find(entries, source.fragment, &Entry::name);
    if (found == entries.end())
        throw FormatError(Format("the model has no such {0}", kind));
    return static_cast<int>(found - entries.begin());
}

Handle<Asset> ImportTemplate(AssetFile& source) {
    const GltfFile file(source);
    const auto asset = Asset::Create<Template>(std::filesystem::path(source.path).stem());
    TreeBuilder(file).Build(asset->Root());
    return asset;
}

Handle<Asset> ImportMesh(AssetFile& source) {
    const GltfFile file(source);
    const int mesh = Pick(file.Model().meshes, source, "mesh");
    // In the format a node, not the mesh, names the skin. The first node that uses the mesh
    // decides, and a mesh that no node uses is read without a skin.
    const auto user = std::ranges::find(file.Model().nodes, mesh, &tinygltf::Node::mesh);
    return ReadGltfMesh(file, mesh, user == file.Model().nodes.end() ? -1 : user->skin);
}

Handle<Asset> ImportMaterial(AssetFile& source) {
    const GltfFile file(source);
    return ReadGltfMaterial(file, Pick(file.Model().materials, source, "material"));
}

Handle<Asset> ImportClip(AssetFile& source) {
    const GltfFile file(source);
    return ReadGltfClip(file, Pick(file.Model().animations, source, "animation"));
}

const RegisterImporter<Template, Asset> templates({".gltf", ".glb"}, ImportTemplate);
const RegisterImporter<Mesh> meshes({".gltf", ".glb"}, ImportMesh);
const RegisterImporter<Material> materials({".gltf", ".glb"}, ImportMaterial);
const RegisterImporter<AnimationClip> clips({".gltf", ".glb"}, ImportClip);

} // namespace
} // namespace Engine
