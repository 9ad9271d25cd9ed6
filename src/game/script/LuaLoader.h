#pragma once

#include "runtime/tether/LuaFileUtils.h"

namespace Game {

/// Reads scripts from the script bundles, and never from loose files. Like every reader, it becomes the
/// current one when it is made.
class LuaLoader final : public Tether::LuaFileUtils {
public:
    std::optional<std::string> ReadFile(std::string_view name) override;
    std::optional<std::string> LoadFileNative(std::string_view name) { return ReadFile(name); }
};

} // namespace Game
