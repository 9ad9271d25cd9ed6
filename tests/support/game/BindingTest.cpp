/*
 * Binds a Lua state to the game and runs scripts in it, with script errors handed back as text.
 */
#include "support/game/BindingTest.h"

#include "game/bindings/DelegateFactory.h"
#include "game/bindings/LuaBinder.h"

namespace Testing {

BindingTest::BindingTest() {
    m_lua.OpenNativeModules();
    Game::LuaBinder::Bind(m_lua);
    Game::DelegateFactory::Init();
    m_lua.Start();
}

void BindingTest::Run(std::string_view code) {
    // Comparing the text, not a flag, puts the script's error into the failure message.
    EXPECT_EQ(ErrorOf(code), "");
}

std::string BindingTest::ErrorOf(std::string_view code) {
    try {
        m_lua.DoString(code);
        return "";
    } catch (const Tether::LuaException& error) {
        return error.what();
    }
}

} // namespace Testing
