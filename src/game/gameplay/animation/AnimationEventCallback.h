#pragma once

#include "base/Delegate.h"
#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game {

/// Hands the clip events "GameEventString", "GameEventInt" and "GameEventFloat" to scripts' callbacks.
class AnimationEventCallback final : public Behaviour {
public:
    static void Describe(TypeBuilder<AnimationEventCallback>& type);

    void GameEventString(const std::string& param) const;
    void GameEventInt(int param) const;
    void GameEventFloat(float param) const;

    Delegate<void(std::string)> onEventString;
    Delegate<void(int)> onEventInt;
    Delegate<void(float)> onEventFloat;
};

} // namespace Game
