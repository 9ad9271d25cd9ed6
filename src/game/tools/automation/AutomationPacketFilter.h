#pragma once

#include "game/core/Prelude.h"

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Game::Tools {

/// Cuts the automation channel's frames, a 4-byte little-endian length and a JSON text, out of a byte stream,
/// and writes them. `input` runs on the connection's socket thread, `swap_msgs` on the main thread.
class AutomationPacketFilter {
public:
    /// No peer needs more, and a larger announcement would let one grow the buffer without end.
    static constexpr std::int32_t kLargestBody = 16 * 1024 * 1024;
    static constexpr std::size_t kHeaderSize = 4;

    /// Appends the bytes and cuts out every complete message. False once a frame announces a negative or
    /// too large length: the stream cannot be followed any more, and the connection is to be closed.
    bool input(std::string_view bytes);

    /// Hands over the messages cut so far, in arrival order.
    std::vector<std::string> swap_msgs();

    /// One frame holding the text.
    static std::string pack(std::string_view text);

private:
    std::string m_pending;
    bool m_broken = false;
    std::mutex m_lock;
    std::vector<std::string> m_messages;
};

} // namespace Game::Tools
