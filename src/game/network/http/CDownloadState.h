#pragma once

#include <optional>
#include <string>

namespace Game {

/// How a text download has turned out.
struct CDownloadState {
    /// The error's message.
    std::optional<std::string> Ex;
    bool Cancel = false;
    bool Done = false;
    std::optional<std::string> Result;
};

} // namespace Game
