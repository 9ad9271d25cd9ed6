/*
 * Announces a state's entry and exit to the listeners of the game's notification centre, with the
 * state's name and, on entry, its parameters. A subclass that overrides Enter or Exit must call
 * these versions, or its change goes unannounced.
 */
#include "game/app/CGameState.h"

#include "base/text/Format.h"
#include "game/app/CGame.h"
#include "game/core/events/GP_Notis.h"

namespace Game {

void CGameState::Enter(const TuplePtr& enterParams, std::string_view) {
    Owner().notiCenter.Dispatch(GP_Notis::GAME_ENTER_STATE, Name(), enterParams);
}

void CGameState::Exit(std::string_view) {
    Owner().notiCenter.Dispatch(GP_Notis::GAME_EXIT_STATE, Name());
}

void CGameState::OnEvent(std::string_view eventName, const TuplePtr&) {
    throw StateError(Format("the game state {0} does not implement the event {1}", Name(), eventName));
}

CGame& CGameState::Owner() const {
    return m_machine.owner<CGame>();
}

} // namespace Game
