/*
 * Pins down the 936 codec, the native converters and IntPtrStream at their edges. The codec is
 * compared with Python's over whole ranges: the script leaves two inputs and two expected results
 * in a temporary folder, and the codec must turn one into the other. The remaining tests use short
 * literals whose sizes, replacements and stream positions can be worked out by hand.
 */
#include "base/io/Files.h"
#include "base/text/Unicode.h"
#include "game/datapool/native/ACodingUtility.h"
#include "game/datapool/native/ANativeRuntime.h"
#include "game/datapool/native/AOTEncoding936.h"
#include "game/datapool/native/IntPtrStream.h"
#include "support/LogCapture.h"
#include "support/Paths.h"
#include "support/Process.h"

namespace Game {
namespace {

// Writes every two-byte character encoded, and every pair decoded.
constexpr char kPythonCodec[] = R"(
import sys
from pathlib import Path
def decode(pair):
    try:
        return pair.decode("cp936")
    except UnicodeDecodeError:
        return "?"
text = "".join(chr(c) for c in range(0x81, 0x10000) if c != 0xFF and not 0xD800 <= c < 0xE000)
pairs = [bytes([lead, trail]) for lead in range(0x81, 0xFF) for trail in range(0x40, 0xFF)]
for name, content in dict(text=text.encode(), encoded=text.encode("cp936", "replace"),
                          pairs=b"".join(pairs), decoded="".join(map(decode, pairs)).encode()).items():
    Path(sys.argv[1], name).write_bytes(content)
)";

TEST(CodePage936, AgreesWithPythonsCodec) {
    const Testing::TempFolder folder;
    const auto outcome = Testing::RunProgram({Testing::Python(), "-c", kPythonCodec, folder.Path()});
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    const auto& codec = AOTEncoding936::GetEncoding();
    EXPECT_TRUE(codec.Encode(ToUtf16(ReadFile(folder / "text"))) == ReadFile(folder / "encoded"));
    EXPECT_TRUE(ToUtf8(codec.Decode(ReadFile(folder / "pairs"))) == ReadFile(folder / "decoded"));
}

TEST(CodePage936, KeepsItsSingleBytesAndMarksWhatItLacks) {
    const auto& codec = AOTEncoding936::GetEncoding();
    // The surrogate pair counts as one missing character and gives one '?', not two. U+0080 and
    // U+00FF, which the script leaves out, keep their single bytes.
    EXPECT_EQ(codec.Encode(u"a\x80\xFF€🐟"), "a\x80\xFF??");
    // A lead byte without a valid trail becomes '?' alone: the newline after the first \xD3
    // survives.
    EXPECT_EQ(codec.Decode("a\x80\xFF\xD3\n\xD3"), u"a\x80\xFF?\n?");
    EXPECT_EQ(ACodingUtility::UTF8ToGB2312_Bytes("鱼"), "\xD3\xE3");
    EXPECT_EQ(ACodingUtility::GB2312ToUTF8("鱼ไ"), "鱼?");
    EXPECT_EQ(ACodingUtility::BytesToString("a\xD3z"), "a?z");
}

TEST(Converters, GiveTheSizeFirstAndNeverOverrun) {
    char bytes[] = "....";
    // Only two units are read, so 2 bytes for the first and 1 for 'a' make 3. A buffer of 2 gives
    // -1 and stays untouched; one of 4 keeps its last dot, as no terminator is written.
    EXPECT_EQ(ANativeRuntime::WcsToMbsConverter(936, u"鱼ab", 2, nullptr, 0), 3);
    EXPECT_EQ(ANativeRuntime::WcsToMbsConverter(936, u"鱼ab", 2, bytes, 2), -1);
    EXPECT_STREQ(bytes, "....");
    EXPECT_EQ(ANativeRuntime::WcsToMbsConverter(936, u"鱼ab", 2, bytes, 4), 3);
    EXPECT_STREQ(bytes, "\xD3\xE3\x61.");
    EXPECT_EQ(ANativeRuntime::WcsToMbsConverter(1252, u"€🐟é", 4, bytes, 4), 3);
    EXPECT_STREQ(bytes, "\x80?\xE9.");

    std::u16string text(3, u'.');
    EXPECT_EQ(ANativeRuntime::MbsToWcsConverter(65001, "🐟", 4, text.data(), 3), 2);
    EXPECT_EQ(text, u"🐟.");

    const Testing::LogCapture log;
    EXPECT_EQ(ANativeRuntime::MbsToWcsConverter(7, "a", 1, nullptr, 0), -1);
    EXPECT_EQ(ANativeRuntime::MbsToWcsConverter(936, "a", -1, nullptr, 0), -1);
}

TEST(IntPtrStream, StaysInsideItsBytes) {
    IntPtrStream stream("abc\xFF", 4);
    std::string buffer = ".....";
    EXPECT_EQ(stream.ReadByte(), 'a');
    // The count is cut to the 3 bytes left before the buffer is checked: 3 + 3 exceeds its 5
    // places, while 1 + 9 shrinks to 1 + 3 and fits. The failed call leaves the position alone.
    EXPECT_THROW(stream.Read(buffer, 3, 3), RangeError);
    EXPECT_EQ(stream.Read(buffer, 1, 9), 3);
    EXPECT_EQ(buffer, ".bc\xFF.");
    EXPECT_THROW(stream.ReadByte(), EndOfStreamError);

    EXPECT_EQ(stream.Seek(-1, IntPtrStream::SeekOrigin::End), 3);
    EXPECT_THROW(stream.Seek(1, IntPtrStream::SeekOrigin::End), EndOfStreamError);
    // The sum 3 + INT32_MAX must not wrap to a negative position. The byte read next shows that
    // both failed moves left the position at 3.
    EXPECT_THROW(stream.IncreaseOffset(INT32_MAX), EndOfStreamError);
    EXPECT_EQ(stream.ReadByte(), 255);
    // SetPosition accepts positions outside the 4 bytes; it is the next read that throws.
    for (const std::int32_t position : {-1, 5}) {
        stream.SetPosition(position);
        EXPECT_THROW(stream.Read(buffer, 0, 1), EndOfStreamError);
        EXPECT_THROW(stream.ReadByte(), EndOfStreamError);
    }
}

} // namespace
} // namespace Game
