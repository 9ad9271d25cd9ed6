/*
 * Exposes what a canvas draws, namely images, raw textures and text, together with sprites and
 * their renderer. The sprite types go into the "Engine" module, while the canvas graphics go into
 * "Engine.UI", which is why this code has separate registration objects. Image, RawImage and Text
 * share the base Graphic, registered in BindImages, so colour, material and raycast settings are
 * bound only there.
 */
#include "engine/canvas/images/Image.h"
#include "engine/canvas/images/RawImage.h"
#include "engine/canvas/images/SpriteRenderer.h"
#include "engine/canvas/text/Text.h"
#include "game/bindings/Bindings.h"

namespace Game {
namespace {

using namespace UI;

void BindSprites(Module& module) {
    // Scripts build a sprite from a texture alone, which uses a default Shape, or from a texture,
    // a rect and a border. There is no form with two arguments, so a script that wants a rect must
    // pass a border too. texture, rect and border have getters alone, so a different region needs
    // a new sprite.
    Class<Sprite, Asset>(module, "Sprite")
        .Constructor([](Texture& texture) { return Asset::Create<Sprite>(texture, Sprite::Shape()); })
        .Constructor([](Texture& texture, Rect rect, Vector4 border) {
            // Shape is filled by position, rect first and border second, so this line depends on
            // the order of its members.
            return Asset::Create<Sprite>(texture, Sprite::Shape{rect, border});
        })
        .Variable<&Sprite::GetTexture>("texture")
        .Variable<&Sprite::GetRect>("rect")
        .Variable<&Sprite::Border>("border");

    // This derives from Renderer, not Graphic, so nothing bound on Graphic below applies to it.
    Class<SpriteRenderer, Renderer>(module, "SpriteRenderer")
        .Variable<&SpriteRenderer::sprite>("sprite")
        .Variable<&SpriteRenderer::color>("color")
        .Variable<&SpriteRenderer::flipX>("flipX")
        .Variable<&SpriteRenderer::flipY>("flipY");
}

void BindImages(Module& module) {
    // color goes through a setter, while material and raycastTarget are plain fields. mainTexture
    // and rectTransform can only be read here.
    Class<Graphic, Behaviour>(module, "Graphic")
        .Variable<&Graphic::GetColor, &Graphic::SetColor>("color")
        .Variable<&Graphic::material>("material")
        .Variable<&Graphic::raycastTarget>("raycastTarget")
        .Variable<&Graphic::MainTexture>("mainTexture")
        .Variable<&Graphic::GetRectTransform>("rectTransform");

    Enum<ImageType>(
        module, "ImageType",
        {{"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}, {"Filled", ImageType::Filled}});
    Enum<FillMethod>(module, "FillMethod",
                     {{"Horizontal", FillMethod::Horizontal},
                      {"Vertical", FillMethod::Vertical},
                      {"Radial360", FillMethod::Radial360}});
    Enum<FillOrigin>(module, "FillOrigin",
                     {{"Bottom", FillOrigin::Bottom},
                      {"Right", FillOrigin::Right},
                      {"Top", FillOrigin::Top},
                      {"Left", FillOrigin::Left}});
    // The qualified name picks the UI type even if another Image is visible. The script name for
    // Type is imageType. sprite and overrideSprite are separate properties with their own setters,
    // so assigning one does not go through the setter of the other.
    Class<UI::Image, Graphic>(module, "Image")
        .Function<&UI::Image::SetNativeSize>("SetNativeSize")
        .Variable<&UI::Image::GetSprite, &UI::Image::SetSprite>("sprite")
        .Variable<&UI::Image::OverrideSprite, &UI::Image::SetOverrideSprite>("overrideSprite")
        .Variable<&UI::Image::Type, &UI::Image::SetType>("imageType")
        .Variable<&UI::Image::PreservesAspect, &UI::Image::SetPreservesAspect>("preserveAspect")
        .Variable<&UI::Image::FillAmount, &UI::Image::SetFillAmount>("fillAmount")
        .Variable<&UI::Image::GetFillMethod, &UI::Image::SetFillMethod>("fillMethod")
        .Variable<&UI::Image::GetFillOrigin, &UI::Image::SetFillOrigin>("fillOrigin")
        .Variable<&UI::Image::FillsClockwise, &UI::Image::SetFillsClockwise>("fillClockwise");

    // texture is a plain field, but uvRect is written through SetUVRect.
    Class<RawImage, Graphic>(module, "RawImage")
        .Function<&RawImage::SetNativeSize>("SetNativeSize")
        .Variable<&RawImage::texture>("texture")
        .Variable<&RawImage::UVRect, &RawImage::SetUVRect>("uvRect");
}

void BindText(Module& module) {
    // default has no setter, so scripts can read the default font but not replace it. They can
    // assign fallbacks.
    Class<Font, Asset>(module, "Font")
        .Variable<&Font::Default>("default")
        .Variable<&Font::Fallbacks, &Font::SetFallbacks>("fallbacks");

    // preferredWidth and preferredHeight are results with no setter; the other properties are each
    // written through their own setter.
    Class<Text, Graphic>(module, "Text")
        .Variable<&Text::GetText, &Text::SetText>("text")
        .Variable<&Text::GetFont, &Text::SetFont>("font")
        .Variable<&Text::FontSize, &Text::SetFontSize>("fontSize")
        .Variable<&Text::LineSpacing, &Text::SetLineSpacing>("lineSpacing")
        .Variable<&Text::GetAlignment, &Text::SetAlignment>("alignment")
        .Variable<&Text::Wraps, &Text::SetWraps>("wrap")
        .Variable<&Text::Truncates, &Text::SetTruncates>("truncate")
        .Variable<&Text::BestFit, &Text::SetBestFit>("bestFit")
        .Variable<&Text::BestFitMin, &Text::SetBestFitMin>("bestFitMin")
        .Variable<&Text::BestFitMax, &Text::SetBestFitMax>("bestFitMax")
        .Variable<&Text::PreferredWidth>("preferredWidth")
        .Variable<&Text::PreferredHeight>("preferredHeight");
}

// Only this object names "Engine". Moving a class between these functions can therefore change the
// module in which scripts find it.
const Bindings spriteBindings("Engine", BindSprites);
const Bindings imageBindings("Engine.UI", BindImages);
const Bindings textBindings("Engine.UI", BindText);

} // namespace
} // namespace Game
