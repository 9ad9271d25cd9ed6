/*
 * Polls the named input button each update and turns its changes into events that carry this
 * component. While enable is false or the name is empty, nothing is polled, and a change in that
 * time is not raised later.
 */
#include "game/ui/controls/GamePadBtn.h"

#include "engine/input/Input.h"
#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {
const RegisterType<GamePadBtn, Behaviour> registered("GamePadBtn");
}

void GamePadBtn::Describe(TypeBuilder<GamePadBtn>& type) {
    type.Field<&GamePadBtn::enable>("enable")
        .Field<&GamePadBtn::BtnName>("BtnName")
        .Field<&GamePadBtn::isBtn>("isBtn");
}

void GamePadBtn::OnUpdate() {
    if (!enable || BtnName.empty())
        return;
    if (Input::ButtonWentDown(BtnName))
        OnButtonDown(Handle<GamePadBtn>(*this));
    else if (Input::ButtonWentUp(BtnName))
        OnButtonUp(Handle<GamePadBtn>(*this));
}

void GamePadBtn::OnDestroy() {
    OnButtonDown.Clear();
    OnButtonUp.Clear();
}

} // namespace Game
