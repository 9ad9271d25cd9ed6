#pragma once

#include "engine/graphics/shading/RenderState.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"

#include <span>
#include <string_view>

namespace Engine {

class GraphicsBuffer;
class Material;
class Mesh;
class PropertyBlock;
class Texture;

/// One sub-mesh with one material. It owns nothing: what it points to must last until it is drawn, which is
/// within the same frame.
struct DrawCall {
    Mesh* mesh = nullptr;
    int subMesh = 0;
    Material* material = nullptr;
    /// -1 draws every pass with the tag.
    int pass = -1;
    std::string_view tag = "Forward";
    Matrix4x4 objectToWorld;
    /// When not empty, the mesh is drawn once for each, in one call, with that object-to-world matrix in
    /// place of `objectToWorld`. Shaders tell the instances apart by InstanceIndex().
    std::span<const Matrix4x4> instances;
    /// For a mesh with bone weights: from the mesh's space to the object's, by bone.
    std::span<const Matrix4x4> bones;

    const PropertyBlock* properties = nullptr;
    /// Takes the place of "_MainTex".
    Texture* mainTexture = nullptr;
    /// Holds over the material's state.
    RenderState state;
    /// In the target's pixels.
    std::optional<Rect> scissor;
    bool useLightProbes = false;
    /// Whether shadow cameras draw it. A renderer's draws follow its `castShadows`; the draws that others add
    /// to a camera's list cast none unless they say so.
    bool castShadows = false;

    /// In place of a mesh: the triangles of the first `indexCount` indices of this buffer, drawn
    /// `instanceCount` times in one call. The shader, compiled with PROCEDURAL as GLSL ES 3.10, finds each
    /// vertex in its storage buffers by VertexIndex(), and each instance by InstanceIndex(). Nothing is
    /// drawn below 3.1, or while a storage block that the shader reads has no buffer.
    const GraphicsBuffer* indexBuffer = nullptr;
    int indexCount = 0;
    int instanceCount = 1;
};

} // namespace Engine
