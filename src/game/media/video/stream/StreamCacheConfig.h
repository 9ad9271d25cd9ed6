#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Game {

/// The scripts' way to the video chunk cache's base folder and its clearing.
class StreamCacheConfig {
public:
    static std::string BasePath();
    static void SetBasePath(std::optional<std::string> path);
    static void ClearAll(std::int64_t maxSizeBytes);
};

} // namespace Game
