#pragma once

#include "game/core/Prelude.h"

#include <string>

namespace Game {

/// Reads text resources. Its first call picks the ITextLoader that DI_FILE names, for the rest of the run.
/// Main thread only.
class CTextLoader {
public:
    /// Relative to the current directory.
    static constexpr char DI_FILE[] = "DI/TextLoader.txt";
    static constexpr char DEFAULT[] = "Framework.Asset.TextLoader";

    /// Pair each call with one UnloadFile.
    static std::string LoadAllText(const std::string& filePath);
    static void UnloadFile(const std::string& filePath);
};

} // namespace Game
