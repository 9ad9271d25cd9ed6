#pragma once

#include "game/network/session/Sender.h"

namespace Game {

/// A sender whose messages are a few values each.
template <class... Values>
class TypedSender : public Sender {
public:
    /// The message is in the send ring when this returns. Throws as WriteAndSend does.
    virtual void Send(Values... values) = 0;
};

} // namespace Game
