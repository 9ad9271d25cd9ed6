/*
 * Checks a table that keeps a video's chunks in memory and answers FFmpeg-style reads and seeks
 * from them. Each test fills its own table through Write, then observes it through Read, Seek and
 * IsHeld. Writes, reads and seeks all influence which chunk is dropped next, so the order of calls
 * in a test is part of what it checks.
 */
#include "game/media/video/StreamChunkTable.h"
#include "base/Error.h"

extern "C" {
#include <libavformat/avio.h>
#include <libavutil/error.h>
}

using namespace Game;

namespace {

std::string Chunk(char fill, int size) {
    return std::string(size, fill);
}

TEST(StreamChunkTableTest, ReadsUpToAGapAndWaitsThere) {
    // 25 bytes in chunks of 10 make three chunks of 10, 10 and 5 bytes.
    StreamChunkTable table(25, 10);
    ASSERT_TRUE(table.Write(0, Chunk('a', 10).data(), 10));
    std::uint8_t buffer[32];
    EXPECT_EQ(table.Read(buffer, 32), 10);
    EXPECT_EQ(table.ReadPosition(), 10);
    EXPECT_FALSE(table.IsWaitingForData());

    // A read at the gap consumes nothing: it records position 10 and the 32 bytes wanted, and
    // returns an I/O error, as the end of the file would stop the reader for good.
    EXPECT_EQ(table.Read(buffer, 32), AVERROR(EIO));
    EXPECT_TRUE(table.IsWaitingForData());
    EXPECT_EQ(table.WaitingPosition(), 10);
    EXPECT_EQ(table.WaitingSize(), 32);
    EXPECT_EQ(table.ReadPosition(), 10);

    ASSERT_TRUE(table.Write(1, Chunk('b', 10).data(), 10));
    // The last chunk needs only 5 bytes, so 9 are enough, and the surplus 4 must not appear in the
    // read of 15.
    ASSERT_TRUE(table.Write(2, Chunk('c', 9).data(), 9));
    EXPECT_EQ(table.Read(buffer, 32), 15);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), 15), Chunk('b', 10) + Chunk('c', 5));
    EXPECT_EQ(table.Read(buffer, 32), AVERROR_EOF);
    EXPECT_EQ(table.Seek(0, AVSEEK_SIZE), 25);
}

TEST(StreamChunkTableTest, RefusesShortChunksAndCutsLongOnes) {
    StreamChunkTable table(25, 10);
    EXPECT_FALSE(table.Write(1, Chunk('x', 9).data(), 9));
    EXPECT_FALSE(table.Write(3, Chunk('x', 10).data(), 10));
    EXPECT_FALSE(table.Write(-1, Chunk('x', 10).data(), 10));
    EXPECT_TRUE(table.Write(2, Chunk('x', 10).data(), 10));
    EXPECT_EQ(table.ChunksInMemory(), 1);
    table.Seek(20, SEEK_SET);
    std::uint8_t buffer[10];
    EXPECT_EQ(table.Read(buffer, 10), 5);

    table.Release();
    EXPECT_FALSE(table.IsHeld(2));
    EXPECT_FALSE(table.Write(0, Chunk('x', 10).data(), 10));
    EXPECT_EQ(table.Read(buffer, 10), AVERROR_EOF);
}

TEST(StreamChunkTableTest, KeepsAtLeastThirtyTwoChunksAndDropsTheLeastRecentlyUsed) {
    StreamChunkTable table(40 * 262144LL, 262144);
    table.SetMemoryLimit(5);
    EXPECT_EQ(table.MaxChunksInMemory(), 32);
    const std::string bytes = Chunk('z', 262144);
    for (int index = 0; index < 32; ++index)
        ASSERT_TRUE(table.Write(index, bytes.data(), 262144));
    std::uint8_t buffer[16];
    // This read marks chunk 0 as used, which leaves chunk 1 the oldest when chunk 32 needs room.
    EXPECT_EQ(table.Read(buffer, 16), 16);
    ASSERT_TRUE(table.Write(32, bytes.data(), 262144));
    EXPECT_EQ(table.ChunksInMemory(), 32);
    EXPECT_TRUE(table.IsHeld(0));
    EXPECT_FALSE(table.IsHeld(1));
}

TEST(StreamChunkTableTest, WhileReadingAgainDropsWhatItPassedFirstAndWhatItHasStillToReadLast) {
    constexpr int kSize = 163840;
    StreamChunkTable table(34 * kSize, kSize);
    table.SetMemoryLimit(5);
    ASSERT_EQ(table.MaxChunksInMemory(), 32);
    const std::string bytes = Chunk('z', kSize);
    for (int index = 2; index < 34; ++index)
        ASSERT_TRUE(table.Write(index, bytes.data(), kSize));
    // The reread ends one byte into chunk 33, so that chunk still counts as needed, though later
    // than the others.
    table.BeginReread(33 * std::int64_t(kSize) + 1);
    table.Seek(0, SEEK_SET);

    ASSERT_TRUE(table.Write(0, bytes.data(), kSize));
    EXPECT_FALSE(table.IsHeld(33)) << "needed last";
    ASSERT_TRUE(table.Write(1, bytes.data(), kSize));
    EXPECT_FALSE(table.IsHeld(32));
    // From chunk 3 on, chunks 0 to 2 are passed; 2 was written before 0 and 1, so it goes first.
    table.Seek(3 * std::int64_t(kSize), SEEK_SET);
    ASSERT_TRUE(table.Write(32, bytes.data(), kSize));
    EXPECT_FALSE(table.IsHeld(2)) << "passed, and of those the least recently used";
    EXPECT_EQ(table.FirstMissing(30 * std::int64_t(kSize), 4), 33);

    // Were the reread still on, chunk 0 would be dropped next, as the oldest one passed.
    table.EndReread();
    ASSERT_TRUE(table.Write(33, bytes.data(), kSize));
    EXPECT_FALSE(table.IsHeld(3)) << "the least recently used again";
    EXPECT_TRUE(table.IsHeld(0));
    EXPECT_TRUE(table.IsHeld(1));
}

TEST(StreamChunkTableTest, RefusesSizesThatItCannotCount) {
    EXPECT_THROW(StreamChunkTable(0, 10), Base::ArgumentError);
    // 2^40 chunks of one byte are more than a 32-bit index can number.
    EXPECT_THROW(StreamChunkTable(std::int64_t(1) << 40, 1), Base::ArgumentError);
}

} // namespace
