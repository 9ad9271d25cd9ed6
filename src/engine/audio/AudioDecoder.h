#pragma once

#include "engine/Prelude.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine {

struct StereoSamples {
    /// Left and right in turn.
    std::vector<std::int16_t> values;
    /// Pairs a second.
    int rate = 0;
};

/// Decodes a whole sound file. Throws FormatError for one that is damaged, empty, or longer than 256 MiB
/// decoded.
StereoSamples DecodeAudio(std::string_view file);

} // namespace Engine
