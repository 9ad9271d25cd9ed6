#pragma once

#include "game/core/Prelude.h"

#include <string>

namespace Game {

/// A source of text resources. Every LoadAllText is paired with one UnloadFile. Main thread only.
class ITextLoader {
public:
    virtual ~ITextLoader() = default;

    virtual std::string LoadAllText(const std::string& filePath) = 0;
    virtual void UnloadFile(const std::string& filePath) = 0;
};

} // namespace Game
