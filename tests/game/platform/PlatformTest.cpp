/*
 * Sets up what the platform tests share: the sample's service settings go into the test package, a
 * recorder is registered for each event name of a fixed list, and three SDK classes get short Lua
 * names. Recorders append to m_events, and TakeEvents ticks the event manager between frames until
 * enough lines have gathered.
 */
#include "game/platform/PlatformTest.h"

#include "base/io/Files.h"
#include "game/core/events/GameEventManager.h"
#include "game/platform/bridge/CallbackHelper.h"
#include "support/Paths.h"

namespace Testing {

using namespace Game;

PlatformTest::PlatformTest() {
    m_package.Write("Config/services.json", ReadFile(SourcePath("sample/package/Config/services.json")));
    for (const char* name :
         {"CALLBACK_SDK_LOGIN_CALLBACK", "CALLBACK_SDK_LOGOUT", "CALLBACK_SDK_USER_UNDERRAGE",
          "CALLBACK_SDK_USER_NOT_COMPLETED_REALNAME_VERIFICATION", "CALLBACK_SDK_BIND_ACCOUNT_CALLBACK",
          "CALLBACK_SDK_CHECK_IDENTITY_CALLBACK", "CALLBACK_SDK_GET_LAST_LOGIN_TYPE_CALLBACK",
          "CALLBACK_SDK_LOGIN_PHONECODE", "CALLBACK_SDK_SURVEY_CALLBACK", "CALLBACK_SDK_SURVEY_NEEDED",
          "CALLBACK_SDK_LOGIN_LIMITED", "PLAYER_EVENT_INSTALL_REFERRER", "C_ANDROID_FOLDSTATE",
          "NATIVESHARE_RESULT"}) {
        GameEventManager::Instance()->RegisterEvent(name, [this, name](const Value::List& values) {
            // An event without values leaves just its name.
            std::string& line = m_events.emplace_back(name);
            for (const Value& value : values)
                line += "|" + value.ToString();
        });
    }
    Run("Sdk, Login, Rules = SDKFramework.SDKInterface, KVSDK.LoginSDK.Instance, KVSDK.BanShuSDK.Instance");
}

bool PlatformTest::RunUntil(const std::string& condition) {
    // The double negation turns any Lua value, nil included, into a boolean.
    return StepUntil([&] { return m_lua.DoString("return not not (" + condition + ")").at(0).AsBool(); });
}

std::vector<std::string> PlatformTest::TakeEvents(std::size_t count) {
    // With a count of 0 the size test holds at once, but the tick comes first, so events already
    // queued are still taken.
    EXPECT_TRUE(StepUntil([&] {
        GameEventManager::Instance()->Tick();
        return m_events.size() >= count;
    }));
    // Leaves an empty vector, so the next call starts from nothing.
    return std::exchange(m_events, {});
}

std::size_t PlatformTest::CountHelpers() {
    return SceneObject::FindAllOfType<CallbackHelper>().size();
}

void PlatformTest::ExpectNotLogged(std::initializer_list<std::string_view> secrets) const {
    for (const std::string_view secret : secrets)
        EXPECT_FALSE(m_log.Contains(secret)) << secret;
}

} // namespace Testing
