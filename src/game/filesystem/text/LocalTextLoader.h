#pragma once

#include "base/io/Files.h"
#include "game/filesystem/FileHelper.h"
#include "game/filesystem/text/ITextLoader.h"

namespace Game {

/// Reads loose files, for runs from a development folder. One that cannot be read is an IoError.
class LocalTextLoader final : public ITextLoader {
public:
    std::string LoadAllText(const std::string& filePath) override {
        return FileHelper::DecodeText(ReadFile(filePath));
    }
    /// Nothing is held.
    void UnloadFile(const std::string&) override {}
};

} // namespace Game
