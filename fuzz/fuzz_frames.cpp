// What a chat or game server sends: frames, cut anywhere by the socket, whose bodies may be deflated, and the
// chat's Thrift messages inside them. The first byte sets how many bytes each read delivers.
#include "FuzzEngine.h"
#include "game/network/chat/ChatMessages.h"
#include "game/network/chat/ChatSession.h"
#include "game/network/routing/ThriftCodec.h"
#include "game/network/session/FrameParser.h"

#include <algorithm>

namespace {

using namespace Game;

/// Claims every other frame and reads it as the scripts' chat line.
class ChatLineReceiver final : public Receiver {
public:
    void Update() override {}

private:
    bool OnReceive(std::int32_t msgID, std::int32_t msgBodyLength, IBufferReader& reader,
                   bool compressed) override {
        const std::string body = ReadBody(msgID, msgBodyLength, reader, compressed);
        SCChatSendContentMsg line;
        DecodeThrift(body, line);
        return true;
    }
};

/// Copies up to `most` bytes into the ring's free space, as a socket's read does.
std::size_t Deliver(LoopBuffer& ring, std::string_view bytes, std::size_t most) {
    const std::size_t count =
        std::min({bytes.size(), most, static_cast<std::size_t>(ring.UnwrittenLineCount())});
    std::copy_n(bytes.data(), count, ring.InnerBuffer().data() + ring.UnwrittenPosition());
    ring.IncreaseWritten(static_cast<std::int32_t>(count));
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const std::size_t chunk = data[0] % 64 + 1;
    std::string_view rest = Fuzzing::Text(data + 1, size - 1);

    const auto chat = std::make_shared<ChatThriftReceiver>();
    FrameParser parser({chat, std::make_shared<ChatLineReceiver>()},
                       std::make_shared<std::atomic<std::uint8_t>>(0));
    LoopBuffer ring(512);
    try {
        while (!rest.empty()) {
            const std::size_t delivered = Deliver(ring, rest, chunk);
            if (delivered == 0)
                break;
            rest.remove_prefix(delivered);
            parser.Parse(ring);
        }
    } catch (const std::exception&) {
        // The session drops the connection.
    }
    return 0;
}
