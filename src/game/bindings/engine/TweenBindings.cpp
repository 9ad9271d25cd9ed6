#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphic.h"
#include "engine/tween/Tweens.h"
#include "game/bindings/Bindings.h"

namespace Game {
namespace {

void Bind(Module& module) {
    using enum Ease;
    Enum<Ease>(module, "Ease",
               {{"Linear", Linear},
                {"InSine", InSine},
                {"OutSine", OutSine},
                {"InOutSine", InOutSine},
                {"InQuad", InQuad},
                {"OutQuad", OutQuad},
                {"InOutQuad", InOutQuad},
                {"InCubic", InCubic},
                {"OutCubic", OutCubic},
                {"InOutCubic", InOutCubic},
                {"InBack", InBack},
                {"OutBack", OutBack},
                {"InOutBack", InOutBack}});

    Class<Tween>(module, "Tween")
        .Function<&Tweens::Number>("Number")
        .Function<&Tweens::Move>("Move")
        .Function<&Tweens::LocalMove>("LocalMove")
        .Function<&Tweens::Scale>("Scale")
        .Function<&Tweens::ScaleX>("ScaleX")
        .Function<&Tweens::Rotate>("Rotate")
        .Function<&Tweens::LocalRotate>("LocalRotate")
        .Function("Fade", [](UI::CanvasGroup& group, float end,
                             float duration) { return Tweens::Fade(group, end, duration); })
        .Function("Fade", [](UI::Graphic& graphic, float end,
                             float duration) { return Tweens::Fade(graphic, end, duration); })
        .Function<&Tween::KillAllOf>("KillAllOf")
        .Function<&Tween::SetEase>("SetEase")
        .Function<&Tween::SetCurve>("SetCurve")
        .Function<&Tween::OnComplete>("OnComplete")
        .Function<&Tween::Kill>("Kill", Defaults(false))
        .Variable<&Tween::IsActive>("isActive");
}

const Bindings bindings("Engine", Bind);

} // namespace
} // namespace Game
