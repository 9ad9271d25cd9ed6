/*
 * Turns a socket's error code into the message of SocketErrorException, through a table of errno
 * values with the system's own text as fallback.
 */
#include "game/network/NetworkErrors.h"

namespace Game {
namespace {

constexpr std::pair<int, const char*> kErrorNames[] = {
    {ETIMEDOUT, "TimedOut"},
    {ECONNREFUSED, "ConnectionRefused"},
    {ECONNRESET, "ConnectionReset"},
    {ECONNABORTED, "ConnectionAborted"},
    {EPIPE, "Shutdown"},
    {ENOTCONN, "NotConnected"},
    {ENETDOWN, "NetworkDown"},
    {ENETUNREACH, "NetworkUnreachable"},
    {EHOSTUNREACH, "HostUnreachable"},
    {ECANCELED, "OperationAborted"},
};

std::string NameOf(std::error_code code) {
    for (const auto& [number, name] : kErrorNames) {
        // Only the number is compared, not the category, so the code must carry an errno value.
        if (code.value() == number)
            return name;
    }
    return code.message();
}

} // namespace

SocketErrorException::SocketErrorException(std::error_code code) : Error(NameOf(code)) {}

} // namespace Game
