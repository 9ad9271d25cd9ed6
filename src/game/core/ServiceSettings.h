#pragma once

#include "game/core/Prelude.h"

#include <optional>
#include <string>
#include <string_view>

namespace Game {

/// The keys, secrets and service addresses of this edition: the package's "Config/services" resource, a JSON
/// object from name to text. docs/settings.md lists the names. Any thread.
///
/// Every read goes to the file, so keep a value that is needed often. A damaged file throws FormatError; a
/// missing one has no settings. No message ever quotes a value.
class ServiceSettings {
public:
    /// Throws StateError, naming the setting and the file, when it is absent.
    static std::string Get(std::string_view name);
    static std::string GetOr(std::string_view name, std::string_view fallback);
    static std::optional<std::string> Find(std::string_view name);

    /// Overrides the file for the rest of the run, which the engine's shutdown ends. For tests and tools.
    static void Set(std::string_view name, std::string value);
};

} // namespace Game
