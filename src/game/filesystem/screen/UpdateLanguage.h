#pragma once

#include "engine/scene/Handle.h"
#include "game/core/Prelude.h"

#include <map>

namespace Engine {
class SceneObject;
namespace UI {
class Font;
}
} // namespace Engine

/// The language of the screens that are shown before the game's own texts have been downloaded.
namespace Game::UpdateLanguage {

using Texts = std::map<std::string, std::string, std::less<>>;

/// The texts in the player's language, from the data folder's replacement document if that serves, else from
/// the packaged one. Empty when neither does.
Texts ParseLanguage(std::string& languageCode);

/// "missing text" for an unknown key.
std::string GetText(const Texts& texts, std::string_view key);

/// Such as "FR" or "CHS"; "" for English. The first call stores the system's language in "config.json", and
/// later ones read it from there.
std::string GetLanguageCode();

/// The element of the language document, such as "fr_fr".
std::string GetTagByLanguage(std::string& languageCode);

/// Empty for the languages that the scenes' own fonts can write.
Handle<UI::Font> GetFontAssetByLanguage(std::string_view languageCode);

/// Gives every text below the object, active or not, the language's font if it has one.
void ApplyFont(SceneObject& root, std::string_view languageCode);

} // namespace Game::UpdateLanguage
