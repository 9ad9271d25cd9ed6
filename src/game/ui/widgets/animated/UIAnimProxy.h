#pragma once

#include "engine/animation/animator/Animator.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game {

/// Plays states on the animator of its object, first hiding the objects that the states must not show.
class UIAnimProxy : public Behaviour {
public:
    static void Describe(TypeBuilder<UIAnimProxy>& type);

    void Play(const std::string& stateName);
    void PlayByHash(int hash);
    /// Takes the animator of its object, as it does when it is created. Scripts call it once they have
    /// added one.
    void TakeAnimator() { _animator = Owner().GetComponent<Animator>(); }

    std::vector<Handle<SceneObject>> needCloseList;

private:
    void OnCreate() override { TakeAnimator(); }

    void CloseListed();

    Handle<Animator> _animator;
};

/// A toggle that sets the bool "isOn" of its object's animator to its state.
class AnimationToggle : public UI::Toggle {
public:
    void ChangeAnim(bool isOn);

protected:
    void OnStart() override;
};

} // namespace Game
