#pragma once

#include "game/app/E_Game_State.h"
#include "game/core/states/State.h"

namespace Game {

class CGame;

/// A state of CGame's machine, which announces its entry and exit on the game's notification centre.
class CGameState : public State {
public:
    using State::State;

    void Dispose() override {}
    void Enter(const TuplePtr& enterParams, std::string_view preStateName) override;
    void Exit(std::string_view nextStateName) override;

    void Update(float) override {}
    void FixedTick(float) override {}
    void LateUpdate(float) override {}
    /// Throws StateError: game states take no events.
    void OnEvent(std::string_view eventName, const TuplePtr& params) override;

protected:
    CGame& Owner() const;
};

} // namespace Game
