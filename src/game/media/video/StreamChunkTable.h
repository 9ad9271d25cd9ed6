#pragma once

#include "game/media/video/VideoReader.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace Game {

/// A file that arrives in chunks of a fixed size, in any order, read by the video library as it arrives. A
/// read at a chunk that is not there fails with AVERROR(EIO) and records where it waited. At most a capped
/// number of chunks stay in memory; the least recently used go first, but while the decoder reads again what
/// it read before a gap, the chunks it has passed go first and those it has still to read last.
///
/// Reads and seeks come from the decoding thread, writes and queries from the main thread; every member
/// takes the table's lock, which is taken after the decoder's own.
class StreamChunkTable final : public VideoReader {
public:
    /// Both positive. The chunk count fits 32 bits.
    StreamChunkTable(std::int64_t totalFileSize, int chunkSize);

    int Read(std::uint8_t* buffer, int size) override;
    /// AVSEEK_SIZE answers the total size.
    std::int64_t Seek(std::int64_t offset, int whence) override;

    /// The expected length or more, cut to it; a shorter chunk is refused, since it would read as a gap
    /// filled by the next chunk. False also for an index outside the file and after Release.
    bool Write(int chunkIndex, const char* data, int dataSize);
    /// 0 or less for no cap; otherwise at least 32 chunks are kept.
    void SetMemoryLimit(int maxMemoryMB);
    /// Frees every chunk. Every later read fails and every write is refused.
    void Release();

    /// The decoder reads again, from before the read position, up to `end` (a byte position): until
    /// EndReread, chunks behind the read position are evicted first, then those beyond `end`, and those still
    /// to be read last, the furthest first, so that the reading fetches each chunk at most once. A second
    /// call keeps the further end.
    void BeginReread(std::int64_t end);
    void EndReread();

    /// Copies `size` bytes from `position` when every one is held, without reading: the read position, the
    /// chunks' use and the wait stay as they are.
    bool Peek(std::int64_t position, std::uint8_t* buffer, int size) const;
    /// The first of `chunks` chunks from the one at `position` that is not held, within the file; -1 when all
    /// are.
    int FirstMissing(std::int64_t position, int chunks) const;
    /// Records a wait for `size` bytes at `position` that no read met, as when a reader holds back before a
    /// gap; the next read that finds data clears it.
    void WaitAt(std::int64_t position, int size);

    std::int64_t TotalFileSize() const { return m_totalFileSize; }
    int ChunkSize() const { return m_chunkSize; }
    int ChunkCount() const { return m_chunkCount; }
    int ExpectedLength(int chunkIndex) const;

    bool IsHeld(int chunkIndex) const;
    int ChunksInMemory() const;
    int MaxChunksInMemory() const;
    std::int64_t ReadPosition() const { return m_readPos; }
    bool IsWaitingForData() const { return m_waitingForData; }
    void ClearWaitingForData() { m_waitingForData = false; }
    std::int64_t WaitingPosition() const { return m_waitingPos; }
    int WaitingSize() const { return m_waitingSize; }
    /// Reads that found no data so far; a step that reads compares it before and after to learn whether it
    /// met a gap, even one that later reads went past.
    int GapCount() const { return m_gapCount; }
    /// The end of the furthest read so far.
    std::int64_t FurthestRead() const { return m_furthestRead; }
    /// Where the first read since the last call found no data; -1 when none did. Later reads of a reader
    /// that went on after that one may have gone anywhere.
    std::int64_t TakeFirstGap() { return m_firstGap.exchange(-1); }

private:
    struct Chunk {
        std::unique_ptr<char[]> bytes;
        int size = 0;
        int lastUse = 0;
    };

    void Stamp(Chunk& chunk);
    void Evict();
    int LeastRecentlyUsed() const;
    int LeastNeededByReread() const;

    const std::int64_t m_totalFileSize;
    const int m_chunkSize;
    const int m_chunkCount;

    mutable std::mutex m_lock;
    std::vector<Chunk> m_chunks;
    int m_lruCounter = 0;
    int m_chunksInMemory = 0;
    int m_maxChunksInMemory = 0;
    bool m_released = false;
    /// The end of the bytes that the decoder reads again; -1 when it does not.
    std::int64_t m_rereadEnd = -1;

    std::atomic<std::int64_t> m_readPos = 0;
    std::atomic<bool> m_waitingForData = false;
    std::atomic<std::int64_t> m_waitingPos = 0;
    std::atomic<int> m_waitingSize = 0;
    std::atomic<int> m_gapCount = 0;
    std::atomic<std::int64_t> m_furthestRead = 0;
    std::atomic<std::int64_t> m_firstGap = -1;
};

} // namespace Game
