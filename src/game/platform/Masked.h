#pragma once

#include <string>
#include <string_view>

namespace Game {

/// What the log shows of a text that may hold a token, an identity or whatever the player has copied: only
/// whether there was one.
inline std::string Masked(std::string_view text) {
    return text.empty() ? "" : "***";
}

} // namespace Game
