/*
 * Gives the script class `Util` its entries for sound, the screen and cameras, scene object lookup
 * and widgets. `Bind` runs one function per group, and each group extends the same class. Many
 * entries point straight at an existing C++ function, while small adapters stand in where scripts
 * need another signature or where an overload has to be picked. Singletons such as the audio
 * manager are looked up inside each call, so binding the entries does not touch them.
 */
#include "engine/audio/AudioClip.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/components/Camera.h"
#include "engine/graphics/shading/Shader.h"
#include "game/bindings/script/UtilClass.h"
#include "game/core/resolution/ResolutionFitter.h"
#include "game/media/audio/AudioManager.h"
#include "game/script/util/Display.h"
#include "game/script/util/Objects.h"
#include "game/script/util/Widgets.h"
#include "game/ui/images/LazyLoadSwitches.h"

namespace Game {
namespace {

using Text = const std::string&;

// Gives scripts a plain number instead of a player pointer: the player's ID, or -1 when the
// manager returns no player.
int PlaySound(Text soundPath, Text groupName, Text soundTag, bool looping, float volume, float speed,
              double startTime) {
    const AudioPlayer* const player = AudioManager::Instance()->PlaySound(soundPath, groupName, soundTag,
                                                                          looping, volume, speed, startTime);
    return player ? player->ID : -1;
}

// One adapter serves three manager methods with the same parameters. The method is a template
// argument, so each instantiation is an ordinary function whose address can be bound, and
// `std::invoke` applies the member pointer to the instance.
template <auto play>
auto PlayMusic(Text path, float transitionTime, float volume, float speed, double startTime) {
    return std::invoke(play, AudioManager::Instance(), path, transitionTime, volume, speed, startTime);
}

void BindAudio() {
    // Defaults stand for the trailing parameters. `PlaySound` therefore needs only path, group and
    // tag, and then plays without looping at volume 1 and speed 1 from time 0. The music entries
    // default volume, speed and start time, but not the transition time before them. `StopSound`
    // and `StopSoundByTag` both reach the manager's `StopSound`, by ID or by tag, and the lambdas'
    // argument types pick the overload.
    Class<UtilClass>::Extend()
        .Function<&PlaySound>("PlaySound", Defaults(false, 1.0f, 1.0f, 0.0))
        .Function(
            "StopSound", [](int id, float fadeOut) { AudioManager::Instance()->StopSound(id, fadeOut); },
            Defaults(0.0f))
        .Function("StopSoundByTag", [](Text tag) { AudioManager::Instance()->StopSound(tag); })
        .Function("StopAllSounds", [] { AudioManager::Instance()->StopAllSounds(); })
        .Function<&PlayMusic<&AudioManager::PlayBGM>>("PlayBGM", Defaults(1.0f, 1.0f, 0.0))
        .Function<&PlayMusic<&AudioManager::PlayBGMSync>>("PlayBGMSync", Defaults(1.0f, 1.0f, 0.0))
        .Function("StopBGM", [](float time) { AudioManager::Instance()->StopBGM(time); })
        .Function("PauseBGM", [] { AudioManager::Instance()->PauseBGM(); })
        .Function("ResumeBGM", [] { AudioManager::Instance()->ResumeBGM(); })
        .Function<&PlayMusic<&AudioManager::PlayEnvironmental>>("PlayEnvBGM", Defaults(1.0f, 1.0f, 0.0))
        .Function("StopEnvBGM", [](float time) { AudioManager::Instance()->StopEnvironmental(time); })
        .Function("AudioSnapshotTransitionTo",
                  [](Text snapshot, float time) { AudioManager::Instance()->TransitionTo(snapshot, time); });
}

// Repackages the size as a vector, width in x and height in y. The casts are explicit because
// braces reject an implicit narrowing conversion.
Vector2 GetScreenSize(int type) {
    const auto size = Util::GetScreenSize(type);
    return {static_cast<float>(size.width), static_cast<float>(size.height)};
}

void BindScreen() {
    // The post-processing and texture switches change the camera passed in, whereas the ocean
    // keyword is set on the shader globals and so belongs to no single camera.
    Class<UtilClass>::Extend()
        .Function<&GetScreenSize>("GetScreenSize")
        .Function<&Util::SetScreenSize>("SetScreenSize")
        .Function<&ResolutionFitter::GetCurrentResolutionTypeInt>("GetResolutionFitValue")
        .Function<&Util::WorldPosToScreenPos>("WorldPosToScreenPos")
        .Function("ScreenPointToRay",
                  [](Camera& camera, Vector2 point) { return camera.ScreenPointToRay(point); })
        .Function("ScreenPointToRay",
                  [](Camera& camera, Vector3 point) {
                      // Drops z, so the point (10, 20, 5) gives the same ray as (10, 20).
                      return camera.ScreenPointToRay({point.x, point.y});
                  })
        .Function("SetPostProcessing", [](Camera& camera, bool on) { camera.renderPostProcessing = on; })
        .Function("SetRequiresDepthTextureOn",
                  [](Camera& camera, bool on) { camera.requiresDepthTexture = on; })
        .Function("SetRequiresOpaqueTextureOn",
                  [](Camera& camera, bool on) { camera.requiresOpaqueTexture = on; })
        .Function("SetOceanKeywordEnable", [](bool on) { Shader::Globals().SetKeyword("_OCEAN_LOW", on); })
        .Function<&Graphics::SupportsPvrtc>("IsSupportsTexturePVRTC")
        .Function<&Graphics::SupportsAstc>("IsSupportsTextureASTC")
        .Variable<&Util::ScreenRawSizeInit>("ScreenRawSizeInit")
        .Variable<&Util::ScreenRawSizeW>("ScreenRawSizeW")
        .Variable<&Util::ScreenRawSizeH>("ScreenRawSizeH")
        .Variable<&Util::ResolutionFullScreen>("ResolutionFullScreen");
}

// Lets a lookup that starts from a transform start from a scene object. A null object gives null,
// without `find` being called or the handle dereferenced.
template <auto find>
Handle<SceneObject> FindFromObject(const Handle<SceneObject>& go, Text path) {
    return go ? find(go->GetTransform(), path) : nullptr;
}

void BindObjects() {
    // `Child` and `Peer` are each bound twice: through the adapter for a scene object, and
    // directly for the transform that the adapter would pass on.
    Class<UtilClass>::Extend()
        .Function<&FindFromObject<&Util::Child>>("Child")
        .Function<&Util::Child>("Child")
        .Function<&FindFromObject<&Util::Peer>>("Peer")
        .Function<&Util::Peer>("Peer")
        .Function<&Util::ClearChild>("ClearChild")
        .Function<&Util::SetTransform>("SetTransform");
}

void BindWidgets() {
    using Util::Widget;
    using MaybeText = const std::optional<std::string>&;
    // The lambdas pick between the forms of `SetLabelText` with and without a colour. Their text
    // is optional and is passed on as it comes, absent or not. `SetTextMeshProText` calls the same
    // function, but takes a plain string, so its text cannot be absent.
    Class<UtilClass>::Extend()
        .Function("SetLabelText",
                  [](Widget label, MaybeText text, Color color) { Util::SetLabelText(label, text, color); })
        .Function("SetLabelText", [](Widget label, MaybeText text) { Util::SetLabelText(label, text); })
        .Function<&Util::SetLabelColor>("SetLabelColor")
        .Function("SetTextMeshProText", [](Widget label, Text text) { Util::SetLabelText(label, text); })
        .Function<&Util::SetTextMeshProTextColor>("SetTextMeshProTextColor")
        .Function<&Util::SetTextColor>("SetTextColor")
        .Function<&Util::DoTextValue>("DoTextValue")
        .Function<&Util::AddLanguageHelper>("AddLanguageHelper")
        .Function<&Util::SetImage>("SetImage")
        .Function<&Util::SetImageFillAmount>("SetImageFillAmount")
        .Function<&Util::SetImageGradientColor>("SetImageGradientColor")
        .Function<&Util::SetPolygon>("SetPolygon")
        .Function<&Util::SetChildsColor>("SetChildsColor")
        .Function<&Util::ForceRebuildLayoutImmediate>("ForceRebuildLayoutImmediate")
        .Function<&Util::SetSafeAreaEnable>("SetSafeAreaEnable")
        .Function<&Util::RotateWithCustomCurve>("RotateWithCustomCurve")
        .Function<&Util::GetAutoDisableTime>("GetAutoDisableTime")
        .Variable<&Util::EnableImageLazyLoad>("EnableImageLazyLoad")
        .Variable<&Util::EnableSfxLazyLoad>("EnableSfxLazyLoad");
}

void Bind(Module&) {
    BindAudio();
    BindScreen();
    BindObjects();
    BindWidgets();
}

const Bindings bindings("Corvid.Lua", Bind);

} // namespace
} // namespace Game
