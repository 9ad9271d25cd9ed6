#pragma once

#include <cstdint>

namespace Tether {

/// The script objects for 64-bit integers, which a Lua number cannot hold.
template <class Integer>
struct LongInteger {
    Integer value = 0;
};

using Int64 = LongInteger<std::int64_t>;
using UInt64 = LongInteger<std::uint64_t>;

} // namespace Tether
