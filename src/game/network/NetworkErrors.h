#pragma once

#include "base/Error.h"
#include "game/core/Prelude.h"

#include <system_error>

namespace Game {

/// A ring, or an operator's area, has too few bytes or too little room.
class BufferOutOfRangeException : public Error {
public:
    explicit BufferOutOfRangeException(const std::string& message = "the buffer's range is exceeded")
        : Error(message) {}
};

class NoBufferException : public Error {
public:
    NoBufferException() : Error("the operator is bound to no buffer") {}
};

class AlreadyConnectException : public Error {
public:
    AlreadyConnectException() : Error("the session is already connecting or connected") {}
};

class AlreadyDisconnectException : public Error {
public:
    AlreadyDisconnectException() : Error("the session is already disconnected") {}
};

class SessionDisconnectException : public Error {
public:
    SessionDisconnectException() : Error("the session is not connected") {}
};

class InvalidBodyException : public Error {
public:
    InvalidBodyException() : Error("the message's body has a negative length") {}
};

class RepetitiveRegisterException : public Error {
public:
    RepetitiveRegisterException() : Error("the session already has a sender or receiver of this type") {}
};

class InexistenceException : public Error {
public:
    InexistenceException() : Error("the session has no sender or receiver of this type") {}
};

/// A frame does not fit into the receive ring.
class SessionException : public Error {
public:
    using Error::Error;
};

class SocketErrorException : public Error {
public:
    using Error::Error;

    /// The message is the code's name, such as "ConnectionRefused" or "TimedOut".
    explicit SocketErrorException(std::error_code code);
};

} // namespace Game
