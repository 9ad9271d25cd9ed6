/*
 * Switches the game's language in a fixed order: the setting changes first, because listeners such
 * as LocalizationSprite read CurLanguage when the event reaches them.
 */
#include "game/ui/localisation/CurrentLanguage.h"

#include "game/core/events/GameEventManager.h"
#include "game/core/settings/GameSettingValues.h"
#include "game/ui/localisation/FontMgr.h"
#include "game/ui/localisation/LanguageFollower.h"

namespace Game {

void AdoptLanguage(const std::string& languageCode) {
    GameSettingValues::CurLanguage = languageCode;
    FontMgr::Instance()->LoadFont(languageCode);
    GameEventManager::Instance()->SendEvent(kLanguageChanged);
}

} // namespace Game
