#pragma once

#include "game/network/buffer/IBufferOperator.h"

namespace Game {

/// What precedes every message's body, in either direction: 14 big-endian bytes.
///
///     0  id (4)    4  reserved    5  compress flag    6  reserved    7  receive id
///     8  reserved (2)    10  body length (4)
struct FrameHeader {
    static constexpr std::int32_t kSize = 14;
    static constexpr std::int32_t kCustomDataOffset = 4;
    static constexpr std::int32_t kCompressFlagOffset = 5;
    static constexpr std::int32_t kReceiveIdOffset = 7;
    static constexpr std::int32_t kBodyLengthOffset = 10;

    /// The reader's area starts with the frame.
    static FrameHeader Read(IBufferReader& reader);

    std::int32_t msgID = 0;
    /// The body is raw DEFLATE data.
    bool compressed = false;
    /// Set by the server, and echoed in every frame that the client sends. 0 keeps the previous one.
    std::uint8_t receiveID = 0;
    /// As the peer sent it, so possibly negative or huge.
    std::int32_t bodyLength = 0;
};

} // namespace Game
