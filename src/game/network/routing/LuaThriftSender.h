#pragma once

#include "game/network/routing/TypedSender.h"

namespace Game {

/// Sends a body that a script has encoded. The bytes need only last for the call.
class LuaThriftSender : public TypedSender<std::int32_t, std::int32_t, const void*> {
public:
    void Send(std::int32_t id, std::int32_t bodyLength, const void* bodySource) override;
    void Send(std::int32_t id, std::string_view body);

protected:
    std::int32_t OnWriteBody(IBufferWriter& writer) override;

private:
    std::int32_t m_BodyLength = 0;
    const void* m_BodySource = nullptr;
};

} // namespace Game
