#include "game/network/routing/ThriftReceiver.h"

#include "base/text/Format.h"
#include "game/network/routing/ThriftCodec.h"

namespace Game {

bool ThriftReceiver::OnReceive(std::int32_t msgID, std::int32_t msgBodyLength, IBufferReader& reader,
                               bool compressed) {
    if (!msgIDWhiteList.contains(msgID))
        return false;
    auto message = ThriftMapping::MsgFactory(msgID);
    if (!message)
        throw NullError(Format("no struct is registered for message {0}", msgID));
    DecodeThrift(ReadBody(msgID, msgBodyLength, reader, compressed), *message);
    Enqueue(std::move(message));
    return true;
}

} // namespace Game
