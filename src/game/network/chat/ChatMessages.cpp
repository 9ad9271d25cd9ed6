#include "game/network/chat/ChatMessages.h"

#include <ostream>

namespace corvid::msg::thrift {

// Never the token: this text may end up in a log.
std::ostream& operator<<(std::ostream& out, const CSChatLoginMsg& message) {
    out << "CSChatLoginMsg(";
    if (message.__isset.lang)
        out << "Lang: " << message.lang;
    return out << ')';
}

} // namespace corvid::msg::thrift
