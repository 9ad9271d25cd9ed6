#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game {

/// For a channel whose own start-up precedes the game: its message "OnSDKCallback" loads the entry scene.
class Channel_BaiduCallback final : public Behaviour {
public:
    static void Describe(TypeBuilder<Channel_BaiduCallback>& type);

    void OnSDKCallback();
};

} // namespace Game
