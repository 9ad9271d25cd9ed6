#include "runtime/tether/LuaState.h"
#include "support/game/ScriptHostTest.h"

namespace Game {
namespace {

using Base::Delegate;
using Base::Guarded;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

/// Line 2 is the `__gc` of proxies that re-arm themselves and fail while `failing` is above 0; line 4 raises.
std::string ErrorsScript(std::string_view statement) {
    return R"(failing, heard, first = 0, 0, newproxy(true) local meta = getmetatable(first)
function meta.__gc(p) newproxy(p) if failing > 0 then failing = failing - 1 error('__gc fails') end end
for _ = 1, 100 do newproxy(first) end first = nil
function Raise(text) )" +
           std::string(statement) + " end\n";
}

struct Kind {
    const char* name;
    /// How many collections fail from the next allocation on, when a call from the program is made.
    int failing;
    const char* statement;
    /// What the error's line says, and the line of Errors.lua that it names.
    const char* message;
    const char* line;
};

const Kind kKinds[] = {
    // The first collection after the arming, such as one while the argument is pushed, fails.
    {"a failing __gc", 1, "if failing == 0 then failing = 1 local t = {text} end", "Errors.lua:2: __gc fails",
     "Errors.lua:2:"},
    {"a failing __tostring", 0, "error(setmetatable({}, {__tostring = function() error('x') end}))",
     "(error object is a table value)", "Errors.lua:4:"},
    {"a table", 0, "error({})", "(error object is a table value)", "Errors.lua:4:"},
    {"nil", 0, "error(nil)", "(error object is a nil value)", "Errors.lua:4:"},
    {"true", 0, "error(true)", "(error object is a boolean value)", "Errors.lua:4:"},
    {"a table that says 42", 0, "error(setmetatable({}, {__tostring = function() return 42 end}))", "42",
     "Errors.lua:4:"},
    {"a __tostring that calls tostring", 0,
     "tostring(setmetatable({}, {__tostring = function(self) return tostring(self) end}))", "stack overflow",
     "Errors.lua:4:"},
    {"coroutines that nest for ever", 0, "local function f() coroutine.wrap(f)() end coroutine.wrap(f)()",
     "stack overflow", "Errors.lua:4:"},
    {"recursion through a library function", 0,
     "local function f(s) return (s:gsub('.', f)) end f('ab' .. text)", "stack overflow", "Errors.lua:4:"},
};

class ScriptErrors : public Testing::ScriptHostTest, public testing::WithParamInterface<Kind> {
protected:
    ScriptErrors() {
        AddScript("Errors.lua", ErrorsScript(GetParam().statement));
        StartHost();
        Lua().DoFile("Errors.lua");
        // Every allocation from now on collects, up to the finalizers: a step of no size has no limit.
        Run("collectgarbage('setpause', 0) collectgarbage('setstepmul', 0) collectgarbage()");
    }

    void ExpectLogged() {
        EXPECT_THAT(m_log.Errors(), Contains(AllOf(HasSubstr(GetParam().message), HasSubstr(GetParam().line),
                                                   HasSubstr("stack traceback:"))));
    }

    int Heard() { return Lua().Globals().Get<int>("heard"); }

    /// Calls from the program: the error is that call's, and the state serves the next call.
    template <class Invoke>
    void ExpectCallFails(Invoke invoke) {
        // Set from here, since any allocation of a script would collect at once.
        Lua().Globals().Set("failing", GetParam().failing);
        EXPECT_FALSE(Guarded(invoke));
        ExpectLogged();
        Run("failing = 0 heard = heard + 1");
        EXPECT_EQ(Heard(), 1);
    }
};

TEST_P(ScriptErrors, OfADelegateAreThatCallsAndSayWhere) {
    const auto raise = Lua().Globals().Get<Delegate<void(std::string)>>("Raise");
    ExpectCallFails([&] { raise("text"); });
}

TEST_P(ScriptErrors, OfAFunctionThatTheProgramCallsAreThatCallsAndSayWhere) {
    const Tether::LuaFunction raise = Lua().GetFunction("Raise");
    ExpectCallFails([&] { raise.Call(std::string("text")); });
}

TEST_P(ScriptErrors, OfAListenerAreLoggedAndTheOtherListenersAndTheCoroutinesRunInTheSameFrame) {
    Run(R"(
        UpdateBeat:Add(function() Raise("text") end)
        UpdateBeat:Add(function() heard = heard + 1 end)
        coroutine.start(function() coroutine.step() heard = heard + 10 end)
    )");
    Step();
    ExpectLogged();
    EXPECT_EQ(Heard(), 11);
}

TEST_P(ScriptErrors, OfACoroutineAreLoggedAndTheOthersResumeInTheSameFrame) {
    Run(R"(
        local function waitThen(what) coroutine.step() what() end
        local function hear() heard = heard + 1 end
        for _ = 1, 3 do coroutine.start(waitThen, hear) end
        coroutine.start(waitThen, function() Raise("text") end)
        for _ = 1, 3 do coroutine.start(waitThen, hear) end
        coroutine.start(function() coroutine.step(2) heard = heard + 10 end)
    )");
    Step();
    ExpectLogged();
    EXPECT_EQ(Heard(), 6);
    Step();
    EXPECT_EQ(Heard(), 16);
}

using ScriptErrorsOfTheBaseScript = Testing::ScriptHostTest;

// As a signal's break-in or a lack of memory would, an error cuts the frame short right after the first
// resume.
TEST_F(ScriptErrorsOfTheBaseScript, LeaveTheWaitsThatTheFrameHadNotHandledForTheNext) {
    StartHost();
    Run(R"(
        heard = 0
        local function cutShort()
            if debug.getinfo(2, "S").source == "@tether.lua" then debug.sethook() error("cut short", 0) end
        end
        local function hear()
            coroutine.step()
            heard = heard + 1
            if heard == 1 then debug.sethook(cutShort, "", 1) end
        end
        for _ = 1, 6 do coroutine.start(hear) end
    )");
    Step();
    EXPECT_EQ(Lua().Globals().Get<int>("heard"), 1);
    Step();
    EXPECT_EQ(Lua().Globals().Get<int>("heard"), 6);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ScriptErrors, testing::ValuesIn(kKinds), [](const auto& info) {
    std::string name = info.param.name;
    std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
    return name;
});

} // namespace
} // namespace Game
