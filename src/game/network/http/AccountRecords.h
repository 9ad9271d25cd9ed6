#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Game {

// The account backend's answers. CreateFromJSON gives nothing for an empty text, leaves absent members at
// their defaults, ignores unknown ones, and throws for a text that is no JSON object.

struct QueryLoginServerRetInfo {
    static std::shared_ptr<QueryLoginServerRetInfo> CreateFromJSON(std::string_view text);

    std::optional<std::string> ip;
    std::optional<std::string> port;
};

struct RegisterSDKRetInfo {
    static std::shared_ptr<RegisterSDKRetInfo> CreateFromJSON(std::string_view text);

    bool success = false;
    std::optional<std::string> accountId;
    std::optional<std::string> sessionId;
    std::optional<std::string> accountName;
    std::int64_t _timestamp = 0;
};

} // namespace Game
