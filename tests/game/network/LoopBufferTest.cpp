/*
 * Tests a ring buffer and the operators that read and write an area of it. The ring itself only
 * keeps count of bytes written, read and cleared, while an operator has its own cursor and is
 * bound to the area from SetArea. The tests cover the counts, values that wrap round the end, and
 * refusal of what does not fit.
 */
#include "game/network/buffer/LoopBuffer.h"

#include "game/network/NetworkErrors.h"

#include <gmock/gmock.h>

namespace {

using namespace Game;
using namespace std::literals;

TEST(LoopBuffer, FreesSpaceOnlyWhenReadBytesAreCleared) {
    LoopBuffer ring(8);
    EXPECT_THROW(ring.IncreaseWritten(9), BufferOutOfRangeException);
    EXPECT_THROW(ring.IncreaseWritten(-1), ArgumentError);
    ring.IncreaseWritten(8);
    // Reading alone frees nothing. Three bytes are left unread, so reading four more is refused.
    ring.IncreaseRead(5);
    EXPECT_EQ(ring.UnwrittenCount(), 0);
    EXPECT_THROW(ring.IncreaseRead(4), BufferOutOfRangeException);

    ring.ClearRead();
    ring.IncreaseWritten(3);
    // The figures fit nine slots for eight bytes: 8 + 3 = 11 wraps to position 2, and the written
    // run from 5 to the last slot, 8, has a length of 4.
    EXPECT_EQ(ring.ToString(), "UnwrittenPosition:2 WrittenCount:6 WrittenPosition:5 UnreadPosition:5 "
                               "UnwrittenCount:2 ReadCount:0 UnreadCount:6");
    EXPECT_EQ(ring.WrittenLineCount(), 4);
}

TEST(LoopBuffer, ValuesReadBackWhereverTheyWrap) {
    LoopBuffer ring(12);
    auto writer = ring.CreateBufferWriteOperator();
    auto reader = ring.CreateBufferReadOperator();
    // Moving the start through the whole ring makes each value wrap at some point.
    for (int start = 0; start <= 13; ++start) {
        writer.SetArea(start, 12);
        writer.Write(std::int32_t{-0x01020305});
        writer.Write(std::int16_t{-2});
        writer.Write("abcdef"sv);
        writer.WriteBlank(3);
        writer.Write(std::uint8_t{0xF0});

        reader.SetArea(start, 12);
        EXPECT_EQ(reader.ReadInt(), -0x01020305);
        EXPECT_EQ(reader.ReadShort(), -2);
        // The two numbers leave the cursor at 6. The letters go there, three blanks replace "abc",
        // and the last byte replaces the first blank.
        EXPECT_EQ(reader.ReadBytes(6), "\xF0\0\0def"s) << "bulk writes leave the cursor alone";
        reader.Seek(0);
        // The highest byte of 0xFEFDFCFB comes first, so numbers are stored big-endian.
        EXPECT_EQ(reader.ReadByte(), 0xFE);
    }
}

TEST(LoopBuffer, OperatorsStayInsideTheirArea) {
    LoopBuffer ring(8);
    auto writer = ring.CreateBufferWriteOperator();
    auto reader = ring.CreateBufferReadOperator();
    EXPECT_THROW(LoopBufferReadOperator().SetArea(0, 0), NoBufferException);
    EXPECT_THROW(writer.SetArea(-1, 0), RangeError);
    EXPECT_THROW(writer.SetArea(0, 9), RangeError);

    writer.SetArea(7, 3);
    reader.SetArea(7, 3);
    EXPECT_THAT([&] { writer.Write("abcd"sv); },
                testing::ThrowsMessage<BufferOutOfRangeException>(
                    "LeftCount:3 AbsolutePosition:7 m_Position:0 m_Size:3 UnwrittenPosition:0 needCount:4"s));
    EXPECT_THROW(writer.Write(std::int32_t{-1}), BufferOutOfRangeException);
    EXPECT_THROW(writer.Write("a", -1), ArgumentError);
    EXPECT_THROW(writer.WriteBlank(-1), ArgumentError);
    EXPECT_THROW(reader.ReadBytes(-1), ArgumentError);
    EXPECT_THROW(reader.ReadInt(), BufferOutOfRangeException);
    // The area is still blank, so the refused writes have not left a part of their bytes behind.
    EXPECT_EQ(reader.ReadBytes(3), "\0\0\0"s);
    EXPECT_THROW(reader.SeekDelta(INT32_MAX), RangeError);
}

} // namespace
