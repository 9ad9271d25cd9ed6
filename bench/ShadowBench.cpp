/*
 * Draws one scene with per-object shadows, a unique shadow and fur turned off, then on, and
 * compares draw calls and allocations. The frames with everything off come first, because their
 * figures are the baseline for the later ones. The effects are turned on and off by program-wide
 * switches, so the scene stays the same throughout. After each change at least one frame is drawn
 * before counting, which leaves the work of the change itself out of the figures.
 */
#include "engine/assets/Resources.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/components/Camera.h"
#include "engine/graphics/components/Light.h"
#include "engine/graphics/components/MeshRenderer.h"
#include "engine/graphics/pipeline/RenderPipeline.h"
#include "engine/graphics/pipeline/RendererData.h"
#include "engine/graphics/resources/BuiltIn.h"
#include "engine/graphics/shading/Material.h"
#include "engine/host/Application.h"
#include "engine/host/Frame.h"
#include "engine/host/Screen.h"
#include "game/render/fur/FurDrawer.h"
#include "game/render/shadow/atlas/PerObjectShadowHelper.h"
#include "game/render/shadow/atlas/PerObjectShadowUtil.h"
#include "game/render/shadow/unique/UniqueShadowMono.h"
#include "support/Paths.h"
#include "support/Report.h"
#include "support/TempFolder.h"

using namespace Engine;
using namespace Game;

namespace {

// The angles are those of the sun in BuildScene, so the two must be changed together. The
// material's path starts from the Config folder to which main writes this text, and leads to the
// Rendering folder that main links into the package.
constexpr char kRenderer[] = R"({"features": [
    {"type": "UniqueShadowFeature"},
    {"type": "PerObjectShadowRendererFeature",
     "perObjectShadowSettings": {"usePass": 1, "updateMethod": "OnInit", "eulerAngles": [40, -70, 0]}},
    {"type": "PerObjectShadowResolveRendererFeature",
     "perObjectShadowResolveSettings": {"resolveMat": "../Rendering/PerObjectShadow.mat"}}]})";

Handle<SceneObject> Place(Primitive primitive, Vector3 position, float size,
                          const Handle<Material>& material) {
    const auto object = CreatePrimitive(primitive);
    object->GetTransform().SetPosition(position);
    object->GetTransform().SetLocalScale({size, size, size});
    object->GetComponent<Renderer>()->SetSharedMaterial(material);
    return object;
}

/// Like the sample's bay: the sample's lit ground and scenery that casts nothing, two cubes with shadows of
/// their own, one with a unique shadow and a furred sphere, under one sun.
void BuildScene() {
    const auto lit = Resources::Package().Load<Material>("InBundle/Materials/Lit.mat");
    const auto fur = Resources::Package().Load<Material>("InBundle/Materials/Fur.mat");
    SceneObject::Create("Sun")->AddComponent<Light>()->GetTransform().SetEulerAngles({40, -70, 0});
    const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->GetTransform().SetPosition({0, 6, -6});
    camera->GetTransform().SetEulerAngles({45, 0, 0});
    camera->requiresDepthTexture = true;
    camera->Owner().SetTag("MainCamera");
    Place(Primitive::Plane, {}, 1, lit)->GetComponent<Renderer>()->castShadows = false;
    // Six spheres in steps of 3 along x, from 0 * 3 - 7.5 = -7.5 to 5 * 3 - 7.5 = 7.5, behind the
    // objects that have shadows.
    for (int prop = 0; prop < 6; ++prop)
        Place(Primitive::Sphere, {prop * 3.0f - 7.5f, 2, 12}, 2, lit)->GetComponent<Renderer>()->castShadows =
            false;
    // The cubes stand at x = -0.75 and x = 0.75. The tag is what marks them for the per-object
    // shadow.
    for (int cube = 0; cube < 2; ++cube)
        Place(Primitive::Cube, {cube * 1.5f - 0.75f, 0.8f, 0}, 0.8f, lit)->SetTag("PerObjectShadow");
    Place(Primitive::Cube, {2.5f, 0.8f, 1}, 0.8f, lit)->AddComponent<UniqueShadowMono>();
    const auto furred = Place(Primitive::Sphere, {0, 1, -2}, 0.8f, lit);
    // The object stays inactive while the drawer gets its material and draw count, so that the
    // drawer first becomes active with both in place.
    furred->SetActive(false);
    const auto drawer = furred->AddComponent<FurDrawer>();
    drawer->material = fur;
    drawer->SetDrawCount(12);
    furred->SetActive(true);
    SceneObject::Create("Shadows")->AddComponent<PerObjectShadowHelper>();
}

// Sets all three effects together. Main also sets two of the flags singly, to tell the cost of one
// effect from another.
void Switch(bool on) {
    PerObjectShadowUtil::SetShadowEnable(on);
    UniqueShadowMono::isUniqueShadowEnable = on;
    FurDrawer::EnableRendering = on;
}

void DrawFrame() {
    Frame::Run(1.0 / 60);
    Graphics::CaptureScreen();
}

} // namespace

int main() {
    const Testing::TempFolder package, data;
    // The links let the package use the sample's own assets without a copy. They are made before
    // the engine starts on this folder.
    std::filesystem::create_directory_symlink(Testing::SourcePath("sample/Assets/InBundle"),
                                              package / "InBundle");
    std::filesystem::create_directory_symlink(Testing::SourcePath("sample/package/Rendering"),
                                              package / "Rendering");
    package.Write("Config/test.renderer", kRenderer);
    Application::Start({package.Path(), data.Path()});
    Screen::SetResolution(512, 512, false);
    // The tagged objects are looked for once, as the caster pass is built.
    BuildScene();
    RenderPipeline::SetRenderer(Resources::Package().Load<RendererData>("Config/test.renderer"));

    Switch(false);
    DrawFrame();
    DrawFrame();
    // Read before the allocations are counted, since that count draws a further frame.
    const int plain = Graphics::Stats().drawCalls;
    const std::size_t plainAllocations = Bench::AllocationsIn(DrawFrame);
    Switch(true);
    DrawFrame();
    DrawFrame();
    const int shadowed = Graphics::Stats().drawCalls;
    // If the plain frame takes 20 draws, the full one may take up to 40.
    Bench::AtMost(2, "Draw calls of a frame with both shadows and fur / without", shadowed, plain, "draws");

    // Only the per-object shadow is left on from the switch above, so what exceeds the plain frame
    // belongs to it.
    FurDrawer::EnableRendering = false;
    UniqueShadowMono::isUniqueShadowEnable = false;
    DrawFrame();
    // Both counts become doubles before the subtraction. As unsigned numbers, 38 less 40 would
    // wrap round to a huge value, while here it gives -2 and stays within the limit.
    Bench::Limit(0, "Allocations that the per-object shadow adds to a frame",
                 static_cast<double>(Bench::AllocationsIn(DrawFrame)) - static_cast<double>(plainAllocations),
                 "allocations");
    // The per-object shadow is still on, but it has just been held to adding nothing, so the rest
    // is put down to the unique shadow. This is reported as a figure, without a limit.
    UniqueShadowMono::isUniqueShadowEnable = true;
    DrawFrame();
    Bench::Figure("Allocations that the unique shadow's camera adds to a frame",
                  static_cast<double>(Bench::AllocationsIn(DrawFrame)) -
                      static_cast<double>(plainAllocations),
                  "allocations");
    // Fur was still off, so all three are turned on again before the full frame is timed.
    Switch(true);
    Bench::Figure("A frame with both shadows and fur", Bench::SecondsPerCall(DrawFrame), "s");
    Application::Shutdown();
}
