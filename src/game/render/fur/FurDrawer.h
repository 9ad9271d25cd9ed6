#pragma once

#include "engine/graphics/components/Renderer.h"
#include "engine/graphics/pipeline/DrawList.h"
#include "engine/graphics/resources/Mesh.h"
#include "game/core/Prelude.h"

namespace Engine {
class SkinnedMeshRenderer;
}

namespace Game {

/// Fur as shells: the object's mesh drawn `DrawCount` more times with the fur material in one instanced call,
/// each shell with its offset in "_Offset", for every camera that sees the object's layer. A skinned model
/// is baked into one reused mesh every frame. The material's "_UNIQUE_SHADOW" follows the unique shadow.
///
/// Drawing straight from the skinned vertices on the device needs shader storage buffers, which the graphics
/// interface here lacks; a drawer that asks for it draws instanced shells.
class FurDrawer final : public Behaviour {
public:
    static void Describe(TypeBuilder<FurDrawer>& type);

    static constexpr std::string_view UNIQUE_SHADOW = "_UNIQUE_SHADOW";
    /// Stops the instanced fur of every drawer at once.
    static inline bool EnableRendering = true;
    /// Follow the unique shadow's switch every frame, not only when enabled and disabled.
    static inline bool IsTickShadow = false;

    static bool IsSupportGPUInstance() { return true; }
    /// Whether the device can draw from the skinned vertices.
    static bool fallback() { return false; }

    void SetUniqueShadow();
    void Init();
    void InitData();
    void RenderMesh();
    void GraphicsForDrawMeshInstanced();
    void updatePos();
    void updateOffset();
    void GetBakedMesh();

    Handle<Material> material;
    Handle<Mesh> mesh;
    Handle<Renderer> render;
    Handle<SkinnedMeshRenderer> skinnedMeshRenderer;
    bool isSkinMesh = false;
    /// The number of shells, at least 1.
    int DrawCount = 2;
    /// Carried; nothing reads it.
    bool EnableDynamicFur = true;
    std::vector<Matrix4x4> matrix4x4s;
    /// From 1 / DrawCount to 1.
    std::vector<Vector4> offsets;
    PropertyBlock block;
    bool useVertexBuffer = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    void AddDraw(Camera& camera, DrawList& draws);

    /// The shells are drawn from the matrices of this frame only.
    bool m_drawThisFrame = false;
    bool m_bakedMesh = false;
};

} // namespace Game
