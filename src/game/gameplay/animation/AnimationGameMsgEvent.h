#pragma once

#include "engine/scene/Component.h"
#include "game/core/Prelude.h"

namespace Game {

/// Turns the clip event "GameEvent" into the game event that its argument names, in the next frame.
class AnimationGameMsgEvent final : public Component {
public:
    static void Describe(TypeBuilder<AnimationGameMsgEvent>& type);

    void GameEvent(const std::string& eventName) const;
};

} // namespace Game
