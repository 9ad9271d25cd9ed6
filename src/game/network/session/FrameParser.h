#pragma once

#include "game/network/buffer/LoopBuffer.h"
#include "game/network/session/FrameHeader.h"
#include "game/network/session/Receiver.h"

#include <memory>
#include <optional>

namespace Game {

/// Cuts one connection's incoming bytes into frames and offers each to the receivers, in their order, until
/// one claims it. A frame that nobody claims is dropped.
class FrameParser {
public:
    /// The receive id is the session's, which keeps it from one connection to the next.
    FrameParser(std::vector<std::shared_ptr<Receiver>> receivers,
                std::shared_ptr<std::atomic<std::uint8_t>> lastMsgReceiveID);

    /// Routes and releases every whole frame in the ring. Throws for a length that the ring could never hold,
    /// and whatever a receiver throws.
    void Parse(LoopBuffer& ring);

private:
    bool ReadHeader(LoopBuffer& ring);
    void Route(const FrameHeader& header, LoopBuffer& ring);

    std::vector<std::shared_ptr<Receiver>> m_ListReceiver;
    std::shared_ptr<std::atomic<std::uint8_t>> m_LastMsgReceiveID;
    /// Of the frame whose body is still arriving.
    std::optional<FrameHeader> m_header;
};

} // namespace Game
