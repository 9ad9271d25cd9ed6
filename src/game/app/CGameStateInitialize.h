#pragma once

#include "engine/scene/routines/Routine.h"
#include "game/app/CGameState.h"

#include <vector>

namespace Game {

class IAssetRequest;

/// Loads what every screen needs (the shaders, their variants and the common effects) for good, with its
/// progress on the update screen, and then changes to GAME. Leaving it destroys the update screen.
class CGameStateInitialize final : public CGameState {
public:
    using CGameState::CGameState;

    std::string_view Name() const override { return E_Game_State::INITIALIZE; }
    void Enter(const TuplePtr& enterParams, std::string_view preStateName) override;
    void Exit(std::string_view nextStateName) override;

private:
    using Requests = std::vector<std::shared_ptr<IAssetRequest>>;

    Routine DoLoad();
    Routine LoadAll();
    Routine LoadShaderBundle();
    Routine LoadShaderVariants();
    Routine LoadCommonEffects();
    /// Reports once a frame until all are done; an absent request counts as done.
    Routine CheckRequests(Requests requests);

    /// A stage fills the progress bar from `base` to `destination`, under the text of that id.
    void BeginStage(float base, float destination, std::int32_t textId);
    void Report(float fractionOfStage) const;

    RoutineHandle m_loadingCoroutine;
    float _requestProgressBase = 0;
    float _requestProgressDest = 0;
    std::string _requestLable;
};

} // namespace Game
