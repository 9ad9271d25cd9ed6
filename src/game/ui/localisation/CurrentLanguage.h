#pragma once

#include <string>

namespace Game {

/// For a language whose pools are loaded: makes it the current one of the settings, switches the fonts and
/// tells the screens. Main thread only.
void AdoptLanguage(const std::string& languageCode);

} // namespace Game
