#pragma once

#include "engine/graphics/components/Renderer.h"
#include "engine/math/Geometry.h"
#include "game/core/Prelude.h"

namespace Game {

/// A size or a place in atlas pixels.
struct Int2 {
    int x = 0;
    int y = 0;

    bool operator==(const Int2&) const = default;
};

/// What one slice of the shadow atlas holds for the present camera, rewritten every frame.
struct SliceDataPerFrame {
    Bounds boundsWS;
    Matrix4x4 shadowViewToWorldMatrixForBounds;
    /// World to light view, whose origin is the centre of the near plane and which looks along +z.
    Matrix4x4 shadowViewMatrix;
    Matrix4x4 shadowProjMatrix;
    /// In atlas pixels.
    Int2 sliceResolution;
    /// The object's bounds in the light view centred on the bounds' centre.
    Bounds boundsSVS;
    Vector3 nearPlaneCenterWS;
    /// Takes the unit shadow volume to the world.
    Matrix4x4 frustumLocalToWorldMatrix;
    /// The shadow volume was outside the camera's frustum when it was last culled.
    bool disabled = false;
    /// The object has no extent to project this frame, so its slice is not drawn.
    bool degenerate = false;
    /// The slice's lower left corner in the atlas, in pixels.
    Int2 sliceOffset;
    Matrix4x4 worldToAtlasUVMatrix;
    /// The slice's rectangle in atlas coordinates: offset, then size.
    Vector4 sliceUVOffsetExtend;
};

/// One slice of the atlas and the object that owns it.
struct SliceData {
    Handle<SceneObject> gameObject;
    /// The active renderers of the object and its children when it was registered.
    std::vector<Handle<Renderer>> renderers;
    SliceDataPerFrame sliceDataPerFrame;

    /// It holds an object that still exists and is active in the hierarchy.
    bool IsValid() const { return gameObject && gameObject->IsActiveInHierarchy(); }
    bool ShouldRender() const {
        return IsValid() && !sliceDataPerFrame.disabled && !sliceDataPerFrame.degenerate;
    }
};

} // namespace Game
