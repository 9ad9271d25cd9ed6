/*
 * Collects raw bytes in m_pending, moves complete bodies to m_messages, and builds frames of the
 * same layout for sending. Only the message list is shared between threads, so only it is locked.
 */
#include "game/tools/automation/AutomationPacketFilter.h"

#include <cstdint>
#include <utility>

namespace Game::Tools {
namespace {

// Needs at least four bytes. Bytes 2C 01 00 00 give 0x2C + 0x100 = 300. The unsigned char step
// keeps bytes from 0x80 up from being sign-extended over the higher ones.
std::int32_t ReadLength(std::string_view bytes) {
    std::uint32_t length = 0;
    for (std::size_t index = 0; index < AutomationPacketFilter::kHeaderSize; ++index)
        length |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[index])) << (8 * index);
    return static_cast<std::int32_t>(length);
}

} // namespace

bool AutomationPacketFilter::input(std::string_view bytes) {
    // Once broken, the filter stays so and drops further input; messages cut before the bad length
    // can still be fetched.
    if (m_broken)
        return false;
    m_pending.append(bytes);
    std::size_t taken = 0;
    // A frame with an empty body waits for one byte more, as drivers have always seen it; a bad length is
    // refused as soon as its four bytes are there.
    while (m_pending.size() - taken >= kHeaderSize) {
        const std::size_t left = m_pending.size() - taken;
        const std::int32_t length = ReadLength(std::string_view(m_pending).substr(taken));
        if (length < 0 || length > kLargestBody) {
            m_broken = true;
            m_pending.clear();
            return false;
        }
        // With length 5 and 7 bytes left, 4 + 5 = 9 exceeds 7, so the frame waits for the next
        // call.
        if (left == kHeaderSize || kHeaderSize + static_cast<std::size_t>(length) > left)
            break;
        std::string message = m_pending.substr(taken + kHeaderSize, static_cast<std::size_t>(length));
        {
            const std::scoped_lock lock(m_lock);
            m_messages.push_back(std::move(message));
        }
        taken += kHeaderSize + static_cast<std::size_t>(length);
    }
    // Erased once after the loop, which keeps the unfinished tail at the front.
    m_pending.erase(0, taken);
    return true;
}

std::vector<std::string> AutomationPacketFilter::swap_msgs() {
    const std::scoped_lock lock(m_lock);
    // Leaves an empty list behind, so each message is handed over once.
    return std::exchange(m_messages, {});
}

std::string AutomationPacketFilter::pack(std::string_view text) {
    const auto length = static_cast<std::uint32_t>(text.size());
    std::string frame(kHeaderSize, '\0');
    for (std::size_t index = 0; index < kHeaderSize; ++index)
        frame[index] = static_cast<char>((length >> (8 * index)) & 0xFF);
    frame.append(text);
    return frame;
}

} // namespace Game::Tools
