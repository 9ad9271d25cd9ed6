#pragma once

#include "game/network/routing/ThriftMapping.h"

#include <string>
#include <string_view>

namespace Game {

/// A frame's body: the bare struct in the binary protocol, with no message envelope.
std::string EncodeThrift(const TBase& message);

/// Throws Thrift's own exceptions, also for a string or list that claims more than the bytes can hold.
void DecodeThrift(std::string_view bytes, TBase& message);

} // namespace Game
