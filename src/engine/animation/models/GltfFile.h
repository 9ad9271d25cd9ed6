#pragma once

#include "base/Value.h"
#include "engine/math/Matrix4x4.h"

#include <vector>

namespace tinygltf {
class Model;
}

namespace Engine {

class AssetFile;

/// A parsed ".gltf" or ".glb" file with checked access to its data. Whatever is damaged is an Error.
class GltfFile {
public:
    explicit GltfFile(AssetFile& source);
    ~GltfFile();

    AssetFile& Source() const { return m_source; }
    const tinygltf::Model& Model() const { return *m_model; }
    /// The "extras" of an entry of a top-level list, or Null.
    Value Extras(std::string_view list, int index) const;

    /// The nodes of the file's scene, parents first.
    struct Node {
        int index;
        /// -1 at the top.
        int parent;
        /// Unique among its siblings.
        std::string name;
        std::string path;
    };
    const std::vector<Node>& Nodes() const { return m_nodes; }

    /// An accessor's elements of up to four numbers; an absent fourth is 1.
    std::vector<Vector4> ReadVectors(int accessor, int leastComponents) const;
    std::vector<Matrix4x4> ReadMatrices(int accessor) const;
    std::vector<double> ReadScalars(int accessor) const { return ReadNumbers(accessor, 1); }
    /// The encoded file.
    std::string_view ImageBytes(int image) const;

private:
    void Parse();
    std::vector<int> TopNodes() const;
    void ListNodes();
    std::string_view ViewBytes(int view) const;
    std::vector<double> ReadNumbers(int accessor, int components) const;

    AssetFile& m_source;
    Value m_json;
    std::unique_ptr<tinygltf::Model> m_model;
    std::vector<Node> m_nodes;
};

/// From the format's right-handed space to ours. Turning x round leaves a model's front facing +z.
namespace Mirrored {

constexpr Vector4 Point(Vector4 point) {
    return {-point.x, point.y, point.z, point.w};
}

constexpr Vector4 Rotation(Vector4 rotation) {
    return {rotation.x, -rotation.y, -rotation.z, rotation.w};
}

inline Matrix4x4 Matrix(const Matrix4x4& matrix) {
    const Matrix4x4 mirror = Matrix4x4::TRS({}, {}, {-1, 1, 1});
    return mirror * matrix * mirror;
}

} // namespace Mirrored
} // namespace Engine
