#pragma once

#include "base/Event.h"
#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game {

/// Raises its events in the frames in which the input button of its name goes down or up.
class GamePadBtn : public Behaviour {
public:
    static void Describe(TypeBuilder<GamePadBtn>& type);

    bool enable = true;
    std::string BtnName;
    /// Kept for the screens' scripts; it changes nothing here.
    bool isBtn = false;

    Event<void(Handle<GamePadBtn>)> OnButtonDown, OnButtonUp;

private:
    void OnUpdate() override;
    void OnDestroy() override;
};

} // namespace Game
