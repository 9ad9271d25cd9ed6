/*
 * Fills an empty image from a stored path, through the two functions that the scripts' asset
 * loading registers in SpriteLoading. Creation looks up the image component, then either loads or
 * leaves that to each enabling.
 */
#include "game/ui/images/LazyLoadImage.h"

#include "base/NeverDestroyed.h"
#include "engine/canvas/images/Image.h"
#include "engine/scene/types/RegisterType.h"
#include "game/ui/images/LazyLoadSwitches.h"
#include "game/ui/images/SpriteLoading.h"

namespace Game {
namespace {

const RegisterType<LazyLoadImage, Behaviour> registered("LazyLoadImage");

} // namespace

SpriteLoading& SpriteLoading::Get() {
    return NeverDestroyed<SpriteLoading>();
}

void LazyLoadImage::Describe(TypeBuilder<LazyLoadImage>& type) {
    type.Field<&LazyLoadImage::_isAsyncLoad>("_isAsyncLoad")
        .Field<&LazyLoadImage::_isLazyLoad>("_isLazyLoad")
        .Field<&LazyLoadImage::_spritePath>("_spritePath");
}

void LazyLoadImage::Load(Action complete) {
    // Returning here drops `complete` uncalled. A lazy image tries again at its next enabling, as
    // long as it still has no sprite.
    if (!Util::EnableImageLazyLoad || !_imageComp || _imageComp->GetSprite() || _spritePath.empty())
        return;
    const SpriteLoading& loading = SpriteLoading::Get();
    // Both functions must be set, although a single load uses just one of them.
    if (!loading.setImageSprite || !loading.setImageSpriteAsync)
        throw StateError("the program loads no sprites for scripts");
    // The asynchronous loader takes over the callback; the other path has to call it here.
    if (_isAsyncLoad)
        return loading.setImageSpriteAsync(_imageComp, _spritePath, std::move(complete));
    loading.setImageSprite(_imageComp, _spritePath);
    if (complete)
        complete();
}

void LazyLoadImage::OnCreate() {
    _imageComp = Owner().GetComponent<UI::Image>();
    if (!_isLazyLoad)
        Load();
}

void LazyLoadImage::OnEnable() {
    if (_isLazyLoad)
        Load();
}

} // namespace Game
