// The files that bundles and the package carry and that the importers turn into assets: models, fonts,
// sounds, and the engine's own descriptions of prefabs, materials, clips, controllers, masks, timelines,
// mixers, volumes, renderers, sprites and fonts. The first byte picks the file's kind (kKinds), the second
// the folder that it lies in (kFolders) among the sample's package and assets, so that its references to them
// are found; the rest is the file, loaded as that kind of asset. A prefab that loads is copied into the scene
// for a frame.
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

// The seeds' second bytes are indices into this table: add new folders at the end.
const char* const kFolders[] = {
    "Assets/Fish",
    "Assets/Tackle",
    "Assets/Hud",
    "Assets/Scenery",
    "Assets/Angler",
    "Assets/Audio",
    "Assets/InBundle/AudioMixer",
    "Fonts",
    "Rendering",
    "Config",
    "Assets/InBundle/Scenery",
};

const std::filesystem::path kSample = std::filesystem::path(__FILE__).parent_path().parent_path() / "sample";

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::filesystem::copy(kSample / "package", Fuzzing::PackageFolder(),
                          std::filesystem::copy_options::recursive);
    std::filesystem::copy(kSample / "Assets", Fuzzing::PackageFolder() / "Assets",
                          std::filesystem::copy_options::recursive);
    Fuzzing::StartEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    const Kind& kind = kKinds[data[0] % std::size(kKinds)];
    const std::string name = std::string(kFolders[data[1] % std::size(kFolders)]) + "/Fuzz" + kind.extension;
    Base::WriteFile(Fuzzing::PackageFolder() / name, Fuzzing::Text(data + 2, size - 2));
    {
        const Handle<Asset> asset = Resources::Package().Load(name, *kind.type);
        if (const auto model = asset.As<Template>()) {
            const Handle<SceneObject> copy = Instantiate(model->Root());
            Fuzzing::Step();
            DestroyImmediate(copy);
        }
    }
    Resources::Package().ReleaseUnused();
    std::filesystem::remove(Fuzzing::PackageFolder() / name);
    Fuzzing::Step();
    return 0;
}
