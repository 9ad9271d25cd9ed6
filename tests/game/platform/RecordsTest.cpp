/*
 * Checks the JSON text that platform records become and are read back from, and the counters that
 * decide whether a review may be shown. The JSON tests compare exact text, so field order and
 * quoting are part of what they hold fixed.
 */
#include "engine/host/Preferences.h"
#include "game/platform/device/NativeUtil.h"
#include "game/platform/device/ReviewData.h"
#include "game/platform/records/JsonTool.h"
#include "game/platform/records/RequestRecords.h"
#include "game/platform/records/ResultRecords.h"
#include "support/engine/EngineTest.h"

namespace Game {
namespace {

TEST(JsonTool, ListsAndMapsAreEncodedTwice) {
    const std::string list = JsonTool::List2Json(std::vector<SingleParam>{{"a"}, {"b"}});
    EXPECT_EQ(list, R"(["{\"param\":\"a\"}","{\"param\":\"b\"}"])");
    EXPECT_EQ(JsonTool::Json2List<SingleParam>(list).at(1).param, "b");

    // "z" goes in before "a" and must come out first, which a sorted map would not do.
    OrderedMap<std::string, SingleParam> records;
    records["z"] = {"1"};
    records["a"] = {"2"};
    const std::string map = JsonTool::Dictionary2Json(records);
    EXPECT_EQ(map, R"({"z":"{\"param\":\"1\"}","a":"{\"param\":\"2\"}"})");
    EXPECT_EQ(JsonTool::Json2Dictionary<SingleParam>(map)["a"].param, "2");
    EXPECT_EQ(JsonTool::Object2Json(Value::List{1, Value::Record{{"k", true}}}),
              R"(["1","{\"k\":\"true\"}"])");

    // Empty text or the wrong kind of container gives an empty result, while a broken element
    // inside a list throws.
    EXPECT_TRUE(JsonTool::Json2List<SingleParam>("").empty());
    EXPECT_TRUE(JsonTool::Json2List<SingleParam>("{}").empty());
    EXPECT_TRUE(JsonTool::Json2Dictionary<SingleParam>("[]").empty());
    EXPECT_THROW(JsonTool::Json2List<SingleParam>(R"(["{}","oops"])"), FormatError);
}

TEST(JsonTool, ReadsWhatFitsAndRefusesTheRest) {
    const auto login =
        JsonTool::Json2Object<stLoginCallBack>(R"({"code":"-3","userId":17,"jwttoken":null,"other":[]})");
    // The text "-3" became a number, 17 became text, null and the absent userName became empty,
    // and the unknown field was dropped.
    EXPECT_EQ(JsonTool::Object2Json(login), R"({"code":-3,"userId":"17","jwttoken":"","userName":""})");
    // 2147483648 is one more than a 32-bit int holds.
    for (const char* json : {"", "[]", R"({"code":true})", R"({"code":2147483648})", R"({"userId":{}})"})
        EXPECT_THROW(JsonTool::Json2Object<stLoginCallBack>(json), FormatError) << json;
}

TEST(ReviewData, AllowsOneADayThreeAWeekAndFiveAMonth) {
    // Weeks start at multiples of 7 and months at multiples of 30. In the first row the second
    // query of day 8 is refused but still counts, so day 10 is the fourth of its week and is
    // refused too.
    const std::pair<std::vector<int>, const char*> cases[] = {
        {{8, 8, 9, 10}, "ynyn"},
        {{7, 8, 9, 10, 14}, "yyyny"},
        {{30, 35, 42, 49, 56, 59, 63}, "yyyyyny"},
        {{360, 361, 362, 364, 365, 366}, "yyyyyn"},
    };
    for (const auto& [days, expected] : cases) {
        ReviewData data;
        std::string answers;
        for (const int day : days)
            answers += data.CountQuery(day) ? 'y' : 'n';
        EXPECT_EQ(answers, expected);
    }
}

using ReviewThrottle = Testing::EngineTest;

TEST_F(ReviewThrottle, IsKeptInThePreferences) {
    EXPECT_TRUE(NativeUtil::isReviewCanShow());
    // The dots match the braces, which a regular expression could read as a repeat count. Both
    // counters are still 0 after the first query.
    EXPECT_THAT(Preferences::GetString("Review_data"),
                testing::MatchesRegex(
                    R"(."lastDay":[0-9]+,"lastWeek":[0-9]+,"lastMonth":[0-9]+,"weekTime":0,"monthTime":0.)"));
    // Stored text that holds no record refuses the review instead of starting afresh.
    Preferences::SetString("Review_data", "null");
    EXPECT_FALSE(NativeUtil::isReviewCanShow());
}

} // namespace
} // namespace Game
