#pragma once

#include "engine/graphics/shading/RenderState.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"

#include <span>
#include <string_view>

namespace Engine {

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
};

} // namespace Engine
