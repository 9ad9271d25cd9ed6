#pragma once

#include "game/filesystem/text/ITextLoader.h"

namespace Game {

/// Reads text assets out of the bundles. One that cannot be loaded gives "".
class TextLoader final : public ITextLoader {
public:
    std::string LoadAllText(const std::string& filePath) override;
    void UnloadFile(const std::string& filePath) override;
};

} // namespace Game
