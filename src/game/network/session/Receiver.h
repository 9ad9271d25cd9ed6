#pragma once

#include "game/network/buffer/IBufferOperator.h"

namespace Game {

/// Claims incoming frames on the network thread and delivers them on the main thread.
class Receiver {
public:
    virtual ~Receiver() = default;

    /// Delivers what has been claimed. Main thread.
    virtual void Update() = 0;

    /// Offers a frame, whose body is the reader's area. True when the receiver claims it.
    bool Receive(std::int32_t msgID, std::int32_t msgBodyLength, IBufferReader& reader, bool compressed) {
        return OnReceive(msgID, msgBodyLength, reader, compressed);
    }

protected:
    /// A receiver that declines reads nothing. An exception costs the connection.
    virtual bool OnReceive(std::int32_t msgID, std::int32_t msgBodyLength, IBufferReader& reader,
                           bool compressed) = 0;

    /// Copies the body out of the ring, inflated if need be.
    static std::string ReadBody(std::int32_t msgID, std::int32_t msgBodyLength, IBufferReader& reader,
                                bool compressed);
};

} // namespace Game
