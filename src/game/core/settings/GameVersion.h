#pragma once

#include <cstdint>
#include <string>

namespace Game {

/// The packaged edition, which the root component reads at the start of the boot. Main thread only.
struct GameVersion {
    enum class Version : std::int32_t { Global, China };

    /// The name of a Version.
    static inline std::string CurrentVersion = "Global";
    /// Free text.
    static inline std::string SubVersion = "UNKNOWN";
};

} // namespace Game
