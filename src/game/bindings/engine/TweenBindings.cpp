/*
 * Lets scripts start, shape and stop tweens and chain them into sequences. The functions that
 * create tweens come from Tweens but are registered on the script class Tween, next to the members
 * that act on a running one, so scripts deal with one name for both.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectTransform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "game/bindings/Bindings.h"

namespace Game {
namespace {

void Bind(Module& module) {
    using enum Ease;
    // The using enum declaration above lets the entries name the enumerators without a prefix.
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

    Enum<Tweens::RotateMode>(module, "RotateMode",
                             {{"Fast", Tweens::RotateMode::Fast},
                              {"FastBeyond360", Tweens::RotateMode::FastBeyond360},
                              {"WorldAxisAdd", Tweens::RotateMode::WorldAxisAdd},
                              {"LocalAxisAdd", Tweens::RotateMode::LocalAxisAdd}});

    // Rotate and Fade are wrapped in lambdas because each name covers several signatures, and a
    // bare function pointer would be ambiguous or would lose a default. Fade is chosen by its
    // first argument, a canvas group or a graphic, and Rotate by whether a mode follows the
    // duration. Kill passes false unless the script says otherwise.
    Class<Tween>(module, "Tween")
        .Function<&Tweens::Number>("Number")
        .Function<&Tweens::Move>("Move")
        .Function<&Tweens::LocalMove>("LocalMove")
        .Function<&Tweens::Scale>("Scale")
        .Function<&Tweens::ScaleX>("ScaleX")
        .Function<&Tweens::AnchoredMove>("AnchoredMove")
        .Function("Rotate", [](Transform& transform, Vector3 end,
                               float duration) { return Tweens::Rotate(transform, end, duration); })
        .Function("Rotate",
                  [](Transform& transform, Vector3 angles, float duration, Tweens::RotateMode mode) {
                      // Only this form passes a mode; the shorter one leaves the choice to Tweens.
                      return Tweens::Rotate(transform, angles, duration, mode);
                  })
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

    // Sequence is not registered as derived from Tween, so what only Tween offers, such as
    // SetEase, is reached through AsTween. Create may be called without an object, which passes an
    // empty handle.
    Class<Sequence>(module, "Sequence")
        .Function<&Sequence::Create>("Create", Defaults(Handle<Object>()))
        .Function<&Sequence::Append>("Append")
        .Function<&Sequence::AppendInterval>("AppendInterval")
        .Function<&Sequence::AppendCallback>("AppendCallback")
        .Function<&Sequence::OnComplete>("OnComplete")
        .Function<&Sequence::AsTween>("AsTween")
        .Function<&Sequence::Kill>("Kill", Defaults(false))
        .Variable<&Sequence::IsActive>("isActive")
        .Variable<&Sequence::Duration>("duration");
}

const Bindings bindings("Engine", Bind);

} // namespace
} // namespace Game
