#pragma once

#include "game/core/Prelude.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Game {

/// One entry of a manifest.
struct FileVersion {
    /// Reads "name|md5|size" or "name|md5|size|pack". Throws FormatError.
    static FileVersion Parse(const std::string& line);
    /// The manifest's line, always with four fields.
    std::string ToString() const;

    /// What follows the name's last point, if that is at least two characters.
    std::optional<std::string_view> extension() const;
    /// Whether the file belongs to a content pack and not to the application itself.
    bool isInDLC() const { return !belongDLC.empty() && belongDLC != "__APP" && belongDLC != "__FIRST"; }

    bool operator==(const FileVersion&) const = default;

    std::string name;
    /// Upper-case digits, compared exactly.
    std::string md5;
    std::int64_t size = 0;
    std::string belongDLC = {};
};

} // namespace Game
