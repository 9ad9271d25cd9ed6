#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace Engine {
struct EnumName;
}

namespace Engine {

enum class TweenKind { LocalMove, AnchoredMove, Scale, LocalRotate, Fade };
std::vector<EnumName> EnumNames(TweenKind);

/// A tween set up in a scene: its object goes from how it was when it first played to `endValue` over
/// `duration`, after `delay`. It plays at its start if `autoPlay` is set, and again on each Restart, each
/// time from the same start. Screens find such tweens by their `id`. A fade takes the object's CanvasGroup,
/// or else its graphic, and the x of `endValue`; a rotation takes Euler angles.
class TweenAnimation : public Behaviour {
public:
    static void Describe(TypeBuilder<TweenAnimation>& type);

    /// Those alive, in the order in which they were made.
    static std::vector<Handle<TweenAnimation>> WithId(std::string_view id);
    /// Restarts those of the id on the object and below it. The number restarted.
    static int RestartAll(const SceneObject& object, std::string_view id, bool withDelay = true);

    /// Back to the start, and playing again, after the delay if `withDelay`.
    void Restart(bool withDelay = true);
    void Kill();
    bool IsPlaying() const;
    /// Seconds of one play, without the delay.
    float Duration() const { return duration; }

    std::string id;
    TweenKind kind = TweenKind::LocalMove;
    Vector3 endValue;
    float duration = 1;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    bool autoPlay = true;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    /// The position, local scale, Euler angles or alpha (in x) that the tween changes, as it is now.
    Vector3 Present() const;
    void ToStart();
    Tween::Pointer MakeTween();

    std::optional<Vector3> m_start;
    Sequence::Pointer m_playing;
};

} // namespace Engine
