// The files that bundles and the package carry and that the importers turn into assets: models, fonts,
// sounds, and the engine's own descriptions of prefabs, materials, clips, controllers, masks, timelines,
// mixers, volumes, renderers, sprites and fonts. The first byte picks the file's kind (kKinds); the rest is
// the file, loaded as that kind of asset from a package that holds the sample's. A prefab that loads is
// copied into the scene for a frame.
#include "FuzzEngine.h"
#include "base/io/Files.h"
#include "engine/animation/animator/AnimatorController.h"
#include "engine/animation/clips/AnimationClip.h"
#include "engine/animation/clips/AvatarMask.h"
#include "engine/animation/ik/HumanoidAvatar.h"
#include "engine/animation/timeline/Timeline.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/canvas/images/Sprite.h"
#include "engine/canvas/text/Font.h"
#include "engine/graphics/pipeline/RendererData.h"
#include "engine/graphics/resources/LightProbes.h"
#include "engine/graphics/resources/Mesh.h"
#include "engine/graphics/shading/Material.h"
#include "engine/graphics/shading/ShaderVariantCollection.h"
#include "engine/graphics/volumes/VolumeProfile.h"

#include <iterator>

namespace {

using namespace Engine;

struct Kind {
    const char* extension;
    const std::type_info* type;
};

// The seeds' first bytes are indices into this table: add new kinds at the end.
const Kind kKinds[] = {
    {".gltf", &typeid(Template)},        {".gltf", &typeid(Mesh)},
    {".gltf", &typeid(Material)},        {".gltf", &typeid(AnimationClip)},
    {".glb", &typeid(Template)},         {".glb", &typeid(Mesh)},
    {".ttf", &typeid(UI::Font)},         {".otf", &typeid(UI::Font)},
    {".wav", &typeid(AudioClip)},        {".ogg", &typeid(AudioClip)},
    {".mp3", &typeid(AudioClip)},        {".flac", &typeid(AudioClip)},
    {".prefab", &typeid(Template)},      {".mat", &typeid(Material)},
    {".anim", &typeid(AnimationClip)},   {".controller", &typeid(AnimatorController)},
    {".mask", &typeid(AvatarMask)},      {".timeline", &typeid(Timeline)},
    {".mixer", &typeid(AudioMixer)},     {".mixer", &typeid(AudioMixerGroup)},
    {".volume", &typeid(VolumeProfile)}, {".renderer", &typeid(RendererData)},
    {".sprite", &typeid(Sprite)},        {".font", &typeid(UI::Font)},
    {".asset", &typeid(UI::Font)},       {".avatar", &typeid(HumanoidAvatar)},
    {".probes", &typeid(LightProbes)},   {".shadervariants", &typeid(ShaderVariantCollection)},
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The sample's package, so that references to its shaders, textures and fonts are found.
    std::filesystem::copy(std::filesystem::path(__FILE__).parent_path().parent_path() / "sample/package",
                          Fuzzing::PackageFolder(), std::filesystem::copy_options::recursive);
    Fuzzing::StartEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const Kind& kind = kKinds[data[0] % std::size(kKinds)];
    const std::string name = std::string("Fuzz/asset") + kind.extension;
    Base::WriteFile(Fuzzing::PackageFolder() / name, Fuzzing::Text(data + 1, size - 1));
    {
        const Handle<Asset> asset = Resources::Package().Load(name, *kind.type);
        if (const auto model = asset.As<Template>()) {
            const Handle<SceneObject> copy = Instantiate(model->Root());
            Fuzzing::Step();
            DestroyImmediate(copy);
        }
    }
    Resources::Package().ReleaseUnused();
    Fuzzing::Step();
    return 0;
}
