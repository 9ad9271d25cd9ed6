#pragma once

#include "engine/graphics/components/Renderer.h"
#include "engine/graphics/pipeline/DrawList.h"
#include "engine/graphics/resources/GraphicsBuffer.h"
#include "engine/graphics/resources/Mesh.h"
#include "game/core/Prelude.h"

namespace Engine {
class SkinnedMeshRenderer;
}

namespace Game {

/// Fur as shells: the object's mesh drawn `DrawCount` more times with the fur material. The material's
/// "_UNIQUE_SHADOW" follows the unique shadow. There are two ways, fixed when the drawer is created:
///
/// - instanced: a skinned model is baked into one reused mesh every frame, and all shells are one instanced
///   call, each shell with its offset in "_Offset", for every camera that sees the object's layer. They cast
///   no shadow.
/// - from the vertex buffers (`useVertexBuffer`, where the device allows it): the skinned renderer's
///   deformed vertices, its mesh's first texture coordinates and its indices stay on the device, and every
///   camera that begins rendering gets one procedural draw of `DrawCount` instances, which casts shadows.
///   The shader reads "_DeformedDataBuffer" (ten floats a vertex: position, normal, tangent, in the root
///   bone's space), "_StaticDataBuffer" (two floats a vertex), "_ObjectToWorld", "_WorldToObject" and
///   "_drawCont". A plain mesh, or a skinned one without a root bone, draws no fur this way.
class FurDrawer final : public Behaviour {
public:
    static void Describe(TypeBuilder<FurDrawer>& type);

    static constexpr std::string_view UNIQUE_SHADOW = "_UNIQUE_SHADOW";
    /// The most shells: the length of the fur shader's "_Offset".
    static constexpr int kMaxDrawCount = 32;
    /// Stops the instanced fur of every drawer at once.
    static inline bool EnableRendering = true;
    /// Follow the unique shadow's switch every frame, not only when enabled and disabled.
    static inline bool IsTickShadow = false;

    static bool IsSupportGPUInstance() { return true; }
    /// Whether the device can draw from the skinned vertices: compute passes, and a vertex stage that reads
    /// at least two storage buffers. Asking opens the device.
    static bool fallback();

    /// The number of shells, from 1 to kMaxDrawCount; more is taken as the most, with a warning. The shell
    /// arrays are made again when, and only when, it changes.
    int GetDrawCount() const { return m_DrawCount; }
    void SetDrawCount(int count);

    void SetUniqueShadow();
    void Init();
    void InitData();
    void RenderMesh();
    void GraphicsForDrawMeshInstanced();
    void updatePos();
    void updateOffset();
    void GetBakedMesh();
    void updateBuffer();
    void updateMaterial();
    /// Lets go of the three buffers of the vertex-buffer way, and of its hook.
    void clear();
    /// Whether the vertex-buffer way has its three buffers.
    bool readyToDraw() const { return m_DeformedDataBuffer && m_StaticDataBuffer && m_IndexBUffer; }
    /// Queues the procedural draw for the camera.
    void BeginCameraRendering(Camera& camera);

    Handle<Material> material;
    Handle<Mesh> mesh;
    Handle<Renderer> render;
    Handle<SkinnedMeshRenderer> skinnedMeshRenderer;
    bool isSkinMesh = false;
    /// Carried; nothing reads it.
    bool EnableDynamicFur = true;
    std::vector<Matrix4x4> matrix4x4s;
    /// From 1 / DrawCount to 1.
    std::vector<Vector4> offsets;
    static inline const PropertyId offsetId{"_Offset"}, furLengthId{"_FurLength"},
        worldToObjectId{"_WorldToObject"}, objectToWorldId{"_ObjectToWorld"},
        deformedDataBufferId{"_DeformedDataBuffer"}, staticDataBufferId{"_StaticDataBuffer"},
        drawContId{"_drawCont"}, transfromScale{"_lossyScale"};
    PropertyBlock block;
    bool useVertexBuffer = false;
    std::shared_ptr<GraphicsBuffer> m_DeformedDataBuffer;
    std::shared_ptr<GraphicsBuffer> m_StaticDataBuffer;
    int m_IndexCont = 0;
    std::shared_ptr<GraphicsBuffer> m_IndexBUffer;
    /// Its matrices place the deformed vertices; the skinned renderer's root bone unless set.
    Handle<Transform> rootBone;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    void AddDraw(Camera& camera, DrawList& draws);
    void AddInstancedDraw(Camera& camera, DrawList& draws);
    void AddProceduralDraw(Camera& camera, DrawList& draws);

    int m_DrawCount = 2;
    /// The shells are drawn from the matrices of this frame only.
    bool m_drawThisFrame = false;
    bool m_bakedMesh = false;
    /// The cameras that have begun rendering since the last late update and not yet drawn the fur.
    std::vector<Camera*> m_queued;
};

} // namespace Game
