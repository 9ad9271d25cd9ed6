#pragma once

#include "runtime/tether/LuaState.h"
#include "support/engine/EngineTest.h"

namespace Testing {

/// A headless engine and a started Lua state with every binding, but no script host.
class BindingTest : public EngineTest {
protected:
    BindingTest();

    /// Fails the test if the script does.
    void Run(std::string_view code);

    /// The script's error; empty if it has none.
    std::string ErrorOf(std::string_view code);

    Tether::LuaState m_lua;
};

} // namespace Testing
