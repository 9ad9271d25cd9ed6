/*
 * Reads from and seeks within a block of memory given by pointer and length. Checked accepts
 * positions from 0 up to and including the length. SetPosition bypasses it, so both reading
 * methods begin with CurPtr, which rejects a bad position before any data is touched.
 */
#include "game/datapool/native/IntPtrStream.h"

#include <algorithm>

namespace Game {
namespace {

constexpr char kReadOnly[] = "not implemented";

}

IntPtrStream::IntPtrStream(const void* pointer, std::int32_t length)
    : m_pData(static_cast<const char*>(pointer)), m_dataLen(length) {}

const char* IntPtrStream::CurPtr() const {
    return m_pData + Checked(m_pos);
}

void IntPtrStream::IncreaseOffset(std::int32_t count) {
    Seek(count, SeekOrigin::Current);
}

std::int32_t IntPtrStream::Seek(std::int32_t offset, SeekOrigin origin) {
    const std::int64_t from = origin == SeekOrigin::Begin     ? 0
                              : origin == SeekOrigin::Current ? m_pos
                                                              : m_dataLen;
    // The sum is made in 64 bits, so it cannot overflow before the check. With 10 bytes, -3 from
    // the end gives 7, while 1 throws before the position is assigned.
    m_pos = Checked(from + offset);
    return m_pos;
}

std::int32_t IntPtrStream::Read(std::span<char> buffer, std::int32_t offset, std::int32_t count) {
    const char* const source = CurPtr();
    // At position 8 of 10, a count of 5 takes 2 bytes; at the end it takes 0 and does not throw.
    // Since CurPtr has checked the position, only a negative count makes this negative.
    const std::int32_t taken = std::min(m_dataLen - m_pos, count);
    if (offset < 0 || taken < 0 || std::int64_t{offset} + taken > std::ssize(buffer))
        throw RangeError("the bytes do not fit in the buffer");
    std::copy_n(source, taken, buffer.begin() + offset);
    m_pos += taken;
    return taken;
}

std::uint8_t IntPtrStream::ReadByte() {
    const char* const source = CurPtr();
    // Moving on before the byte is read is what catches the end: CurPtr accepts a position equal
    // to the length, but one step further throws.
    IncreaseOffset(1);
    return static_cast<std::uint8_t>(*source);
}

void IntPtrStream::SetLength(std::int32_t) {
    throw StateError(kReadOnly);
}

void IntPtrStream::Write(std::span<const char>, std::int32_t, std::int32_t) {
    throw StateError(kReadOnly);
}

std::int32_t IntPtrStream::Checked(std::int64_t position) const {
    if (position < 0 || position > m_dataLen)
        throw EndOfStreamError();
    return static_cast<std::int32_t>(position);
}

} // namespace Game
