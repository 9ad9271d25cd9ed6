#pragma once

#include "game/network/routing/TypedReceiver.h"
#include "runtime/tether/LuaByteBuffer.h"

namespace Game {

using Tether::LuaByteBuffer;

/// Passes the id and the inflated body on to the scripts, which decode it themselves. It claims every frame,
/// so a session registers it last.
class LuaThriftReceiver : public TypedReceiver<std::int32_t, LuaByteBuffer> {
protected:
    bool OnReceive(std::int32_t msgID, std::int32_t msgBodyLength, IBufferReader& reader,
                   bool compressed) override {
        Enqueue(msgID, {ReadBody(msgID, msgBodyLength, reader, compressed)});
        return true;
    }
};

} // namespace Game
