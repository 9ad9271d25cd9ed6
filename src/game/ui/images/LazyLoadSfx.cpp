/*
 * Takes a lease on an effect's template when the configured moment comes, and instantiates the
 * template under this object once the lease is done. Creation, enabling and the manual call all go
 * through LoadIf, which lets only the configured one pass.
 */
#include "game/ui/images/LazyLoadSfx.h"

#include "engine/assets/Template.h"
#include "engine/scene/types/RegisterType.h"
#include "game/ui/images/LazyLoadSwitches.h"

namespace Game {

std::vector<EnumName> EnumNames(LazyLoadSfx::LoadType) {
    using enum LazyLoadSfx::LoadType;
    return {{"WhenCreated", WhenCreated}, {"WhenEnabled", WhenEnabled}, {"ManualLoad", ManualLoad}};
}

namespace {

const RegisterType<LazyLoadSfx, Behaviour> registered("LazyLoadSfx");

} // namespace

void LazyLoadSfx::Describe(TypeBuilder<LazyLoadSfx>& type) {
    type.Field<&LazyLoadSfx::_isAsyncLoad>("_isAsyncLoad")
        .Field<&LazyLoadSfx::_loadType>("_loadType")
        .Field<&LazyLoadSfx::_sfxPath>("_sfxPath")
        .Field<&LazyLoadSfx::_localPosition>("_localPosition")
        .Field<&LazyLoadSfx::_localQuaternion>("_localQuaternion")
        .Field<&LazyLoadSfx::_localScale>("_localScale");
}

void LazyLoadSfx::OnDestroy() {
    // The instance goes before the lease on the template it was made from.
    Destroy(_objLoaded);
    _requestLoading = {};
}

void LazyLoadSfx::LoadIf(LoadType type, Action complete) {
    // The exchange stands last, so a call of another type, or one made while the switch is off,
    // does not use up the single attempt. With WhenEnabled, an enabling after the switch comes on
    // still loads. `complete` is dropped when this returns.
    if (!Util::EnableSfxLazyLoad || _loadType != type || std::exchange(m_requested, true))
        return;
    _requestLoading = AssetLease::Take<Template>(_sfxPath, _isAsyncLoad);
    // The callback may run after the component has gone, so it holds a handle and tests it rather
    // than using `this`.
    _requestLoading.WhenDone([self = Handle<LazyLoadSfx>(this), complete] {
        if (!self)
            return;
        self->OnSfxLoaded();
        if (complete)
            complete();
    });
}

void LazyLoadSfx::OnSfxLoaded() {
    const auto effect = _requestLoading.Get<Template>();
    if (effect)
        _objLoaded = Instantiate(effect->Root(), GetTransform());
    // Without a template there is nothing to place, but the caller still runs `complete`.
    if (!_objLoaded)
        return;
    Transform& transform = _objLoaded->GetTransform();
    transform.SetLocalPosition(_localPosition);
    transform.SetLocalRotation(_localQuaternion);
    transform.SetLocalScale(_localScale);
}

} // namespace Game
