#include "game/network/routing/ThriftCodec.h"

#include "game/network/session/CompressUtil.h"

#include <thrift/TBase.h>
#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/transport/TBufferTransports.h>

namespace Game {

using apache::thrift::protocol::TBinaryProtocol;
using apache::thrift::transport::TMemoryBuffer;

std::string EncodeThrift(const TBase& message) {
    const auto transport = std::make_shared<TMemoryBuffer>();
    TBinaryProtocol protocol(transport);
    message.write(&protocol);
    return transport->getBufferAsString();
}

void DecodeThrift(std::string_view bytes, TBase& message) {
    // The transport only observes the bytes; its constructor merely lacks the const.
    auto* data = reinterpret_cast<std::uint8_t*>(const_cast<char*>(bytes.data()));
    TBinaryProtocol protocol(std::make_shared<TMemoryBuffer>(data, static_cast<std::uint32_t>(bytes.size())));

    // Thrift allocates what a size announces before it reads. A limit of 0 would mean none.
    const std::size_t most = std::clamp<std::size_t>(bytes.size(), 1, kMostMessageBytes);
    protocol.setStringSizeLimit(static_cast<std::int32_t>(most));
    protocol.setContainerSizeLimit(
        static_cast<std::int32_t>(std::min(most, kMostMessageBytes / sizeof(std::string))));
    message.read(&protocol);
}

} // namespace Game
