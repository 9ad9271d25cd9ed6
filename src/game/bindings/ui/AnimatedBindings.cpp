/*
 * Binds the animation components for scripts, spread over two modules. `BindGlobal` and `BindUI`
 * each fill the module they are given, and the `Bindings` objects at the end pair each function
 * with its module name.
 */
#include "game/bindings/Bindings.h"
#include "game/ui/widgets/animated/AnimatorGroup.h"
#include "game/ui/widgets/animated/CustomAnimationCurve.h"
#include "game/ui/widgets/animated/ItemMove.h"
#include "game/ui/widgets/animated/TypeWriterEffect.h"
#include "game/ui/widgets/animated/UIAnimProxy.h"

namespace Game {
namespace {

void BindGlobal(Module& module) {
    // Scripts know `TakeAnimator` as `OnCreate`, so searching scripts for the C++ name finds
    // nothing.
    Class<UIAnimProxy, Behaviour>(module, "UIAnimProxy")
        .Function<&UIAnimProxy::TakeAnimator>("OnCreate")
        .Function<&UIAnimProxy::Play>("Play")
        .Function<&UIAnimProxy::PlayByHash>("PlayByHash")
        .Variable<&UIAnimProxy::needCloseList>("needCloseList");
    Class<TypeWriterEffect, Behaviour>(module, "TypeWriterEffect")
        .Function<&TypeWriterEffect::StartEffect>("StartEffect")
        .Function<&TypeWriterEffect::StopEffect>("StopEffect")
        .Variable<&TypeWriterEffect::m_text>("m_text")
        .Variable<&TypeWriterEffect::Show_Text>("Show_Text")
        .Variable<&TypeWriterEffect::TotalTime>("TotalTime")
        .Variable<&TypeWriterEffect::isSupport>("isSupport");
    Class<CustomAnimationCurve, Behaviour>(module, "CustomAnimationCurve")
        .Function<&CustomAnimationCurve::Rotate>("Rotate", Defaults(nullptr))
        .Function<&CustomAnimationCurve::GetAnimationCurve>("GetAnimationCurve");
}

void BindUI(Module& module) {
    // Both play functions have three optional trailing arguments, but of different kinds:
    // `PlaySequence` starts with a null, `PlayTogether` with the number 0.
    Class<AnimatorGroup, Behaviour>(module, "AnimatorGroup")
        .Function<&AnimatorGroup::Init>("Init")
        .Function<&AnimatorGroup::PlaySequence>("PlaySequence", Defaults(nullptr, nullptr, nullptr))
        .Function<&AnimatorGroup::PlayTogether>("PlayTogether", Defaults(0.0f, nullptr, nullptr))
        .Function<&AnimatorGroup::PlayItems>("PlayItems")
        .Function<&AnimatorGroup::Stop>("Stop")
        .Function<&AnimatorGroup::ReStart>("ReStart")
        .Variable<&AnimatorGroup::animators>("animators")
        .Variable<&AnimatorGroup::intervalTime>("intervalTime")
        .Variable<&AnimatorGroup::aniName>("aniName")
        .Variable<&AnimatorGroup::isRuning>("isRuning")
        .Variable<&AnimatorGroup::callBack>("callBack")
        .Variable<&AnimatorGroup::itemStarCallBack>("itemStarCallBack")
        .Variable<&AnimatorGroup::itemEndCallBack>("itemEndCallBack");
    // Defaults match the last parameters in order, here 1, null and 0. A parameter appended to
    // `Move` would shift them all by one, so this list must change with its signature.
    Class<ItemMove, Behaviour>(module, "ItemMove")
        .Function<&ItemMove::Move>("Move", Defaults(1.0f, nullptr, 0));
}

const Bindings global("", BindGlobal);
const Bindings ui("UI", BindUI);

} // namespace
} // namespace Game
