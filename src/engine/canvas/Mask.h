#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/graphics/resources/Texture.h"
#include "engine/scene/Behaviour.h"

#include <optional>

namespace Engine::UI {

class Graphic;

/// What a Mask leaves to the graphics below it: its graphic's picture, stretched over its rectangle.
struct MaskShape {
    Handle<Texture> texture;
    /// Scale and offset from the rectangle's 0 to 1 to the texture's coordinates.
    Vector4 tiling{1, 1, 0, 0};
    /// From the canvas's space to the rectangle's, 0 to 1 across.
    Matrix4x4 canvasToUnit;

    bool operator==(const MaskShape&) const = default;
};

/// Clips the graphics below its object to the shape of its own graphic: they show only where that graphic's
/// picture is opaque, and only within its rectangle. The pointer is clipped by the rectangle. Under a mask
/// that is inside another, the inner shape decides within both rectangles. The engine's own materials honour
/// it; a custom material's shader does so by reading "_MaskTex", "_MaskTex_ST", "_MaskMatrix" and "_Masked".
class Mask : public Behaviour {
public:
    static void Describe(TypeBuilder<Mask>& type);

    /// The shape of `graphic` where `toCanvas` takes its object to the canvas; none for a rectangle without
    /// area, which hides everything below.
    static std::optional<MaskShape> ShapeOf(const Graphic& graphic, const Matrix4x4& toCanvas);

    /// Whether the mask's own graphic is drawn too.
    bool showMaskGraphic = true;
};

} // namespace Engine::UI
