#include "base/Log.h"

#include <gmock/gmock.h>

#include <string>

using namespace Base;

namespace {

/// What the process writes to standard output for one message.
std::string Written(LogLevel level, std::string_view text) {
    testing::internal::CaptureStdout();
    Log::Write(level, text);
    return testing::internal::GetCapturedStdout();
}

// Scripts print whatever they are given, another player's chat among it, and whoever reads the output, a
// person or a program, takes a line that starts with a level mark for a message of that level.
TEST(Log, WritesAnyTextAsOneMessageOfItsLevel) {
    struct Case {
        std::string_view text;
        std::string_view written;
    };
    const Case cases[] = {
        {"nice catch\nE a line that another player typed",
         "I nice catch\n  E a line that another player typed\n"},
        {"Main.lua:2: no bait\nstack traceback:\n\t[C]: in ?\n",
         "I Main.lua:2: no bait\n  stack traceback:\n  \t[C]: in ?\n  \n"},
        {"over\rI Tour: over, with status 0", "I over\\x0dI Tour: over, with status 0\n"},
        {"\x1b[2K\x0b\x0c\x1c\x7f\x01 and a tab\t", "I \\x1b[2K\\x0b\\x0c\\x1c\\x7f\\x01 and a tab\t\n"},
        // Latin-1's line break, in UTF-8, beside a letter of the same lead byte.
        {"\xc2\x85W \xc2\xa9 caf\xc3\xa9", "I \\u0085W \xc2\xa9 caf\xc3\xa9\n"},
        {"cut short \xc2", "I cut short \xc2\n"},
    };
    for (const Case& row : cases)
        EXPECT_EQ(Written(LogLevel::Info, row.text), row.written) << row.text;
}

TEST(Log, HandsSinksAndListenersTheTextAsItWas) {
    const std::string text = "two\nlines\r\x1b";
    std::string sunk, heard;
    const ScopedConnection listening =
        Log::Listeners().Add([&](LogLevel, std::string_view line) { heard = line; });
    Log::Redirect([&](LogLevel, std::string_view line) { sunk = line; });
    Log::Error(text);
    Log::Redirect({});
    EXPECT_EQ(sunk, text);
    EXPECT_EQ(heard, text);
}

} // namespace
