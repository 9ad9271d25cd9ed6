/*
 * Looks up service settings from a JSON file in the package, with overrides and fallbacks, and
 * checks what the errors for a damaged file give away.
 */
#include "game/core/ServiceSettings.h"

#include "support/engine/EngineTest.h"

namespace Game {
namespace {

using ServiceSettingsTest = Testing::EngineTest;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST_F(ServiceSettingsTest, ComeFromThePackageUnlessOverridden) {
    EXPECT_EQ(ServiceSettings::GetOr("Shop.url", "none"), "none");
    EXPECT_THAT([] { ServiceSettings::Get("Shop.url"); }, ThrowsMessage<StateError>(HasSubstr("Shop.url")));

    // Written after the failed lookups above, and still found by the next one.
    m_package.Write("Config/services.json", R"({"Shop.url": "http://shop.invalid", "Shop.port": 8080})");
    EXPECT_EQ(ServiceSettings::Get("Shop.url"), "http://shop.invalid");
    EXPECT_EQ(ServiceSettings::Get("Shop.port"), "8080");

    // A value put in by Set goes before both the file's value and the caller's fallback.
    ServiceSettings::Set("Shop.url", "");
    EXPECT_EQ(ServiceSettings::GetOr("Shop.url", "none"), "");
}

TEST_F(ServiceSettingsTest, ADamagedFileIsReportedWithoutItsSecrets) {
    for (const std::string_view text :
         {R"({"Shop.key": "hush)", R"(["hush"])", R"({"Shop.key": ["hush"]})"}) {
        m_package.Write("Config/services.json", text);
        EXPECT_THAT([] { ServiceSettings::Find("Shop.key"); },
                    ThrowsMessage<FormatError>(AllOf(HasSubstr("services.json"), Not(HasSubstr("hush")))));
    }
    // Its place is told, though the parser's own words are not.
    m_package.Write("Config/services.json", "{\"Shop.key\": \"hush\",,\n}");
    // Columns count from 1: the key, the colon and the value end at 19, the first comma is at 20
    // and the stray one at 21.
    EXPECT_THAT([] { ServiceSettings::Find("Shop.key"); },
                ThrowsMessage<FormatError>(AllOf(HasSubstr("services.json"),
                                                 HasSubstr("at line 1, column 21"), Not(HasSubstr("hush")))));
}

} // namespace
} // namespace Game
