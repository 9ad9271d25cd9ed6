#pragma once

#include "engine/graphics/shading/RenderState.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"

#include <span>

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
    /// -1 draws every pass tagged "Forward".
    int pass = -1;
    Matrix4x4 objectToWorld;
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
