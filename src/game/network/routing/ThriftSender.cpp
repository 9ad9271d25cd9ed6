#include "game/network/routing/ThriftSender.h"

#include "game/network/routing/ThriftCodec.h"

namespace Game {

void ThriftSender::Send(const TBase& message) {
    m_Bytes = EncodeThrift(message);
    WriteAndSend(ThriftMapping::GetMsgID(message));
}

std::int32_t ThriftSender::OnWriteBody(IBufferWriter& writer) {
    writer.Write(m_Bytes);
    return static_cast<std::int32_t>(m_Bytes.size());
}

} // namespace Game
