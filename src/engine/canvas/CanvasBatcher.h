#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Mask.h"
#include "engine/graphics/pipeline/DrawCall.h"
#include "engine/graphics/shading/PropertyBlock.h"
#include "engine/math/Color.h"

namespace Engine::UI {

class Graphic;

/// A graphic as its canvas finds it.
struct PlacedGraphic {
    Graphic* graphic;
    Matrix4x4 toCanvas;
    CanvasGroup::Effect groups;
    /// The part of the canvas that it may draw on, if a mask clips it.
    std::optional<Rect> clip;
    /// The shape that the nearest Mask above it leaves it.
    std::optional<MaskShape> mask;
};

/// Joins graphics that follow each other with one texture and material into one mesh, and keeps each such
/// mesh until one of its graphics changes.
class CanvasBatcher {
public:
    /// `pixelCorner` is a point of the canvas that lies on the corner of a pixel.
    void Update(std::span<const PlacedGraphic> graphics, float pixelScale, Vector2 pixelCorner);

    /// Back to front, and good for the present frame. A clipped draw has its clip, in the canvas's space, as
    /// its scissor; the canvas turns that into pixels.
    void Draws(const Matrix4x4& canvasToWorld, std::vector<DrawCall>& draws) const;

private:
    /// All that decides what a graphic adds to its batch.
    struct Piece {
        Graphic* graphic;
        /// Tells a new graphic from an old one at the same address.
        int instanceId;
        unsigned meshVersion;
        Matrix4x4 toCanvas;
        Color tint;

        bool operator==(const Piece&) const = default;
    };

    struct Batch {
        Handle<Material> material;
        Handle<Texture> texture;
        Handle<Mesh> mesh;
        std::optional<Rect> clip;
        std::optional<MaskShape> mask;
        /// The mask's values for the shader.
        PropertyBlock properties;
        std::vector<Piece> pieces;
        /// What the mesh was made from.
        std::vector<Piece> merged;
    };

    static void Merge(Batch& batch, float pixelScale);
    static void SetMaskValues(Batch& batch);

    std::vector<Batch> m_batches;
};

} // namespace Engine::UI
