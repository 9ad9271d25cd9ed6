#pragma once

#include "game/network/routing/ThriftMapping.h"
#include "game/network/routing/TypedSender.h"

namespace Game {

/// Sends a Thrift struct under the id that ThriftMapping gives its type.
class ThriftSender : public TypedSender<const TBase&> {
public:
    void Send(const TBase& message) override;

protected:
    std::int32_t OnWriteBody(IBufferWriter& writer) override;

private:
    std::string m_Bytes;
};

} // namespace Game
