#pragma once

#include <string>

namespace Tether {

/// A message body. Scripts get it, and give it, as a string of exactly these bytes.
struct LuaByteBuffer {
    std::string bytes;

    bool operator==(const LuaByteBuffer&) const = default;
};

} // namespace Tether
