#pragma once

#include <string>
#include <string_view>

namespace Game {

/// The most that one message may grow to in memory, by inflation or by decoding.
inline constexpr std::size_t kMostMessageBytes = 64 << 20;

namespace CompressUtil {

/// Inflates raw DEFLATE data. Throws FormatError when it is damaged, cut short or exceeds kMostMessageBytes.
std::string UncompressBuffer(std::int32_t msgID, std::string_view bytes);

} // namespace CompressUtil

} // namespace Game
