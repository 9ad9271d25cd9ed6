#include "game/ui/images/LazyLoadImage.h"

#include "engine/canvas/images/Image.h"
#include "engine/scene/types/RegisterType.h"
#include "game/script/assets/LuaAssetHelper.h"
#include "game/script/util/Switches.h"

namespace Game {
namespace {

const RegisterType<LazyLoadImage, Behaviour> registered("LazyLoadImage");

} // namespace

void LazyLoadImage::Describe(TypeBuilder<LazyLoadImage>& type) {
    type.Field<&LazyLoadImage::_isAsyncLoad>("_isAsyncLoad")
        .Field<&LazyLoadImage::_isLazyLoad>("_isLazyLoad")
        .Field<&LazyLoadImage::_spritePath>("_spritePath");
}

void LazyLoadImage::Load(Action complete) {
    if (!Util::EnableImageLazyLoad || !_imageComp || _imageComp->GetSprite() || _spritePath.empty())
        return;
    if (_isAsyncLoad)
        return LuaAssetHelper::Instance().SetImageSpriteAsync(_imageComp, _spritePath, std::move(complete));
    LuaAssetHelper::Instance().SetImageSprite(_imageComp, _spritePath);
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
