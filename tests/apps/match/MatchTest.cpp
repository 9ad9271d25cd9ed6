/*
 * Runs the built tidewake-match program on small packed tables and checks its exit status and
 * printed summary. The fixture's constructor packs kTables into a pool in a temporary folder, and
 * Match starts the program on that folder, so a test that wants other tables calls Pack again
 * before Match. Expected failures go through ExpectRefusal.
 */
#include "base/io/Files.h"
#include "base/text/Strings.h"
#include "support/Paths.h"
#include "support/Process.h"

#include <gmock/gmock.h>

namespace {

using namespace testing;
using Arguments = std::vector<std::string>;

// Apart from tpId the two fisheries differ in fishInitPos alone, so a different outcome between
// them comes from where the fish starts.
constexpr char kTables[] = R"({
  "fisheries": [
    {"tpId": 1, "fishMinXValue": -40, "fishMaxXValue": 40, "fishDeadDistance": 4, "fishVanishingValue": -10,
     "fishInitPos": {"x": 0.0, "y": -1.0, "z": 30.0}},
    {"tpId": 2, "fishMinXValue": -40, "fishMaxXValue": 40, "fishDeadDistance": 4, "fishVanishingValue": -10,
     "fishInitPos": {"x": -1.2349, "y": 0, "z": 200}}
  ],
  "fish": [
    {"tpId": 10, "tensionModifier_Reel": 1.0, "tensionModifier_NoReel": 2.0, "tensionModifier_QTE": 2.5,
     "baseHp": 100, "fishAI": 116, "fishMass": 600.9, "fishDrag": 7000.0}
  ]
})";

class MatchTest : public Test {
protected:
    MatchTest() { Pack(kTables); }

    void Pack(std::string_view tables) {
        // ASSERT_EQ returns from Pack alone. In the constructor a failure still keeps the test
        // body from running, but a test that calls Pack itself goes on after one.
        const auto packed = Testing::RunProgram(
            {Testing::BuildPath("bin/tidewake-pack"), "table", folder.Write("tables.json", tables), pool});
        ASSERT_EQ(packed.status, 0) << packed.output;
    }

    Testing::Outcome Match(Arguments more, std::string fishery = "1", std::string fish = "10") {
        more.insert(more.begin(), {Testing::BuildPath("bin/tidewake-match"), "--data", folder.Path(),
                                   "--fishery", fishery, "--fish", fish});
        return Testing::RunProgram(more);
    }

    static void ExpectRefusal(const Testing::Outcome& outcome, const std::string& reason) {
        // A refusal is status 1 or 2 with exactly one line of output; a second line, even a
        // helpful one, fails the match.
        EXPECT_THAT(outcome.status, AnyOf(1, 2)) << reason;
        EXPECT_THAT(Base::SplitLines(outcome.output), ElementsAre(HasSubstr(reason)));
    }

    Testing::TempFolder folder;
    // Initialised from folder, so it must stay declared after it.
    std::string pool = folder / "elementdata.dpc";
};

TEST_F(MatchTest, PrintsTheSummaryOfAnAutoPlayedBattle) {
    const auto outcome = Match({"--auto", "--seed", "4294967295"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.output, "=====Result:============\n"
                              "Result:SUCCESS\n"
                              "Time: 560 ms\n"
                              "FISH POS: x=0 z=4000 \n"
                              "QTEDone: 0 times\n"
                              "use_ULT_Ts: 0 times\n\n"
                              "========================\n");
}

TEST_F(MatchTest, PlaysUntilTheResultOrTheEndOfItsSteps) {
    const std::string reeling = folder.Write("reeling", std::string(40, '\x82'));
    // A step is 40 ms: 3 frames give 120 ms, 5 give 200 ms, and the win at 560 ms takes 14 of the
    // 40 commands. An empty command file allows no step, so the battle stays without a result at 0
    // ms. Its position shows the scale: x -1.2349 is printed as -1234, in thousandths and cut
    // toward zero, where rounding would give -1235.
    const std::tuple<Arguments, std::string, std::string> cases[] = {
        {{"--commands", reeling}, "1", "Result:SUCCESS\nTime: 560 ms"},
        {{"--commands", reeling, "--max-frames", "3"}, "1", "Result:\nTime: 120 ms"},
        {{"--commands", folder.Write("empty", "")}, "2", "Result:\nTime: 0 ms\nFISH POS: x=-1234 z=200000 "},
        {{"--max-frames", "5"}, "1", "Result:\nTime: 200 ms"},
        {{}, "1", "Result:SUCCESS\nTime: 1040 ms"},
        {{}, "2", "Result:FAIL_SWAM_AWAY\nTime: 0 ms"},
    };
    for (const auto& [arguments, fishery, summary] : cases) {
        const auto outcome = Match(arguments, fishery);
        EXPECT_EQ(outcome.status, 0);
        EXPECT_THAT(outcome.output, HasSubstr(summary));
    }
}

TEST_F(MatchTest, NamesWhatIsWrongWithItsArguments) {
    ExpectRefusal(Match({}, "3"), "\"fisheries\" has no row 3");
    ExpectRefusal(Match({}, "1", "11"), "\"fish\" has no row 11");
    ExpectRefusal(Match({}, "one"), "--fishery");
    ExpectRefusal(Match({"--seed", "-1"}), "--seed");
    ExpectRefusal(Match({"--max-frames", "-1"}), "--max-frames");
    // pool is a file that can be read, so what is refused is the pair of options.
    ExpectRefusal(Match({"--auto", "--commands", pool}), "--auto");
    ExpectRefusal(Match({"--commands", folder / "nowhere"}), "nowhere");
    ExpectRefusal(Match({"--commands", "/dev/zero"}), "/dev/zero is larger than");
    ExpectRefusal(Match({"--sead", "1"}), "--sead");
}

TEST_F(MatchTest, ReplaysEachFishOfTheSample) {
    Pack(Base::ReadFile(Testing::SourcePath("sample/tables/elementdata.json")));
    for (const std::string fish : {"1", "2", "3"}) {
        const auto outcome = Match({"--auto"}, "1", fish);
        EXPECT_EQ(outcome.status, 0) << outcome.output;
        EXPECT_THAT(outcome.output, HasSubstr("Result:")) << fish;
    }
}

TEST_F(MatchTest, ReadsNoMoreCommandsThanItsStepsAllow) {
    // The same endless file is refused above without --max-frames; five steps bound how much of it
    // is read.
    const Testing::Outcome outcome = Match({"--commands", "/dev/zero", "--max-frames", "5"});
    EXPECT_EQ(outcome.status, 0) << outcome.output;
}

TEST_F(MatchTest, NamesWhatIsWrongWithTheTables) {
    const std::tuple<std::string, std::string, std::string> edits[] = {
        {"\"fishDrag\"", "\"drag\"", "the fish has no member \"fishDrag\""},
        {"\"z\"", "\"w\"", "the fishery has no member \"fishInitPos.z\""},
        {"116", "\"clever\"", "\"fishAI\" of the fish is no number"},
        {"\"fish\":", "\"fowl\":", "no table \"fish\""},
    };
    // Pack asserts that the packer accepts each edited table, so the refusal comes from
    // tidewake-match.
    for (const auto& [from, to, reason] : edits) {
        Pack(Base::ReplaceAll(kTables, from, to));
        ExpectRefusal(Match({}), reason);
    }
    Base::WriteFile(pool, Base::ReadFile(pool).substr(0, 100));
    ExpectRefusal(Match({}), "elementdata.dpc");
    std::filesystem::remove(pool);
    ExpectRefusal(Match({}), "elementdata.dpc cannot be read");
}

} // namespace
