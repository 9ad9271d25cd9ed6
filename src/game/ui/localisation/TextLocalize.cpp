/*
 * Registers for the reset event at start and removes the same handler at destruction. An event
 * that finds the object inactive sets needRefresh; one that finds it active leaves an earlier mark
 * standing.
 */
#include "game/ui/localisation/TextLocalize.h"

#include "engine/scene/types/RegisterType.h"
#include "game/core/events/GameEventManager.h"

namespace Game {
namespace {

const RegisterType<TextLocalize, Behaviour> registered("TextLocalize");

constexpr char kResetLanguage[] = "C_UI_RESET_LANGUAGE";

} // namespace

void TextLocalize::Describe(TypeBuilder<TextLocalize>& type) {
    type.Field<&TextLocalize::languageID>("languageID").Field<&TextLocalize::needRefresh>("needRefresh");
}

void TextLocalize::OnStart() {
    GameEventManager::Instance()->RegisterEvent(kResetLanguage, {this, &TextLocalize::OnResetLanguage});
}

void TextLocalize::OnDestroy() {
    GameEventManager::Instance()->RemoveEvent(kResetLanguage, {this, &TextLocalize::OnResetLanguage});
}

} // namespace Game
