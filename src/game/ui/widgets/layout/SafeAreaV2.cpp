/*
 * Turns the screen's safe area into offsets of the owner's rectangle inside its parent.
 * UpdateSafeArea does the work; it runs at creation, on enabling, and at the end of a frame in
 * which the late update saw the rectangle's size change. The offsets found at creation are kept so
 * that they can be put back while EnableSafeArea is off.
 */
#include "game/ui/widgets/layout/SafeAreaV2.h"

#include "engine/canvas/Canvas.h"
#include "engine/host/Screen.h"
#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {

const RegisterType<SafeAreaV2, Behaviour> registered("SafeAreaV2");

bool Same(Vector2 a, Vector2 b) {
    return (a - b).SqrMagnitude() < 1e-10f;
}

} // namespace

void SafeAreaV2::Describe(TypeBuilder<SafeAreaV2>& type) {
    type.Field<&SafeAreaV2::_ignoreTop>("_ignoreTop")
        .Field<&SafeAreaV2::_ignoreBottom>("_ignoreBottom")
        .Field<&SafeAreaV2::_ignoreLeft>("_ignoreLeft")
        .Field<&SafeAreaV2::_ignoreRight>("_ignoreRight");
}

Rect SafeAreaV2::GetSafeArea() {
    return Screen::SafeArea();
}

void SafeAreaV2::OnCreate() {
    _rectTransform = UI::RectTransform::Of(Owner());
    // The original offsets must be read before the first UpdateSafeArea, which overwrites them.
    _OriginMin = _rectTransform->OffsetMin();
    _OriginMax = _rectTransform->OffsetMax();
    m_size = _rectTransform->GetRect().Size();
    UpdateSafeArea(false);
}

void SafeAreaV2::OnLateUpdate() {
    if (!_rectTransform || _rectTransform->GetRect().Size() == m_size)
        return;
    m_size = _rectTransform->GetRect().Size();
    StartRoutine(UpdateAtEndOfFrame(*this));
}

// Takes a handle and tests it after the wait, since the component may be destroyed before the
// frame ends.
Routine SafeAreaV2::UpdateAtEndOfFrame(Handle<SafeAreaV2> self) {
    co_await EndOfFrame();
    if (self)
        self->UpdateSafeArea(false);
}

void SafeAreaV2::UpdateSafeArea(bool force) {
    if (!_rectTransform || !Owner().IsActiveInHierarchy())
        return;
    if (!EnableSafeArea) {
        _rectTransform->SetOffsetMin(_OriginMin);
        _rectTransform->SetOffsetMax(_OriginMax);
        return;
    }
    const Handle<UI::Canvas> canvas = Owner().GetComponentInParent<UI::Canvas>();
    const Handle<Transform> parentTransform = _rectTransform->Parent();
    UI::RectTransform* parent = parentTransform ? UI::RectTransform::On(parentTransform->Owner()) : nullptr;
    if (!canvas || !parent)
        return;
    const Rect area = GetSafeArea();
    const std::optional<Vector2> lowerLeft = canvas->ScreenToLocal(*parent, area.Min());
    const std::optional<Vector2> upperRight = canvas->ScreenToLocal(*parent, area.Max());
    if (!lowerLeft || !upperRight)
        return;
    // Each offset is the distance from the parent's own corner: with a parent spanning -500 to 500
    // and a safe area from -450 to 460, min.x is 50 and max.x is -40.
    Vector2 min = *lowerLeft - parent->GetRect().Min();
    Vector2 max = *upperRight - parent->GetRect().Max();
    if (!force && Same(min, _lastMin) && Same(max, _lastMax))
        return;
    // Stored before the ignored edges are replaced, so that the next comparison is between plain
    // safe-area values.
    _lastMin = min;
    _lastMax = max;
    if (_ignoreLeft)
        min.x = _rectTransform->OffsetMin().x;
    if (_ignoreBottom)
        min.y = _rectTransform->OffsetMin().y;
    if (_ignoreRight)
        max.x = _rectTransform->OffsetMax().x;
    if (_ignoreTop)
        max.y = _rectTransform->OffsetMax().y;
    _rectTransform->SetOffsetMin(min);
    _rectTransform->SetOffsetMax(max);
}

} // namespace Game
