/*
 * Keeps a file's chunks in a table indexed by position divided by chunk size, so they can be
 * written in any order and read as one stream. Write fills an entry and Read copies across
 * neighbouring entries until it has enough or meets an empty one, which it records as a wait. Both
 * stamp the chunks they touch from one counter, and Evict uses those stamps, or the bounds of a
 * reread in progress, to choose what to free when the cap is exceeded. The lock guards the chunks,
 * while the read position and the wait's details are atomics that can be looked at without it.
 */
#include "game/media/video/StreamChunkTable.h"

#include "base/Error.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

extern "C" {
#include <libavformat/avio.h>
#include <libavutil/error.h>
}

namespace Game {
namespace {

int CountChunks(std::int64_t total, int chunkSize) {
    if (total <= 0 || chunkSize <= 0)
        throw Base::ArgumentError("a streamed file needs a positive size and chunk size");
    // Rounds up without adding to the total first, so it cannot overflow: 1000 bytes in chunks of
    // 300 give 999 / 300 + 1 = 4, and 900 bytes give 899 / 300 + 1 = 3.
    const std::int64_t count = (total - 1) / chunkSize + 1;
    if (count > std::numeric_limits<int>::max())
        throw Base::ArgumentError("a streamed file has too many chunks");
    return static_cast<int>(count);
}

} // namespace

StreamChunkTable::StreamChunkTable(std::int64_t totalFileSize, int chunkSize)
    : m_totalFileSize(totalFileSize), m_chunkSize(chunkSize),
      m_chunkCount(CountChunks(totalFileSize, chunkSize)), m_chunks(m_chunkCount) {}

int StreamChunkTable::ExpectedLength(int chunkIndex) const {
    // The last chunk holds what remains: for 1000 bytes in chunks of 300, chunk 3 has 1000 - 900 =
    // 100. The product is taken in 64 bits because it can exceed an int.
    if (chunkIndex == m_chunkCount - 1)
        return static_cast<int>(m_totalFileSize - static_cast<std::int64_t>(chunkIndex) * m_chunkSize);
    return m_chunkSize;
}

int StreamChunkTable::Read(std::uint8_t* buffer, int size) {
    // Held for the whole copy, so that a write on another thread cannot evict a chunk while its
    // bytes are being read.
    const std::lock_guard lock(m_lock);
    const std::int64_t start = m_readPos;
    if (m_released || start >= m_totalFileSize)
        return AVERROR_EOF;
    const std::int64_t want = std::min<std::int64_t>(size, m_totalFileSize - start);
    std::int64_t position = start;
    std::int64_t copied = 0;
    int stamped = -1;
    while (copied < want) {
        const auto index = static_cast<int>(position / m_chunkSize);
        if (index >= m_chunkCount || !m_chunks[index].bytes)
            break;
        Chunk& chunk = m_chunks[index];
        if (index != stamped) {
            Stamp(chunk);
            stamped = index;
        }
        const int offset = static_cast<int>(position % m_chunkSize);
        const std::int64_t available = chunk.size - offset;
        if (available <= 0)
            break;
        const std::int64_t count = std::min(want - copied, available);
        std::memcpy(buffer + copied, chunk.bytes.get() + offset, count);
        position += count;
        copied += count;
    }
    // A read that got some bytes before a gap succeeds with a short count. The gap is recorded
    // only when a later read starts right at it, so the caller loses nothing that was there.
    if (copied > 0) {
        m_waitingForData = false;
        m_readPos = position;
        m_furthestRead = std::max<std::int64_t>(m_furthestRead, position);
        return static_cast<int>(copied);
    }
    // The size and position are stored before the flag, so a thread that sees the flag rise finds
    // them already in place. The read position stays put, and the same read can be tried again
    // once the chunk arrives.
    m_waitingSize = size;
    m_waitingPos = start;
    m_waitingForData = true;
    ++m_gapCount;
    if (m_firstGap < 0)
        m_firstGap = start;
    return AVERROR(EIO);
}

std::int64_t StreamChunkTable::Seek(std::int64_t offset, int whence) {
    // A question about the size must not move the read position, so it is answered before the
    // target is worked out.
    if (whence == AVSEEK_SIZE)
        return m_totalFileSize;
    const std::int64_t target = Resolve(m_readPos, m_totalFileSize, offset, whence);
    // Moving onto a chunk that is not held still succeeds; the gap shows at the next read. A
    // negative target leaves the position as it was.
    if (target >= 0)
        m_readPos = target;
    return target;
}

bool StreamChunkTable::Write(int chunkIndex, const char* data, int dataSize) {
    if (chunkIndex < 0 || chunkIndex >= m_chunkCount || !data || dataSize <= 0)
        return false;
    const int length = ExpectedLength(chunkIndex);
    if (dataSize < length)
        return false;
    const std::lock_guard lock(m_lock);
    if (m_released)
        return false;
    Chunk& chunk = m_chunks[chunkIndex];
    // A chunk written twice reuses its storage and is not counted again. The count rises only
    // after the allocation succeeds, so a failure leaves the table unchanged.
    if (!chunk.bytes) {
        chunk.bytes.reset(new (std::nothrow) char[length]);
        if (!chunk.bytes)
            return false;
        ++m_chunksInMemory;
    }
    std::memcpy(chunk.bytes.get(), data, length);
    chunk.size = length;
    // Stamped before evicting, since otherwise a new chunk, with its last use still 0, would be
    // the first that the least-recently-used choice frees.
    Stamp(chunk);
    Evict();
    return true;
}

void StreamChunkTable::SetMemoryLimit(int maxMemoryMB) {
    const std::lock_guard lock(m_lock);
    // Megabytes to whole chunks: 1 MB in chunks of 65536 bytes is 16, which is raised to 32. The
    // upper bound keeps the result within an int.
    const std::int64_t chunks = static_cast<std::int64_t>(maxMemoryMB) * 1048576 / m_chunkSize;
    m_maxChunksInMemory =
        maxMemoryMB <= 0 ? 0 : static_cast<int>(std::clamp<std::int64_t>(chunks, 32, 1 << 30));
    Evict();
}

void StreamChunkTable::Release() {
    const std::lock_guard lock(m_lock);
    // The chunk count is fixed and no longer matches the emptied vector, so whatever indexes the
    // chunks must check this flag first. The zero count below likewise keeps Evict from looking
    // for a victim.
    m_released = true;
    m_chunks.clear();
    m_chunks.shrink_to_fit();
    m_chunksInMemory = 0;
}

bool StreamChunkTable::IsHeld(int chunkIndex) const {
    const std::lock_guard lock(m_lock);
    return !m_released && chunkIndex >= 0 && chunkIndex < m_chunkCount && m_chunks[chunkIndex].bytes;
}

int StreamChunkTable::ChunksInMemory() const {
    const std::lock_guard lock(m_lock);
    return m_chunksInMemory;
}

int StreamChunkTable::MaxChunksInMemory() const {
    const std::lock_guard lock(m_lock);
    return m_maxChunksInMemory;
}

void StreamChunkTable::BeginReread(std::int64_t end) {
    const std::lock_guard lock(m_lock);
    m_rereadEnd = std::max(m_rereadEnd, end);
}

void StreamChunkTable::EndReread() {
    const std::lock_guard lock(m_lock);
    m_rereadEnd = -1;
}

bool StreamChunkTable::Peek(std::int64_t position, std::uint8_t* buffer, int size) const {
    const std::lock_guard lock(m_lock);
    // The bounds check keeps every index computed below inside the table. A missing chunk is found
    // only on reaching it, so the buffer may be partly filled when the answer is false.
    if (m_released || position < 0 || size < 0 || position + size > m_totalFileSize)
        return false;
    for (int copied = 0; copied < size;) {
        const std::int64_t at = position + copied;
        const Chunk& chunk = m_chunks[static_cast<std::size_t>(at / m_chunkSize)];
        const int offset = static_cast<int>(at % m_chunkSize);
        if (!chunk.bytes || offset >= chunk.size)
            return false;
        const int count = std::min(size - copied, chunk.size - offset);
        std::memcpy(buffer + copied, chunk.bytes.get() + offset, count);
        copied += count;
    }
    return true;
}

int StreamChunkTable::FirstMissing(std::int64_t position, int chunks) const {
    const std::lock_guard lock(m_lock);
    // A position beyond the last chunk clamps to the chunk count, so the loop does not run and the
    // answer is -1.
    const auto first = static_cast<int>(std::clamp<std::int64_t>(position / m_chunkSize, 0, m_chunkCount));
    for (int index = first; index < m_chunkCount && index < first + chunks; ++index) {
        if (m_released || !m_chunks[index].bytes)
            return index;
    }
    return -1;
}

void StreamChunkTable::WaitAt(std::int64_t position, int size) {
    m_waitingSize = size;
    m_waitingPos = position;
    m_waitingForData = true;
}

void StreamChunkTable::Stamp(Chunk& chunk) {
    chunk.lastUse = ++m_lruCounter;
}

void StreamChunkTable::Evict() {
    // Runs until the cap is met, as lowering the cap may require freeing several chunks. More
    // chunks than a positive cap means at least one is held, so a victim is always found.
    while (m_maxChunksInMemory > 0 && m_chunksInMemory > m_maxChunksInMemory) {
        m_chunks[m_rereadEnd >= 0 ? LeastNeededByReread() : LeastRecentlyUsed()] = Chunk{};
        --m_chunksInMemory;
    }
}

int StreamChunkTable::LeastRecentlyUsed() const {
    int oldest = -1;
    for (int index = 0; index < m_chunkCount; ++index) {
        if (m_chunks[index].bytes && (oldest < 0 || m_chunks[index].lastUse < m_chunks[oldest].lastUse))
            oldest = index;
    }
    return oldest;
}

// A chunk behind the reading is not needed again by it, so those go first, the least recently used of them;
// of the others, the one that the reading needs last: beyond its end the furthest, then the furthest of those
// that it has still to read.
int StreamChunkTable::LeastNeededByReread() const {
    const auto reading = static_cast<int>(m_readPos / m_chunkSize);
    const auto last = static_cast<int>(std::max<std::int64_t>(m_rereadEnd - 1, 0) / m_chunkSize);
    // The lowest pair goes first. With chunks of 100 bytes, a read position of 250 and an end of
    // 500, reading is 2 and last is 4. Of held chunks 1, 3, 4, 6 and 7, chunk 1 goes first, then
    // 7, 6, 4 and 3: the negated index puts the furthest first.
    const auto rank = [&](int index) {
        if (index < reading)
            return std::pair(0, m_chunks[index].lastUse);
        return std::pair(index > last ? 1 : 2, -index);
    };
    int victim = -1;
    for (int index = 0; index < m_chunkCount; ++index) {
        if (m_chunks[index].bytes && (victim < 0 || rank(index) < rank(victim)))
            victim = index;
    }
    return victim;
}

} // namespace Game
