/*
 * Hides the listed objects and then plays a state on the cached animator; a separate toggle passes
 * its value on to an animator as a bool.
 */
#include "game/ui/widgets/animated/UIAnimProxy.h"

#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {
const RegisterType<UIAnimProxy, Behaviour> registered("UIAnimProxy");
const RegisterType<AnimationToggle, UI::Toggle> registeredToggle("AnimationToggle");
} // namespace

void UIAnimProxy::Describe(TypeBuilder<UIAnimProxy>& type) {
    type.Field<&UIAnimProxy::needCloseList>("needCloseList");
}

void UIAnimProxy::CloseListed() {
    for (const Handle<SceneObject>& object : needCloseList) {
        // Entries left empty or whose object is gone are skipped.
        if (object)
            object->SetActive(false);
    }
}

void UIAnimProxy::Play(const std::string& stateName) {
    // Without an animator the listed objects stay visible too, since no state would take their
    // place.
    if (!_animator)
        return;
    CloseListed();
    _animator->Play(stateName, 0);
}

void UIAnimProxy::PlayByHash(int hash) {
    if (!_animator)
        return;
    CloseListed();
    _animator->CrossFade(hash, 0, 0);
}

void AnimationToggle::OnStart() {
    // The override replaces the base start-up, so it has to be called here.
    UI::Toggle::OnStart();
    if (Owner().GetComponent<Animator>())
        onValueChanged += Delegate<void(bool)>(Handle<AnimationToggle>(*this), &AnimationToggle::ChangeAnim);
}

void AnimationToggle::ChangeAnim(bool isOn) {
    // Looked up at each change, so an animator removed since the start is tolerated.
    if (const Handle<Animator> animator = Owner().GetComponent<Animator>())
        animator->SetBool("isOn", isOn);
}

} // namespace Game
