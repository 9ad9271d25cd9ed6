#pragma once

#include <algorithm>
#include <string_view>

namespace Game {

/// An error's text, taken apart. The traceback is empty unless the error came from a script.
struct ScriptError {
    explicit ScriptError(std::string_view text)
        : message(text.substr(0, text.find("\nstack traceback:"))),
          traceback(text.substr(std::min(message.size() + 1, text.size()))) {}

    std::string_view message;
    std::string_view traceback;
};

} // namespace Game
