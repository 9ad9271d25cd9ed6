/*
 * Copies a frame's body out of the reader and, only when the frame is marked compressed, inflates
 * it through CompressUtil.
 */
#include "game/network/session/Receiver.h"

#include "game/network/session/CompressUtil.h"

namespace Game {

std::string Receiver::ReadBody(std::int32_t msgID, std::int32_t msgBodyLength, IBufferReader& reader,
                               bool compressed) {
    std::string body = reader.ReadBytes(msgBodyLength);
    if (compressed)
        return CompressUtil::UncompressBuffer(msgID, body);
    return body;
}

} // namespace Game
