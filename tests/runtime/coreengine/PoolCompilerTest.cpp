/*
 * Checks what the pool compiler refuses, what it stores and how the command line program around it
 * behaves. Sources are compiled in memory, accepted ones are opened again with PoolFile, and
 * refusals are matched by their message, which names the place at fault. The last test runs the
 * built program as a separate process and compares its file with the in-memory result.
 */
#include "runtime/coreengine/PoolCompiler.h"

#include "base/Error.h"
#include "base/io/Files.h"
#include "runtime/coreengine/PoolFile.h"
#include "support/Paths.h"
#include "support/Process.h"

namespace CoreEngine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(PoolCompiler, SaysWhereTheSourceIsWrong) {
    // Rows and array places count from 0, so the null in the second row is reported as row 1. The
    // value 2147483648 is one past the largest 32-bit integer, and 1e39 is past the largest 32-bit
    // float, about 3.4e38.
    const std::pair<std::string_view, std::string> cases[] = {
        {R"({"fish": [{}, {"weight": null}]})", R"(table "fish", row 1, member "weight": null)"},
        {R"({"fish": [{"moves": [{}, {"fast": true}]}]})", R"(row 0, member "moves"[1]."fast": true)"},
        {R"({"fish": [{"id": 2147483648}]})", R"(member "id": 2147483648 does not fit)"},
        {R"({"fish": [{"id": 1e39}]})", R"(member "id": 1E+39 does not fit)"},
        {R"({"fish": [{"id": 1, "id": 2}]})", R"(member "id": the name is used twice)"},
        {R"({"fish": [3]})", R"(table "fish", row 0: a row must be an object)"},
        {R"({"fish": {}})", R"(table "fish": a table must be an array)"},
        {"[]", "must be an object"},
        {"{\n\"fish\": [", "line 2"},
    };
    for (const auto& row : cases)
        EXPECT_THAT([&] { CompilePool(row.first); }, ThrowsMessage<Base::FormatError>(HasSubstr(row.second)));
}

TEST(PoolCompiler, StoresIntegersOf32BitsAndRefusesEveryWiderOne) {
    for (const std::int32_t fits :
         {std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min()}) {
        const PoolFile file(CompilePool(R"({"fish": [{"id": )" + std::to_string(fits) + "}]}"));
        EXPECT_EQ(file.Root().Member("fish").Child(0).Member("id").ToInteger(), fits);
    }
    // The values run on past 64 bits, where built-in integer types give out. The message is
    // compared whole, so the digits must come back exactly as written.
    for (const std::string wide :
         {"2147483648", "-2147483649", "9223372036854775807", "9223372036854775808", "18446744073709551615",
          "18446744073709551616", "123456789012345678901234567890", "-9223372036854775808",
          "-9223372036854775809", "-123456789012345678901234567890"}) {
        EXPECT_THAT(
            [&] { CompilePool(R"({"fish": [{"id": 1}, {"id": )" + wide + "}]}"); },
            ThrowsMessage<Base::FormatError>(testing::StrEq(R"(table "fish", row 1, member "id": )" + wide +
                                                            " does not fit in 32 bits; write it as a text")));
    }
}

TEST(PoolCompiler, TheDeepestSourceStillOpens) {
    // The 253 arrays sit in a row, a table and the outer object, which makes 256 levels. The
    // reader has to accept the depth that the compiler lets through.
    const std::string source =
        R"({"t": [{"m": )" + std::string(253, '[') + "1" + std::string(253, ']') + "}]}";
    EXPECT_NO_THROW(PoolFile(CompilePool(source)));
}

TEST(PackTableCommand, WritesThePoolOrOneLineAndNoFile) {
    const Testing::TempFolder folder;
    const std::string program = Testing::BuildPath("bin/tidewake-pack");
    const std::string source = R"({"fish": [{"tpId": 1}]})";
    EXPECT_EQ(
        Testing::RunProgram({program, "table", folder.Write("a.json", source), folder / "a.dpc"}).status, 0);
    EXPECT_EQ(Base::ReadFile(folder / "a.dpc"), CompilePool(source));
    EXPECT_EQ(Testing::RunProgram({program, "table", "--help"}).status, 0);

    // In turn: a source that does not compile, one that is not there, a call without an output
    // path and a call without a command. The first two name b.dpc, so its absence shows that a
    // failed run leaves no file.
    const std::vector<std::string> failures[] = {
        {program, "table", folder.Write("b.json", R"({"fish": [{"tpId": null}]})"), folder / "b.dpc"},
        {program, "table", folder / "missing.json", folder / "b.dpc"},
        {program, "table", folder / "a.json"},
        {program},
    };
    for (const auto& arguments : failures) {
        const auto outcome = Testing::RunProgram(arguments);
        EXPECT_NE(outcome.status, 0);
        EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
    }
    EXPECT_FALSE(exists(folder / "b.dpc"));
}

} // namespace
} // namespace CoreEngine
