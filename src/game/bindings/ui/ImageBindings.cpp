/*
 * Binds the image, lazy-loading, localisation and text components, spread over three modules.
 * `BindImages` fills `Engine.UI`, `BindWrapMode` adds an enum under the path of the image class,
 * and `BindText` fills the third.
 */
#include "engine/canvas/images/GradientTint.h"
#include "engine/canvas/images/Polygon.h"
#include "game/bindings/Bindings.h"
#include "game/ui/images/CorvidImage.h"
#include "game/ui/images/CorvidSpriteRendererShield.h"
#include "game/ui/images/LazyLoadImage.h"
#include "game/ui/images/LazyLoadParticle.h"
#include "game/ui/images/LazyLoadSfx.h"
#include "game/ui/localisation/LocalizationSprite.h"
#include "game/ui/localisation/TextForCHS.h"

namespace Game {
namespace {

void BindImages(Module& module) {
    // `wrapMode` goes through a getter and a setter, so a script assignment runs `SetWrapMode`.
    Class<CorvidImage, UI::Image>(module, "CorvidImage")
        .Function<&CorvidImage::SetSprite>("SetSprite")
        .Variable<&CorvidImage::GetWrapMode, &CorvidImage::SetWrapMode>("wrapMode");

    // Scripts only add and find these two, for the asset helper's sake.
    Class<CorvidSpriteRendererShield, Behaviour>(module, "CorvidSpriteRendererShield");
    Class<LocalizationSprite, Behaviour>(module, "LocalizationSprite");

    // The argument of `Load` may be left out and is then null. `SpritePath` is a plain member, so
    // assigning it does not by itself call `Load`.
    Class<LazyLoadImage, Behaviour>(module, "LazyLoadImage")
        .Function<&LazyLoadImage::Load>("Load", Defaults(nullptr))
        .Variable<&LazyLoadImage::SpritePath>("SpritePath");

    Class<LazyLoadSfx, Behaviour>(module, "LazyLoadSfx")
        .Function<&LazyLoadSfx::Load>("Load", Defaults(nullptr));

    Class<LazyLoadParticle, Behaviour>(module, "LazyLoadParticle")
        .Function<&LazyLoadParticle::GetHideTime>("GetHideTime")
        .Function<&LazyLoadParticle::PreloadParticle>("PreloadParticle")
        .Function<&LazyLoadParticle::IsParticleExist>("IsParticleExist")
        .Function<&LazyLoadParticle::GetParticleGo>("GetParticleGo")
        .Variable<&LazyLoadParticle::particlePath>("particlePath")
        .Variable<&LazyLoadParticle::editorErrorType>("editorErrorType")
        .Variable<&LazyLoadParticle::ignoreParticle>("ignoreParticle")
        .Variable<&LazyLoadParticle::statusCode>("statusCode")
        .Variable<&LazyLoadParticle::isPreloadNode>("isPreloadNode");

    Class<UI::GradientTint, Behaviour>(module, "GradientTint")
        .Variable<&UI::GradientTint::IsPerGlyph, &UI::GradientTint::SetPerGlyph>("perGlyph");

    // Both properties are written through their setters, which gives the polygon a chance to react
    // to a new value.
    Class<UI::Polygon, UI::Graphic>(module, "Polygon")
        .Variable<&UI::Polygon::Distances, &UI::Polygon::SetDistances>("distances")
        .Variable<&UI::Polygon::Rotation, &UI::Polygon::SetRotation>("rotation");
}

void BindWrapMode(Module& module) {
    using enum CorvidImage::WRAP_MODE;
    // Only the names listed here reach scripts, so a value added to the C++ enum needs a pair here
    // as well.
    Enum<CorvidImage::WRAP_MODE>(module, "WRAP_MODE", {{"MIRROR", MIRROR}, {"CLAMP", CLAMP}});
}

void BindText(Module& module) {
    // Reads and writes of `text` go through `TextForCHS`, not straight to a field.
    Class<TextForCHS, UI::Text>(module, "TextForCHS")
        .Variable<&TextForCHS::GetText, &TextForCHS::SetText>("text");
}

const Bindings imageBindings("Engine.UI", BindImages);
// The module path ends in the class name bound by `BindImages`, so renaming that class means
// changing this string too.
const Bindings wrapModeBindings("Engine.UI.CorvidImage", BindWrapMode);
const Bindings textBindings("", BindText);

} // namespace
} // namespace Game
