#pragma once

#include "engine/graphics/pipeline/DrawCall.h"
#include "engine/graphics/resources/RenderTexture.h"
#include "engine/graphics/shading/PropertyBlock.h"

namespace Engine {

class Camera;
class CommandBuffer;
class LightProbes;

/// Draws at once, for one camera or for the overlay. Contexts may nest, since each keeps its own target,
/// viewport and matrices. Throws StateError when there is no graphics device.
class RenderContext {
public:
    /// Draws on the whole target, in its pixels, whatever the z.
    explicit RenderContext(RenderTexture& target);
    /// Draws on the camera's part of its target, as the camera sees.
    explicit RenderContext(Camera& camera);
    RenderContext(const RenderContext&) = delete;
    RenderContext& operator=(const RenderContext&) = delete;
    /// Gives back the temporaries that are still held.
    ~RenderContext();

    /// nullptr for the overlay.
    Camera* GetCamera() const { return m_camera; }
    /// The camera's texture, or the one that stands for the screen.
    RenderTexture& CameraTarget() const { return *m_cameraTarget; }

    /// Also sets the viewport to the whole target.
    void SetTarget(RenderTexture& target);
    void SetViewport(Rect pixels) { m_viewport = pixels; }
    void SetViewProjection(const Matrix4x4& view, const Matrix4x4& projection);
    /// Returns to the target, viewport and matrices that the context started with.
    void Reset();

    /// Clears the viewport's depth, and its colour if one is given.
    void Clear(bool depth, std::optional<Color> color);
    /// Draws nothing if the mesh, the sub-mesh, the material or the pass is missing.
    void Draw(const DrawCall& call);
    /// Covers the viewport with a pass of the material, or with a plain copy. The source is "_MainTex".
    void Blit(Texture& source, Material* material = nullptr, int pass = 0,
              const PropertyBlock* properties = nullptr);
    /// Onto another target, whatever its size; the present target and viewport stay.
    void Blit(Texture& source, RenderTexture& destination, Material* material = nullptr, int pass = 0,
              const PropertyBlock* properties = nullptr);
    /// Gives the present target the depths of the camera's. Nothing unless both have depth and one size.
    void CopyCameraDepth();

    void Execute(const CommandBuffer& commands);

    /// A pooled target, of at least one pixel a side, that is the global texture `name` until it is released
    /// or the context ends (for a camera, when its picture is done). Asking again for a held name gives the
    /// held target if it fits the description, and else replaces it.
    RenderTexture& GetTemporary(PropertyId name, RenderTexture::Description description);
    /// Nothing for a name that is not held.
    void ReleaseTemporary(PropertyId name);
    /// nullptr for a name that is not held.
    RenderTexture* FindTemporary(PropertyId name) const;

private:
    void SetSurroundings();
    void SetDrawValues(const DrawCall& call);
    void DrawPass(const DrawCall& call, int pass);

    Camera* m_camera = nullptr;
    RenderTexture* m_cameraTarget;
    RenderTexture* m_target = nullptr;
    Rect m_viewport;
    /// The matrices, the light, the fog and the time.
    PropertyBlock m_values;
    PropertyBlock m_drawValues;
    Handle<LightProbes> m_probes;
    std::vector<std::pair<PropertyId, Handle<RenderTexture>>> m_temporaries;
};

} // namespace Engine
