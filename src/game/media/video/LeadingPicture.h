#pragma once

#include <cstdint>
#include <span>

namespace Game {

/// Whether a coded picture of a bare stream (start codes before each unit), coming straight after a key
/// frame in the file, is shown before that key frame, as the leading pictures of an open GOP are: in H.264
/// and MPEG-4 Part 2 a B-picture, in HEVC a RASL or RADL picture. False for other codecs, whose key frames
/// count as shown where they stand, and for data it cannot read.
bool IsLeadingPicture(int codecId, std::span<const std::uint8_t> data);

} // namespace Game
