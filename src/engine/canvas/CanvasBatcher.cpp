/*
 * Joins neighbouring graphics that share texture, material, clip and mask into one mesh each, and
 * builds such a mesh again only when its pieces have changed. Update sorts the graphics into
 * batches, reusing last time's by position, and merges those whose pieces differ from the ones
 * last merged. Draws then describes the batches as draw calls, so it has to come after Update.
 */
#include "engine/canvas/CanvasBatcher.h"

#include "engine/canvas/Graphic.h"
#include "engine/graphics/resources/BuiltIn.h"
#include "engine/graphics/resources/Mesh.h"
#include "engine/graphics/resources/Texture2D.h"
#include "engine/graphics/shading/Material.h"

namespace Engine::UI {
namespace {

Matrix4x4 Snapped(Matrix4x4 toCanvas, float pixelScale, Vector2 pixelCorner) {
    for (const int axis : {0, 1}) {
        float& origin = toCanvas(axis, 3);
        // Rounds in pixels counted from the canvas's corner. A canvas 1921 pixels wide at scale 1
        // has its corner at -960.5, so whole pixels lie at halves and an origin of 10.2 moves to
        // 10.5.
        origin = pixelCorner[axis] + std::round((origin - pixelCorner[axis]) * pixelScale) / pixelScale;
    }
    return toCanvas;
}

void Append(MeshData& data, const UIMesh& mesh, const Matrix4x4& toCanvas, Color tint, bool customShader) {
    // Before the vertices are added, while their count is still the offset of this mesh: after 4
    // vertices, index 2 becomes 6.
    for (const std::uint32_t index : mesh.indices)
        data.subMeshes.front().push_back(static_cast<std::uint32_t>(data.vertices.size()) + index);
    for (const UIVertex& vertex : mesh.vertices) {
        data.vertices.push_back(toCanvas.MultiplyPoint(vertex.position));
        data.colors.push_back(vertex.color * tint);
        data.uv.push_back(vertex.uv0);
        // The pieces of a batch share their material, so these channels are filled for all its
        // vertices or for none. The last two coordinate pairs travel together as a tangent.
        if (customShader) {
            data.uv2.push_back(vertex.uv1);
            data.tangents.emplace_back(vertex.uv2.x, vertex.uv2.y, vertex.uv3.x, vertex.uv3.y);
        }
    }
}

} // namespace

void CanvasBatcher::Update(std::span<const PlacedGraphic> graphics, float pixelScale, Vector2 pixelCorner) {
    std::size_t count = 0;
    for (const auto& [graphic, toCanvas, groups, clip, mask] : graphics) {
        if (groups.alpha <= 0 || graphic->CurrentMesh(pixelScale).indices.empty())
            continue;
        const Handle<Texture> texture = graphic->MainTexture();
        // Compared with the last batch only: joining an earlier one would draw the graphic beneath
        // those in between. Textures A, B, A make three batches.
        const Batch* last = count > 0 ? &m_batches[count - 1] : nullptr;
        if (!last || last->texture != texture || last->material != graphic->material || last->clip != clip ||
            last->mask != mask) {
            Batch& batch = count < m_batches.size() ? m_batches[count] : m_batches.emplace_back();
            ++count;
            // The material decides which vertex channels are merged but is not part of a piece, so
            // a change has to force the merge. A new texture, clip or mask leaves the mesh as it
            // is.
            if (std::exchange(batch.material, graphic->material) != graphic->material)
                batch.merged.clear();
            batch.texture = texture;
            batch.clip = clip;
            // A new batch without a mask equals its default, so the empty properties are what gets
            // its `_Masked` value set.
            if (std::exchange(batch.mask, mask) != mask || batch.properties.IsEmpty())
                SetMaskValues(batch);
            batch.pieces.clear();
        }
        // A piece holds what the merged vertices depend on. The id and version show a change that
        // the graphic's address alone would not.
        m_batches[count - 1].pieces.push_back(
            {graphic, graphic->InstanceId(), graphic->MeshVersion(),
             graphic->SnapsToPixels() ? Snapped(toCanvas, pixelScale, pixelCorner) : toCanvas,
             graphic->tint.WithAlpha(graphic->tint.a * groups.alpha)});
    }
    m_batches.resize(count);
    for (Batch& batch : m_batches) {
        if (batch.pieces != batch.merged)
            Merge(batch, pixelScale);
    }
}

void CanvasBatcher::SetMaskValues(Batch& batch) {
    static const PropertyId maskTex("_MaskTex"), tiling("_MaskTex_ST"), toUnit("_MaskMatrix"),
        masked("_Masked");
    batch.properties.SetFloat(masked, batch.mask ? 1 : 0);
    if (!batch.mask)
        return;
    batch.properties.SetTexture(maskTex, batch.mask->texture);
    batch.properties.SetVector(tiling, batch.mask->tiling);
    batch.properties.SetMatrix(toUnit, batch.mask->canvasToUnit);
}

void CanvasBatcher::Merge(Batch& batch, float pixelScale) {
    if (!batch.mesh)
        batch.mesh = Asset::Create<Mesh>();
    MeshData data = batch.mesh->Take();
    data.Clear();
    data.subMeshes.resize(1);
    for (const Piece& piece : batch.pieces)
        Append(data, piece.graphic->CurrentMesh(pixelScale), piece.toCanvas, piece.tint,
               batch.material != nullptr);
    batch.mesh->Set(std::move(data));
    // Remembered so that the next Update can leave an unchanged batch alone.
    batch.merged = batch.pieces;
}

void CanvasBatcher::Draws(const Matrix4x4& canvasToWorld, std::vector<DrawCall>& draws) const {
    const Handle<Material> standard = BuiltIn::GetMaterial("Engine/Sprite");
    draws.assign(m_batches.size(), DrawCall());
    for (std::size_t i = 0; i < draws.size(); ++i) {
        const Batch& batch = m_batches[i];
        draws[i].mesh = batch.mesh.Get();
        draws[i].material = (batch.material ? batch.material : standard).Get();
        draws[i].mainTexture = batch.texture.Get();
        draws[i].objectToWorld = canvasToWorld;
        draws[i].scissor = batch.clip;
        // Points into m_batches, so the draw calls hold only until the next Update.
        draws[i].properties = &batch.properties;
    }
}

} // namespace Engine::UI
