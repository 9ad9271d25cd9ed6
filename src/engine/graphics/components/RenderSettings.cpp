/*
 * Keeps one set of render settings for each scene, made when Current is first called while that
 * scene is active. The starting values are copied from a SceneLighting found under the scene's
 * root objects, or are the defaults. From then on the kept copy is what callers read and change,
 * and a hook at the Present stage drops the copies of scenes that are gone.
 */
#include "engine/graphics/components/RenderSettings.h"

#include "base/NeverDestroyed.h"
#include "engine/host/Frame.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/types/RegisterType.h"

namespace Engine {
namespace {

struct State {
    std::unordered_map<Handle<Scene>, RenderSettings> byScene;
};

RenderSettings InitialSettings(const Scene& scene) {
    for (const Handle<SceneObject>& root : scene.RootObjects()) {
        if (const auto lighting = root->GetComponentInChildren<SceneLighting>(true))
            return lighting->settings;
    }
    return {};
}

void ForgetUnloadedScenes() {
    // The handle serves as the key and also tells whether its scene still exists: an entry goes
    // once its handle tests empty.
    std::erase_if(NeverDestroyed<State>().byScene, [](const auto& entry) { return !entry.first; });
}

const FrameHook hook(FrameStage::Present, ForgetUnloadedScenes);
const RegisterType<SceneLighting, Component> registered("SceneLighting");

} // namespace

static std::vector<EnumName> EnumNames(FogMode) {
    using enum FogMode;
    return {{"Linear", Linear}, {"Exponential", Exponential}, {"ExponentialSquared", ExponentialSquared}};
}

void RenderSettings::Describe(TypeBuilder<RenderSettings>& type) {
    type.Field<&RenderSettings::fog>("fog")
        .Field<&RenderSettings::fogMode>("fogMode")
        .Field<&RenderSettings::fogColor>("fogColor")
        .Field<&RenderSettings::fogDensity>("fogDensity")
        .Field<&RenderSettings::fogStartDistance>("fogStartDistance")
        .Field<&RenderSettings::fogEndDistance>("fogEndDistance")
        .Field<&RenderSettings::ambientSkyColor>("ambientSkyColor")
        .Field<&RenderSettings::ambientGroundColor>("ambientGroundColor")
        .Field<&RenderSettings::lightProbes>("lightProbes")
        .Field<&RenderSettings::skybox>("skybox");
}

RenderSettings& RenderSettings::Current() {
    const Handle<Scene> scene = Scenes::Active();
    // Inserts defaults only for a scene not met before, so changes made at run time aren't
    // overwritten. Later edits to the SceneLighting component don't reach this copy. The map
    // doesn't move its elements when it grows, so a returned reference outlasts the arrival of
    // other scenes.
    const auto [entry, isNew] = NeverDestroyed<State>().byScene.try_emplace(scene);
    if (isNew)
        entry->second = InitialSettings(*scene);
    return entry->second;
}

void SceneLighting::Describe(TypeBuilder<SceneLighting>& type) {
    type.Field<&SceneLighting::settings>("settings");
}

} // namespace Engine
