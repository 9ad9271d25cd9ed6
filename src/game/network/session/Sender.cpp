/*
 * Builds a frame in place in the connection's send ring and then starts sending it. WriteAndSend
 * checks the session and holds its connection while WriteFrame fills in the header and the body.
 * The ring counts the bytes as written only in the last step, so a frame that fails halfway is not
 * sent.
 */
#include "game/network/session/Sender.h"

#include "base/Log.h"
#include "game/network/NetworkErrors.h"
#include "game/network/session/FrameHeader.h"
#include "game/network/session/Session.h"
#include "game/network/session/SocketInfo.h"

namespace Game {

void Sender::WriteAndSend(std::int32_t id) {
    if (!m_Session || !m_Session->IsConnected())
        throw SessionDisconnectException();
    const auto connection = m_Session->GetSocketInfo();
    try {
        WriteFrame(id, connection->SendBuffer());
        connection->StartSending();
    } catch (const std::exception& error) {
        // A custom data processor may have replaced the connection.
        if (m_Session->GetSocketInfo() == connection)
            m_Session->Disconnect();
        Log::Exception(error);
        throw;
    }
}

void Sender::WriteFrame(std::int32_t id, LoopBuffer& ring) {
    const std::int32_t start = ring.UnwrittenPosition();
    const std::int32_t room = ring.UnwrittenCount();
    LoopBufferWriteOperator writer = ring.CreateBufferWriteOperator();

    writer.SetArea(start, room);
    // The body's length is unknown until OnWriteBody returns, so the header is blanked now and its
    // length filled in last.
    writer.WriteBlank(FrameHeader::kSize);
    writer.Write(id);
    if (m_CustomDataProcessor) {
        writer.SetArea(start + FrameHeader::kCustomDataOffset,
                       FrameHeader::kBodyLengthOffset - FrameHeader::kCustomDataOffset);
        m_CustomDataProcessor(writer);
        // A nested send would have committed its own frame at start, and this one would go on
        // writing into bytes already handed over.
        if (ring.UnwrittenPosition() != start)
            throw StateError("a custom data processor must not send");
    } else {
        writer.Seek(FrameHeader::kReceiveIdOffset);
        writer.Write(m_Session->GetLastMsgReceiveID());
    }

    writer.SetArea(start + FrameHeader::kSize, room - FrameHeader::kSize);
    const std::int32_t bodyLength = OnWriteBody(writer);
    if (bodyLength < 0)
        throw InvalidBodyException();

    writer.SetArea(start + FrameHeader::kBodyLengthOffset, sizeof bodyLength);
    writer.Write(bodyLength);
    // Commits header and body in one step: a body of 20 bytes advances the ring by kSize + 20.
    ring.IncreaseWritten(FrameHeader::kSize + bodyLength);
}

} // namespace Game
