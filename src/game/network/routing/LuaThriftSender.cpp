#include "game/network/routing/LuaThriftSender.h"

#include <limits>

namespace Game {

void LuaThriftSender::Send(std::int32_t id, std::int32_t bodyLength, const void* bodySource) {
    m_BodyLength = bodyLength;
    m_BodySource = bodySource;
    WriteAndSend(id);
}

void LuaThriftSender::Send(std::int32_t id, std::string_view body) {
    // A length that has to be clamped is far beyond any ring, and is refused as such.
    const auto length = std::min<std::size_t>(body.size(), std::numeric_limits<std::int32_t>::max());
    Send(id, static_cast<std::int32_t>(length), body.data());
}

std::int32_t LuaThriftSender::OnWriteBody(IBufferWriter& writer) {
    if (m_BodyLength > 0)
        writer.Write(m_BodySource, m_BodyLength);
    return m_BodyLength;
}

} // namespace Game
