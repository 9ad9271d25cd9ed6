/*
 * Plays a tween described by scene data on the component's own object. Restart is the centre: it
 * stops the current play, puts the object back to its start and builds a new sequence of delay and
 * tween. Present, ToStart and MakeTween each switch on the kind and must agree on what it changes.
 * Live components are listed from OnCreate to OnDestroy, so that they can be found by id.
 */
#include "engine/tween/TweenAnimation.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/types/RegisterType.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace Engine {
namespace {

const RegisterType<TweenAnimation, Behaviour> registered("TweenAnimation");

std::vector<TweenAnimation*>& Alive() {
    static std::vector<TweenAnimation*> alive;
    return alive;
}

float AlphaOf(const SceneObject& object) {
    // Looks for the group first, as SetAlpha does, so that a fade reads and writes the same
    // component.
    if (const auto group = object.GetComponent<UI::CanvasGroup>())
        return group->alpha;
    const auto graphic = object.GetComponent<UI::Graphic>();
    return graphic ? graphic->GetColor().a : 1;
}

void SetAlpha(const SceneObject& object, float alpha) {
    if (const auto group = object.GetComponent<UI::CanvasGroup>())
        group->alpha = alpha;
    else if (const auto graphic = object.GetComponent<UI::Graphic>())
        graphic->SetColor(graphic->GetColor().WithAlpha(alpha));
}

} // namespace

std::vector<EnumName> EnumNames(TweenKind) {
    using enum TweenKind;
    return {{"LocalMove", LocalMove},
            {"AnchoredMove", AnchoredMove},
            {"Scale", Scale},
            {"LocalRotate", LocalRotate},
            {"Fade", Fade}};
}

void TweenAnimation::Describe(TypeBuilder<TweenAnimation>& type) {
    // These strings are the names that loading and access by name use, so they are separate from
    // the members' own names.
    type.Field<&TweenAnimation::id>("id")
        .Field<&TweenAnimation::kind>("kind")
        .Field<&TweenAnimation::endValue>("endValue")
        .Field<&TweenAnimation::duration>("duration")
        .Field<&TweenAnimation::delay>("delay")
        .Field<&TweenAnimation::ease>("ease")
        .Field<&TweenAnimation::autoPlay>("autoPlay");
}

std::vector<Handle<TweenAnimation>> TweenAnimation::WithId(std::string_view id) {
    std::vector<Handle<TweenAnimation>> found;
    for (TweenAnimation* animation : Alive()) {
        if (animation->id == id)
            found.emplace_back(*animation);
    }
    return found;
}

int TweenAnimation::RestartAll(const SceneObject& object, std::string_view id, bool withDelay) {
    int count = 0;
    for (const Handle<TweenAnimation>& animation : WithId(id)) {
        // Climbs from the animation's owner towards the root, so an animation counts if its owner
        // is the object or lies at any depth below it.
        for (const SceneObject* at = &animation->Owner(); at; at = at->Parent()) {
            if (at == &object) {
                animation->Restart(withDelay);
                ++count;
                break;
            }
        }
    }
    return count;
}

void TweenAnimation::OnCreate() {
    Alive().push_back(this);
}

Vector3 TweenAnimation::Present() const {
    switch (kind) {
    case TweenKind::LocalMove:
        return GetTransform().LocalPosition();
    case TweenKind::AnchoredMove:
        return Vector3(UI::RectTransform::Of(Owner()).AnchoredPosition());
    case TweenKind::Scale:
        return GetTransform().LocalScale();
    case TweenKind::LocalRotate:
        return GetTransform().LocalEulerAngles();
    case TweenKind::Fade:
        return {AlphaOf(Owner()), 0, 0};
    }
    return {};
}

void TweenAnimation::OnStart() {
    if (autoPlay)
        Restart();
}

void TweenAnimation::OnDestroy() {
    // Stops the sequence with the component, because the sequence's target is the owner, which may
    // outlive it.
    Kill();
    std::erase(Alive(), this);
}

void TweenAnimation::ToStart() {
    // Recorded only once. An object that went from 0 to 100 returns to 0 on each later play, even
    // if it was stopped at 60.
    if (!m_start)
        m_start = Present();
    const Vector3 start = *m_start;
    switch (kind) {
    case TweenKind::LocalMove:
        return GetTransform().SetLocalPosition(start);
    case TweenKind::AnchoredMove:
        return UI::RectTransform::Of(Owner()).SetAnchoredPosition(start.XY());
    case TweenKind::Scale:
        return GetTransform().SetLocalScale(start);
    case TweenKind::LocalRotate:
        return GetTransform().SetLocalEulerAngles(start);
    case TweenKind::Fade:
        return SetAlpha(Owner(), start.x);
    }
}

// Restart uses the result directly, so each kind needs a case here.
Tween::Pointer TweenAnimation::MakeTween() {
    Transform& transform = GetTransform();
    switch (kind) {
    case TweenKind::LocalMove:
        return Tweens::LocalMove(transform, endValue, duration);
    case TweenKind::AnchoredMove:
        return Tweens::AnchoredMove(UI::RectTransform::Of(Owner()), endValue.XY(), duration);
    case TweenKind::Scale:
        return Tweens::Scale(transform, endValue, duration);
    case TweenKind::LocalRotate:
        return Tweens::LocalRotate(transform, endValue, duration);
    case TweenKind::Fade: {
        const Handle<SceneObject> object(Owner());
        // Starts from the recorded alpha, not the current one. From 1 to 0.2, the halfway share
        // gives 0.6.
        const float from = m_start ? m_start->x : 1, end = endValue.x;
        return Tween::Start(object, duration,
                            [object, from, end](float t) { SetAlpha(*object, from + (end - from) * t); });
    }
    }
    return {};
}

void TweenAnimation::Restart(bool withDelay) {
    Kill();
    // Must come before MakeTween, since most of the tweens take their starting value when they are
    // made. It also means that the object waits out the delay at its start.
    ToStart();
    m_playing = Sequence::Create(Owner());
    if (withDelay && delay > 0)
        m_playing->AppendInterval(delay);
    // The ease belongs to the inner tween alone, so the delay keeps its full length.
    m_playing->Append(MakeTween()->SetEase(ease));
}

void TweenAnimation::Kill() {
    // Does not complete the sequence, so the object stays where it was stopped.
    if (const Sequence::Pointer playing = std::exchange(m_playing, nullptr))
        playing->Kill();
}

// True during the delay as well, since that is part of the sequence.
bool TweenAnimation::IsPlaying() const {
    return m_playing && m_playing->IsActive();
}

} // namespace Engine
