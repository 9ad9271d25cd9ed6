#pragma once

#include "engine/graphics/pipeline/RenderContext.h"

#include <functional>

namespace Engine {

class Renderer;

/// Drawing, recorded for RenderContext::Execute. It may be kept and run again: a draw of something that has
/// been destroyed meanwhile is skipped, and a destroyed target throws NullError.
class CommandBuffer {
public:
    void SetTarget(Handle<RenderTexture> target);
    void SetViewport(Rect pixels);
    void SetViewProjection(const Matrix4x4& view, const Matrix4x4& projection);
    /// Returns to the camera's target, viewport and matrices.
    void Reset();
    void SetGlobal(PropertyId id, PropertyBlock::Property value);

    void ClearTarget(bool depth, std::optional<Color> color);
    void CopyCameraDepth();
    void DrawMesh(Handle<Mesh> mesh, const Matrix4x4& objectToWorld, Handle<Material> material,
                  int subMesh = 0, int pass = -1, PropertyBlock properties = {});
    /// Draws all of a renderer's geometry with another material, which sees the "_MainTex" of the renderer's.
    void DrawRenderer(Handle<Renderer> renderer, Handle<Material> material, int pass = -1,
                      PropertyBlock properties = {});
    /// Onto the present target.
    void Blit(Handle<Texture> source, Handle<Material> material = {}, int pass = 0,
              PropertyBlock properties = {});

    void Clear() { m_commands.clear(); }

private:
    friend class RenderContext;

    std::vector<std::function<void(RenderContext&)>> m_commands;
};

} // namespace Engine
