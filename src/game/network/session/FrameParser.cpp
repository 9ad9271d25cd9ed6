#include "game/network/session/FrameParser.h"

#include "base/text/Format.h"
#include "game/network/NetworkErrors.h"

namespace Game {

FrameParser::FrameParser(std::vector<std::shared_ptr<Receiver>> receivers,
                         std::shared_ptr<std::atomic<std::uint8_t>> lastMsgReceiveID)
    : m_ListReceiver(std::move(receivers)), m_LastMsgReceiveID(std::move(lastMsgReceiveID)) {}

void FrameParser::Parse(LoopBuffer& ring) {
    while (m_header || ReadHeader(ring)) {
        const std::int32_t frameLength = FrameHeader::kSize + m_header->bodyLength;
        if (ring.WrittenCount() < frameLength)
            return;
        Route(*m_header, ring);
        ring.IncreaseRead(frameLength);
        ring.ClearRead();
        m_header.reset();
    }
}

bool FrameParser::ReadHeader(LoopBuffer& ring) {
    if (ring.WrittenCount() < FrameHeader::kSize)
        return false;
    LoopBufferReadOperator reader;
    reader.SetBuffer(&ring, ring.WrittenPosition(), FrameHeader::kSize);
    const FrameHeader header = FrameHeader::Read(reader);

    if (header.bodyLength < 0)
        throw RangeError(Format("size {0} of message {1} is out of range", header.bodyLength, header.msgID));
    if (header.bodyLength > ring.Capacity() - FrameHeader::kSize)
        throw SessionException("Receive buffer is not big enough before receive. the buffer is full!");
    if (header.receiveID != 0)
        *m_LastMsgReceiveID = header.receiveID;
    m_header = header;
    return true;
}

void FrameParser::Route(const FrameHeader& header, LoopBuffer& ring) {
    LoopBufferReadOperator reader;
    reader.SetBuffer(&ring, ring.WrittenPosition() + FrameHeader::kSize, header.bodyLength);
    for (const auto& receiver : m_ListReceiver) {
        if (receiver->Receive(header.msgID, header.bodyLength, reader, header.compressed))
            return;
    }
}

} // namespace Game
