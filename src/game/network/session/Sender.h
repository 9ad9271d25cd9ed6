#pragma once

#include "base/Delegate.h"
#include "game/core/Prelude.h"
#include "game/network/buffer/IBufferOperator.h"

namespace Game {

class LoopBuffer;
class Session;

/// Writes frames straight into its session's send ring. Main thread only.
class Sender {
public:
    /// Writes the header's bytes 4 to 9 in the sender's place, the receive id among them.
    using CustomDataProcessor = Delegate<void(IBufferWriteOperator&)>;

    virtual ~Sender() = default;

    /// The session attaches itself at registration, and detaches itself when it is destroyed.
    void Init(Session* session) { m_Session = session; }

    /// An empty processor restores the standard header.
    void ProcessCustomData(CustomDataProcessor processor) { m_CustomDataProcessor = std::move(processor); }

protected:
    /// Throws SessionDisconnectException unless the session is connected. Any other failure, such as a ring
    /// too full for the frame, disconnects the session before it reaches the caller.
    void WriteAndSend(std::int32_t id);

    /// Writes the body at the start of the writer's area and returns its length.
    virtual std::int32_t OnWriteBody(IBufferWriter& writer) = 0;

private:
    void WriteFrame(std::int32_t id, LoopBuffer& ring);

    Session* m_Session = nullptr;
    CustomDataProcessor m_CustomDataProcessor;
};

} // namespace Game
