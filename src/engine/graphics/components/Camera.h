#pragma once

#include "engine/graphics/resources/RenderTexture.h"
#include "engine/math/Geometry.h"
#include "engine/math/Rect.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

/// Skybox clears to the background colour and draws the scene's sky, if it has one.
enum class CameraClearFlags { Skybox = 1, SolidColor, Depth, Nothing };

/// Draws the scene, while enabled, onto the screen or into its target texture. It looks along its object's +z
/// and ignores its scale. Screen points are pixels from the bottom left, with z the distance ahead.
class Camera final : public Behaviour {
public:
    static void Describe(TypeBuilder<Camera>& type);

    /// The enabled cameras in the order in which they draw.
    static std::vector<Handle<Camera>> All();
    /// The first of them whose object is tagged "MainCamera".
    static Handle<Camera> Main();

    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.3f, 0.47f};
    /// Vertical, in degrees.
    float fieldOfView = 60;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    bool orthographic = false;
    /// Half the height in view.
    float orthographicSize = 5;
    /// Lower depths draw first.
    float depth = 0;
    /// One bit for each layer that is drawn.
    int cullingMask = -1;
    /// The part of the target to draw in, from 0 to 1.
    Rect rect{0, 0, 1, 1};
    Handle<RenderTexture> targetTexture;

    /// Whether the renderer's features add their passes. Cameras that draw into a texture of their own, such
    /// as a mirror's or a mask's, usually do without.
    bool useRendererFeatures = true;
    /// Whether the passes at RenderPassEvent::PostProcessing run.
    bool renderPostProcessing = false;
    /// Copies for transparent shaders, as "_CameraDepthTexture" and "_CameraOpaqueTexture".
    bool requiresDepthTexture = false;
    bool requiresOpaqueTexture = false;
    /// Whether the passes at RenderPassEvent::kAfterShadows run.
    bool renderShadows = true;

    Rect PixelRect() const;
    int PixelWidth() const { return static_cast<int>(PixelRect().width); }
    int PixelHeight() const { return static_cast<int>(PixelRect().height); }

    /// Each follows the fields and the pose until it is set; setting nothing resets it. View space looks down
    /// -z.
    float Aspect() const;
    Matrix4x4 WorldToCameraMatrix() const;
    Matrix4x4 ProjectionMatrix() const;
    void SetAspect(std::optional<float> aspect) { m_aspect = aspect; }
    void SetWorldToCameraMatrix(std::optional<Matrix4x4> matrix) { m_worldToCamera = matrix; }
    void SetProjectionMatrix(std::optional<Matrix4x4> matrix) { m_projection = matrix; }
    /// The projection with its near plane moved onto a plane of view space, (normal, distance) with the
    /// normal into the view, so that whatever lies behind that plane is clipped; for mirrors and portals.
    /// The far plane tilts to pass through the farthest corner of the view, and x and y are unchanged.
    Matrix4x4 CalculateObliqueMatrix(Vector4 clipPlane) const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    /// Viewport points run from 0 to 1 over the pixel rectangle.
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector2 ScreenToViewport(Vector2 screen) const;
    /// Both start on the near plane.
    Ray ScreenPointToRay(Vector2 screen) const;
    Ray ViewportPointToRay(Vector2 viewport) const;

    /// Takes the other's view, projection, clearing, mask, depth, target and world pose.
    void CopyFrom(const Camera& other);

    /// Draws now, enabled or not.
    void Render();

private:
    void OnEnable() override;
    void OnDisable() override;

    Ray RayInView(Vector2 viewport) const;

    std::optional<float> m_aspect;
    std::optional<Matrix4x4> m_worldToCamera;
    std::optional<Matrix4x4> m_projection;
};

} // namespace Engine
