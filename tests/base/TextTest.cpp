#include "base/Numeric.h"
#include "base/text/Format.h"
#include "base/text/Json.h"
#include "base/text/NumberText.h"
#include "base/text/Strings.h"
#include "base/text/Unicode.h"

#include <gmock/gmock.h>

using namespace Base;

TEST(Format, FillsNumberedPlaceholders) {
    EXPECT_EQ(Format("{1} {0} {{{0}}} {2}", "a", true, 0.1f), "True a {a} 0.1");
    EXPECT_EQ(Format("{0:F1} {0:0.00} {1:D3} {1:X2}", 2.26, 10), "2.3 2.26 010 0A");
    for (std::string_view pattern : {"{1}", "{", "}", "{x}", "{0:Q}"})
        EXPECT_THROW(Format(pattern, 1), FormatError) << pattern;
}

TEST(NumberText, WritesTheShortestTextAndReadsOnlyWholeNumbers) {
    EXPECT_EQ(NumberToText(1500.0f) + " " + NumberToText(1e-5) + " " + NumberToText(1e20f),
              "1500 1E-05 1E+20");
    EXPECT_EQ(Parse<int>(" +12\n"), 12);
    EXPECT_EQ(Parse<float>("-1.5E2"), -150.0f);
    for (std::string_view text : {"", "1.5", "12a", "+-1", "2147483648"})
        EXPECT_FALSE(TryParse<int>(text)) << text;
}

TEST(Numeric, FloatsBecomeIntegersWhateverTheirValue) {
    EXPECT_EQ(Truncate(NAN), 0);
    EXPECT_EQ(Truncate(3e9f), INT32_MAX);
    EXPECT_EQ(Truncate<std::int64_t>(-INFINITY), INT64_MIN);
    EXPECT_EQ(RoundToInt(2.5f) + RoundToInt(3.5f), 6);
}

TEST(Unicode, ConvertsAndReplacesWhatIsMalformed) {
    EXPECT_EQ(ToUtf16("aé鱼🐟"), u"aé鱼🐟");
    EXPECT_EQ(ToUtf8(u"aé鱼🐟"), "aé鱼🐟");
    EXPECT_EQ(Utf16Length("鱼🐟"), 3u);
    EXPECT_EQ(ToUtf32("\xE9\xB1z\xED\xA0\x80"), U"\uFFFDz\uFFFD");
    EXPECT_EQ(ToUtf8(std::u16string(1, 0xD800)), "\uFFFD");
}

TEST(Strings, SplitsFieldsAndLines) {
    EXPECT_THAT(Split("a||b|", '|'), testing::ElementsAre("a", "", "b", ""));
    EXPECT_THAT(SplitLines("a\r\n\nb\rc\n"), testing::ElementsAre("a", "", "b", "c"));
}

TEST(Json, KeepsOrderAndNumberKinds) {
    const std::string text = R"({"z":1,"a":[1.0,5000000000,null,true],"é":"\"\n"})";
    const Value value = ParseJson(text);
    EXPECT_EQ(value.Member("a").AsList()[0].GetKind(), Value::Kind::Double);
    EXPECT_EQ(ToJson(value), text);
    for (const std::string& bad : {text.substr(0, 9), text + "x", std::string(), std::string(100000, '[')})
        EXPECT_THROW(ParseJson(bad), FormatError);
}
