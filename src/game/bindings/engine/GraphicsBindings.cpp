/*
 * Gives scripts the cameras, renderers, lights, render settings and screen functions of the
 * engine. Most entries name an engine member directly, so a script reads and writes the engine's
 * own object. The render settings differ: they go through a pair of template functions that look
 * up the current settings on every access. Bind runs the four binders in turn and is itself handed
 * to Bindings under the name "Engine".
 */
#include "engine/graphics/Graphics.h"
#include "engine/graphics/components/Camera.h"
#include "engine/graphics/components/Light.h"
#include "engine/graphics/components/MeshFilter.h"
#include "engine/graphics/components/MeshRenderer.h"
#include "engine/graphics/components/RenderSettings.h"
#include "engine/graphics/resources/Texture2D.h"
#include "engine/host/Application.h"
#include "game/bindings/Bindings.h"

namespace Game {
namespace {

// The form of a Variable shows what a script may do with it. A getter alone, as for pixelWidth,
// offers nothing to write through; a getter with a setter, as for aspect, sends writes through the
// setter; a data member, as for depth, is bound as it is, with no code run on a change.
void BindCamera(Module& module) {
    using enum CameraClearFlags;
    // The quoted names are what scripts use, so they must stay as they are even if an enumerator
    // is renamed.
    Enum<CameraClearFlags>(
        module, "CameraClearFlags",
        {{"Skybox", Skybox}, {"SolidColor", SolidColor}, {"Depth", Depth}, {"Nothing", Nothing}});

    Class<Camera, Behaviour>(module, "Camera")
        .Function<&Camera::WorldToScreenPoint>("WorldToScreenPoint")
        .Function<&Camera::ScreenToWorldPoint>("ScreenToWorldPoint")
        .Function<&Camera::WorldToViewportPoint>("WorldToViewportPoint")
        .Function<&Camera::ViewportToWorldPoint>("ViewportToWorldPoint")
        .Function<&Camera::ScreenPointToRay>("ScreenPointToRay")
        .Function<&Camera::ViewportPointToRay>("ViewportPointToRay")
        .Function<&Camera::CopyFrom>("CopyFrom")
        .Function<&Camera::Render>("Render")
        .Variable<&Camera::Main>("main")
        .Variable<&Camera::All>("allCameras")
        .Variable<&Camera::clearFlags>("clearFlags")
        .Variable<&Camera::backgroundColor>("backgroundColor")
        .Variable<&Camera::fieldOfView>("fieldOfView")
        .Variable<&Camera::nearClipPlane>("nearClipPlane")
        .Variable<&Camera::farClipPlane>("farClipPlane")
        .Variable<&Camera::orthographic>("orthographic")
        .Variable<&Camera::orthographicSize>("orthographicSize")
        .Variable<&Camera::depth>("depth")
        .Variable<&Camera::cullingMask>("cullingMask")
        .Variable<&Camera::rect>("rect")
        .Variable<&Camera::targetTexture>("targetTexture")
        .Variable<&Camera::useRendererFeatures>("useRendererFeatures")
        .Variable<&Camera::renderPostProcessing>("renderPostProcessing")
        .Variable<&Camera::requiresDepthTexture>("requiresDepthTexture")
        .Variable<&Camera::requiresOpaqueTexture>("requiresOpaqueTexture")
        .Variable<&Camera::PixelWidth>("pixelWidth")
        .Variable<&Camera::PixelHeight>("pixelHeight")
        .Variable<&Camera::Aspect, &Camera::SetAspect>("aspect")
        .Variable<&Camera::WorldToCameraMatrix, &Camera::SetWorldToCameraMatrix>("worldToCameraMatrix")
        .Variable<&Camera::ProjectionMatrix, &Camera::SetProjectionMatrix>("projectionMatrix");
}

void BindRenderers(Module& module) {
    // The shared and the own materials have different getters but the same setters, so assigning
    // material does just what assigning sharedMaterial does. The lambda for properties must name a
    // reference as its result: without it scripts would fill in a copy of the block, and the
    // renderer would not notice. As there is no setter, the block can be edited but not replaced.
    Class<Renderer, Behaviour>(module, "Renderer")
        .Variable<&Renderer::SharedMaterial, &Renderer::SetSharedMaterial>("sharedMaterial")
        .Variable<&Renderer::SharedMaterials, &Renderer::SetSharedMaterials>("sharedMaterials")
        .Variable<&Renderer::OwnMaterial, &Renderer::SetSharedMaterial>("material")
        .Variable<&Renderer::OwnMaterials, &Renderer::SetSharedMaterials>("materials")
        .Variable("properties", [](Renderer& self) -> PropertyBlock& { return self.properties; })
        .Variable<&Renderer::sortingOrder>("sortingOrder")
        .Variable<&Renderer::useLightProbes>("useLightProbes")
        .Variable<&Renderer::WorldBounds>("bounds");

    Class<MeshRenderer, Renderer>(module, "MeshRenderer").Lazy();
    Class<MeshFilter, Component>(module, "MeshFilter").Variable<&MeshFilter::sharedMesh>("sharedMesh");
    // SceneObject is extended, not declared: no module is passed, and the function joins a class
    // that is bound elsewhere.
    Class<SceneObject>::Extend().Function("CreatePrimitive", CreatePrimitive);
}

// Current() is asked on each read and nothing is cached, so a script sees the new values as soon
// as other settings become current. The result is a copy of the field.
template <auto Field>
auto GetSetting() {
    return RenderSettings::Current().*Field;
}

// The value's type is that of the getter's result, so each field gets a matching setter without
// naming its type. The write lands in whichever settings are current at that moment.
template <auto Field>
void SetSetting(decltype(GetSetting<Field>()) value) {
    RenderSettings::Current().*Field = value;
}

// Taking Field once for both directions makes it impossible for a name to read one setting and
// write another.
template <auto Field>
void AddSetting(Library& settings, const char* name) {
    settings.Variable(name, GetSetting<Field>, SetSetting<Field>);
}

void BindLighting(Module& module) {
    Class<Light, Behaviour>(module, "Light")
        .Variable<&Light::color>("color")
        .Variable<&Light::intensity>("intensity");

    using enum FogMode;
    Enum<FogMode>(
        module, "FogMode",
        {{"Linear", Linear}, {"Exponential", Exponential}, {"ExponentialSquared", ExponentialSquared}});

    // This builder needs a name of its own because AddSetting takes it by reference, once for each
    // setting.
    Library settings(module, "RenderSettings");
    AddSetting<&RenderSettings::fog>(settings, "fog");
    AddSetting<&RenderSettings::fogMode>(settings, "fogMode");
    AddSetting<&RenderSettings::fogColor>(settings, "fogColor");
    AddSetting<&RenderSettings::fogDensity>(settings, "fogDensity");
    AddSetting<&RenderSettings::fogStartDistance>(settings, "fogStartDistance");
    AddSetting<&RenderSettings::fogEndDistance>(settings, "fogEndDistance");
    AddSetting<&RenderSettings::ambientSkyColor>(settings, "ambientSkyColor");
    AddSetting<&RenderSettings::ambientGroundColor>(settings, "ambientGroundColor");
    AddSetting<&RenderSettings::lightProbes>(settings, "lightProbes");
    AddSetting<&RenderSettings::skybox>(settings, "skybox");
}

void BindScreen(Module& module) {
    // CaptureScreen wraps each capture in a new Texture2D. Blit may be called without its last two
    // arguments, which then become nullptr and 0. The counters call Stats() afresh on each read
    // and pick a single field from it, so scripts see plain numbers and cannot set them.
    Library(module, "Graphics")
        .Function("CaptureScreen", [] { return Asset::Create<Texture2D>(Graphics::CaptureScreen()); })
        // A relative path starts in the data folder.
        .Function("SaveScreenshot",
                  [](std::string_view file) { Graphics::SaveScreenshot(Application::DataFolder() / file); })
        .Function<&Graphics::Blit>("Blit", Defaults(nullptr, 0))
        .Variable<&Graphics::AntiAliasing, &Graphics::SetAntiAliasing>("antiAliasing")
        .Variable<&Graphics::DeviceName>("deviceName")
        .Variable("drawCalls", [] { return Graphics::Stats().drawCalls; })
        .Variable("triangles", [] { return Graphics::Stats().triangles; });
}

void Bind(Module& module) {
    BindCamera(module);
    BindRenderers(module);
    BindLighting(module);
    BindScreen(module);
}

// GraphicsAssetBindings.cpp passes the same module name, and its classes, such as Texture2D and
// PropertyBlock, are the ones handed out here. C++ does not specify which file's object is built
// first.
const Bindings bindings("Engine", Bind);

} // namespace
} // namespace Game
