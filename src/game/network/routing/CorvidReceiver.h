#pragma once

#include "game/network/routing/ThriftMapping.h"
#include "game/network/routing/TypedReceiver.h"
#include "runtime/tether/LuaByteBuffer.h"

namespace Game {

/// Claims every frame and delivers it both ways: the id, the inflated body, and the decoded struct if
/// ThriftMapping knows the id.
class CorvidReceiver : public TypedReceiver<std::int32_t, Tether::LuaByteBuffer, std::shared_ptr<TBase>> {
protected:
    bool OnReceive(std::int32_t msgID, std::int32_t msgBodyLength, IBufferReader& reader,
                   bool compressed) override;
};

} // namespace Game
