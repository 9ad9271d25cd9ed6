#include "game/network/routing/CorvidReceiver.h"

#include "game/network/routing/ThriftCodec.h"

namespace Game {

bool CorvidReceiver::OnReceive(std::int32_t msgID, std::int32_t msgBodyLength, IBufferReader& reader,
                               bool compressed) {
    std::string body = ReadBody(msgID, msgBodyLength, reader, compressed);
    auto message = ThriftMapping::MsgFactory(msgID);
    if (message)
        DecodeThrift(body, *message);
    Enqueue(msgID, {std::move(body)}, std::move(message));
    return true;
}

} // namespace Game
