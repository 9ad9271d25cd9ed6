/*
 * Binds a small family of C++ types to Lua and checks from scripts how objects, values, records,
 * enumerations, delegates, events and errors come across. Harbour() describes the types once in a
 * module that the tests share, and the fixture installs it into a LuaState of its own for each
 * test. Scripts start with a global lantern whose lux is 5. A wrong call or a C++ exception comes
 * back as a Lua error, which ErrorOf turns into text.
 */
#include "runtime/tether/binding/Class.h"

#include "runtime/tether/LuaState.h"

#include <gmock/gmock.h>

namespace Tether {
namespace {

using testing::HasSubstr;

enum class Fuel : std::uint8_t { Oil = 1, Gas = 2 };
// Not registered with the module, so it reaches scripts as a plain number.
enum class Unlisted { Seven = 7 };

struct Beam {
    int x = 0, y = 0;

    // Changes x before it refuses a negative amount, so a failed call leaves a half-changed beam
    // behind, which the script's own copy must not show.
    void Grow(int by) {
        x += by;
        if (by < 0)
            throw RangeError("beams do not shrink");
        y += by;
    }
};

struct Reading {
    std::string text;
    Beam beam;
};

struct ILight {
    virtual ~ILight() = default;
    virtual int Lux() const = 0;
};

struct Wick {
    int length = 3;
};

struct Lamp {
    virtual ~Lamp() = default;
    // One value for the whole process that the fixture does not reset, so a name set by one test
    // is still there in the next.
    static inline std::string maker = "none";
    std::string name;
    Wick wick;
    int height = 2;
};

// The base that scripts see does not start the object, so a member of it needs a cast.
struct Lantern : ILight, Lamp {
    explicit Lantern(int lux) : m_lux(lux) {}

    int Lux() const override { return m_lux; }
    int Brighten(int by) { return m_lux += by; }
    std::string Light(int level, bool flicker, std::string_view note) noexcept {
        return std::to_string(level) + (flicker ? "~" : "-") + std::string(note);
    }
    bool Measure(int scale, Beam& beam, std::string& text) const {
        beam.x += scale;
        text += "!";
        return true;
    }

    Fuel fuel = Fuel::Oil;
    Delegate<int(int)> dimmer;
    Event<void(int)> burnt;
    Event<void(Wick&)> trimmed;
    OrderedMap<std::string, std::vector<int>> log;
    int m_lux;
};

struct Buoy {};

template <class T>
struct Mooring {};

const Module& Harbour() {
    static Module root;
    // The static module is filled on the first call only, since a second pass would register the
    // types again.
    if (!root.Children().empty())
        return root;
    Module& module = root.Nested("Sea.Harbour");
    // Lantern is registered ahead of Lamp, Wick, Beam and Fuel, so a type may be referred to
    // before its own registration. The forms of Aim differ only in the type of their one argument,
    // and each returns a text that tells the script which was chosen.
    Class<Lantern, Lamp>(module, "Lantern")
        .Implements<ILight>()
        .Constructor<int>()
        .Function<&Lantern::Light>("Light", Defaults(true, "dim"))
        .Function<&Lantern::Measure>("Measure")
        .Function<&Lantern::Brighten>("Brighten")
        .Function("Aim", [](Lantern&, std::string_view) { return "text"; })
        .Function("Aim", [](Lantern&, float) { return "number"; })
        .Function("Aim", [](Lantern&, std::int64_t) { return "long"; })
        .Function("Aim", [](Lantern&, Beam) { return "beam"; })
        .Function("Aim", [](Lantern&, Delegate<int(int)>) { return "delegate"; })
        .Function("Aim", [](Lantern&, const LuaFunction&) { return "function"; })
        .Function("Burn", [](Lantern& self, int hours) { self.burnt(hours); })
        .Function("Trim", [](Lantern& self, Wick& wick) { self.trimmed(wick); })
        .Function("TrimSpare",
                  [](Lantern& self) {
                      // Lent to the handlers by reference and gone when the function returns, so a
                      // script that keeps it must not reach it afterwards.
                      Wick spare;
                      self.trimmed(spare);
                  })
        .Function("Dim", [](Lantern& self, int level) { return self.dimmer(level); })
        .Function("Double", [](Lantern& self) { self.dimmer = [](int level) { return 2 * level; }; })
        .Indexer([](Lantern& self, int key) { return self.m_lux + key; },
                 [](Lantern& self, int key, int lux) { self.m_lux = lux - key; })
        .Variable<&Lantern::fuel>("fuel")
        .Variable<&Lantern::dimmer>("dimmer")
        .Variable<&Lantern::log>("log")
        .Variable<&Lantern::Lux>("lux")
        .Event<&Lantern::burnt>("burnt")
        .Event<&Lantern::trimmed>("trimmed");
    Class<Lamp>(module, "Lamp")
        .Constant("Limit", 10)
        .Variable<&Lamp::name>("name")
        .Variable<&Lamp::wick>("wick")
        .Variable<&Lamp::height>("height")
        .Variable<&Lamp::maker>("maker");
    Class<Wick>(module, "Wick").Variable<&Wick::length>("length");
    Class<Buoy>(module, "Buoy").Lazy().Constructor<>();
    // The type arguments are spelled out by hand. Scripts see them joined by underscores, and
    // error messages show them between angle brackets.
    Class<Mooring<Wick>>(module, {"Mooring", {"int", "Sea.Harbour.Wick"}}).Constructor<>();
    ValueClass<Beam>(module, "Beam")
        .Function<&Beam::Grow>("Grow")
        .Function("__mul",
                  [](Beam a, int by) {
                      return Beam{a.x * by, a.y * by};
                  })
        .Function("__mul",
                  [](Beam a, Beam b) {
                      return Beam{a.x * b.x, a.y * b.y};
                  })
        .Function("__unm",
                  [](Beam a) {
                      return Beam{-a.x, -a.y};
                  })
        .Variable<&Beam::x>("x")
        .Variable<&Beam::y>("y");
    Record<Reading>(module, "Reading").Variable<&Reading::text>("text").Variable<&Reading::beam>("beam");
    Enum<Fuel>(module, "Fuel", {{"Oil", Fuel::Oil}, {"Gas", Fuel::Gas}});
    Library(module, "Tools")
        .Function("LuxOf", [](const ILight& light) { return light.Lux(); })
        .Function("AsLamp", [](std::shared_ptr<Lamp> lamp) { return lamp; })
        .Function("Echo", [](Rest rest) { return rest; })
        .Function("Reread", [](Reading reading) { return reading; })
        .Function("Unlisted", [](Unlisted value) { return value; })
        .Function("Narrow", [](int a, unsigned b, char16_t c) { return std::tuple(a, b, c); });
    // Both shapes take an int but differ in their result, so a Burnt is refused where a Dimmer is
    // expected.
    module.AddDelegateConstructor("Dimmer", Shape<int(int)>::kText);
    module.AddDelegateConstructor("Burnt", Shape<void(int)>::kText);
    return root;
}

class ClassTest : public testing::Test {
protected:
    ClassTest() {
        m_lua.Install(Harbour());
        // Names missing from the globals are looked up in Sea.Harbour, so scripts can write
        // Lantern for Sea.Harbour.Lantern.
        m_lua.DoString("setmetatable(_G, { __index = Sea.Harbour }) lantern = Lantern.New(5)");
    }

    // Gives the message of the script's error, or an empty text if it ran to its end. Exceptions
    // other than LuaException pass through and fail the test.
    std::string ErrorOf(std::string_view code) {
        try {
            m_lua.DoString(code);
            return "";
        } catch (const LuaException& error) {
            return error.what();
        }
    }

    void Run(std::string_view code) { EXPECT_EQ(ErrorOf(code), ""); }

    LuaState m_lua;
};

TEST_F(ClassTest, ReachesOwnInheritedAndStaticMembers) {
    // Setting index 1 to 8 stores 8 - 1 = 7 as the lux, so index 2 reads 9, get_Item(3) gives 10
    // and Brighten(2) ends at 9. Lamp has no constructor bound, hence no New.
    Run(R"(
        lantern.name, Lantern.maker = "bow", "Ada"
        assert(lantern.name == "bow" and Lamp.maker == "Ada" and lantern.maker == "Ada")
        assert(Lantern.Limit == 10 and lantern.Limit == 10 and lantern.missing == nil and Lamp.New == nil)
        assert(Tools.LuxOf(lantern) == 5 and tostring(lantern) == "Sea.Harbour.Lantern")
        assert(rawequal(Tools.AsLamp(lantern), lantern) and Tools.AsLamp(nil) == nil)
        lantern.this[1] = 8
        assert(lantern.lux == 7 and lantern[2] == 9 and lantern:get_Item(3) == 10)
        lantern.height = lantern.height + 1
        assert(lantern.height == 3 and lantern:Brighten(2) == 9 and lantern.lux == 9)
    )");
}

TEST_F(ClassTest, ChoosesFormsAndFillsInDefaults) {
    // Arguments left out take their defaults, true and "dim", but a nil given for the note counts
    // as empty text. The string "1" picks the text form although it could be read as a number.
    Run(R"(
        assert(lantern:Light(1) == "1~dim" and lantern:Light(2, false) == "2-dim")
        assert(lantern:Light(3, true, nil) == "3~")
        for form, argument in pairs { text = "1", number = 1, long = int64.New(1), beam = { x = 1, y = 2 },
                                      delegate = Dimmer(print), ["function"] = print } do
            assert(lantern:Aim(argument) == form, form)
        end
    )");
}

TEST_F(ClassTest, ReturnsOutParametersAfterTheResult) {
    // A nil stands for a fresh value: x goes from 0 to 2 and the text from empty to "!". The
    // second call returns 2 + 3 = 5 in another beam and leaves the one passed in at 2.
    Run(R"(
        local ok, beam, text = lantern:Measure(2, nil, nil)
        assert(ok == true and beam.x == 2 and text == "!")
        local _, again, longer = lantern:Measure(3, beam, text)
        assert(again.x == 5 and beam.x == 2 and longer == "!!")
    )");
}

TEST_F(ClassTest, ValuesAreWrittenBackUnlessTheCallFails) {
    // Grow(2) takes the beam from (1, 0) to (3, 2). Grow(-1) lowers x to 2 on the C++ side and
    // then throws, and the script still sees 3.
    Run(R"(
        local beam = Beam.New("ignored")
        beam.x = 1
        beam:Grow(2)
        assert(not pcall(beam.Grow, beam, -1) and beam.x == 3 and beam.y == 2)
        assert((beam * 2).x == 6 and (beam * beam).y == 4 and (-beam).x == -3)
    )");
}

TEST_F(ClassTest, ConvertsContainersRecordsEnumerationsAndNumbers) {
    // The keys of log are texts, so 7 comes back as "7". Fractions are cut towards zero, 2.9 to 2
    // and -2.7 to -2. As an unsigned, -1 wraps to 4294967295, and 65601 keeps its low 16 bits,
    // 65601 - 65536 = 65. Fuel has no name for 9, so that prints as its number.
    Run(R"(
        lantern.log = { dusk = { 1, 2 }, [7] = {} }
        assert(lantern.log.dusk[2] == 2 and #lantern.log["7"] == 0)
        local reading = Tools.Reread { text = "a\0b", beam = { x = 1, y = 2 } }
        assert(type(reading) == "table" and reading.text == "a\0b" and reading.beam.y == 2)
        lantern.fuel = Fuel.IntToEnum(2.9)
        assert(lantern.fuel == Fuel.Gas and tostring(Fuel.Gas) == "Gas" and Fuel.Gas:ToInt() == 2)
        assert(tostring(Fuel.IntToEnum(9)) == "9" and Tools.Unlisted(7) == 7)
        local a, b, c = Tools.Narrow(-2.7, -1, 65601)
        assert(a == -2 and b == 4294967295 and c == 65)
    )");
}

TEST_F(ClassTest, AnyValueComesBackAsItWent) {
    // The largest uint64 is more than a double can hold exactly, so it has to travel as a type of
    // its own. The count of 2 shows that trailing nils are not dropped.
    Run(R"(
        local values = { true, 1.5, "text", {}, print, lantern, lantern.wick, Fuel.Gas, int64.New("-9"),
                         uint64.New("18446744073709551615"), coroutine.create(print), io.stdout }
        for index, value in ipairs { Tools.Echo(unpack(values)) } do assert(value == values[index], index) end
        assert(select("#", Tools.Echo(nil, nil)) == 2 and Tools.Echo(Beam.New()).x == 0)
    )");
}

TEST_F(ClassTest, WrongCallsAreScriptErrorsThatSayWhy) {
    // The count in a message includes the object before the colon, so Burn() already has 1
    // argument. The rows share one lantern, and what one leaves set is there for the next. In the
    // last row the callback calls Dim, which calls the callback again, until the overflow arrives
    // as an ordinary script error.
    const std::pair<const char*, const char*> cases[] = {
        {"lantern:Burn()", "LuaState:1: no overload for method takes '1' arguments"},
        {"lantern:Brighten()", "LuaState:1: no overload for method takes '1' arguments"},
        {"lantern:Brighten('x')", "number expected, got string"},
        {"Lantern.Brighten(Beam.New(), 1)", "Sea.Harbour.Lantern expected, got Sea.Harbour.Beam"},
        {"lantern:Light(1, true, '', 4)", "invalid arguments to method: Sea.Harbour.Lantern.Light"},
        {"lantern:Aim(true)", "invalid arguments to method: Sea.Harbour.Lantern.Aim"},
        {"Lantern.New()", "invalid arguments to ctor method: Sea.Harbour.Lantern.New"},
        {"Mooring_int_Sea_Harbour_Wick.New(1)",
         "invalid arguments to ctor method: Sea.Harbour.Mooring<int,Sea.Harbour.Wick>.New"},
        {"return Beam.New() * 'x'", "invalid arguments to method: Sea.Harbour.Beam.op_Multiply"},
        {"Lantern.Burn(nil, 1)", "Sea.Harbour.Lantern expected, got nil"},
        {"Lantern.Burn(Beam.New(), 1)", "Sea.Harbour.Lantern expected, got Sea.Harbour.Beam"},
        {"Lantern.Burn(io.stdout, 1)", "Sea.Harbour.Lantern expected, got userdata"},
        {"Tools.Reread { beam = { x = 1 } }", "Sea.Harbour.Beam expected, got table"},
        {"lantern.fuel = 1", "LuaState:1: Sea.Harbour.Fuel expected, got number"},
        {"lantern.log = { dusk = { 'x' } }", "number expected, got string"},
        {"lantern.lux = 1", "LuaState:1: field or property Sea.Harbour.Lantern.lux is read-only"},
        {"Fuel.Oil = 1", "is read-only"},
        {"lantern.burnt = print",
         "The event 'Sea.Harbour.Lantern.burnt' can only appear on the left hand side of "
         "+= or -= when used outside of the type 'Sea.Harbour.Lantern'"},
        {"lantern.dimmer = Burnt(print)", "got TetherRuntime.Delegate"},
        {"Dimmer()", "function expected"},
        {"Dimmer(print, 1)", "table expected"},
        {"lantern.dimmer = function() end lantern:Dim(1)", "number expected, got nil"},
        {"lantern.dimmer = function() return (lantern:Dim(1)) end lantern:Dim(1)", "stack overflow"},
    };
    for (const auto& [code, message] : cases)
        EXPECT_THAT(ErrorOf(code), HasSubstr(message)) << code;
}

TEST_F(ClassTest, RemovingOneSubscriptionLeavesTheOthersOfThatFunction) {
    // A bare function gets the hours and records them negated; with an owner it gets owner and
    // hours and records the hours as they are. So Burn(1) adds -1 and 1, Burn(2) only 2 once the
    // bare one is removed, and Burn(3) nothing. The second removal uses a newly made Burnt, which
    // matches by function and owner. The other lantern keeps its subscription throughout and adds
    // -4, then -5 through its dimmer.
    Run(R"(
        local heard, owner, other = {}, {}, Lantern.New(1)
        local function hear(first, second) heard[#heard + 1] = second or -first return 4 end
        lantern.burnt = lantern.burnt + hear + Burnt(hear, owner)
        other.burnt = other.burnt + hear
        other.dimmer = hear
        lantern:Burn(1)
        lantern.burnt = lantern.burnt - hear
        collectgarbage()
        lantern:Burn(2)
        lantern.burnt = lantern.burnt - Burnt(hear, owner)
        lantern:Burn(3)
        other:Burn(4)
        assert(other:Dim(5) == 4 and table.concat(heard, " ") == "-1 1 2 -4 -5")
    )");
}

TEST_F(ClassTest, DelegatesAreCalledComparedAndCombined) {
    // A combined delegate runs its parts in order and returns the last result: count is called
    // once, and double makes 3 into 6. Taking away the only part left gives nil, not an empty
    // delegate.
    Run(R"(
        assert(lantern.dimmer == nil)
        lantern:Double()
        local double, calls = lantern.dimmer, 0
        local function count(level) calls = calls + 1 return level end
        assert(double(4) == 8 and double == lantern.dimmer)
        lantern.dimmer = count + double
        assert(lantern:Dim(3) == 6 and calls == 1)
        lantern.dimmer = lantern.dimmer - count
        assert(lantern.dimmer == double and lantern.dimmer - double == nil)
    )");
}

// Nothing keeps the script's callback alive for its call, so the address sanitizer sees any use of it after
// the script has released it.
TEST_F(ClassTest, AScriptCallbackMayReleaseItselfDuringItsCall) {
    // The first callback still has its level after clearing itself, so it returns 1 + 1 = 2. In
    // the second, the replacement set before the error stays in force, so the next Dim(1) gives 0.
    Run(R"(
        lantern.dimmer = function(level) lantern.dimmer = nil return level + 1 end
        assert(lantern:Dim(1) == 2 and lantern.dimmer == nil)
        lantern.dimmer = function(level) lantern.dimmer = function() return 0 end error("dim") end
        assert(not pcall(lantern.Dim, lantern, 1) and lantern:Dim(1) == 0)
    )");
}

TEST_F(ClassTest, APartKeepsItsOwnerAndWhatIsLentExpires) {
    // The wick is part of a lantern that no variable holds, so it must keep that lantern alive
    // through the collection. Trim hands the handler the same object that the script has.
    // TrimSpare then leaves its local in the global kept, which the next script finds expired.
    Run(R"(
        local wick = Lantern.New(1).wick
        collectgarbage()
        lantern.trimmed = lantern.trimmed + function(given) given.length, kept = 1, given end
        lantern:Trim(wick)
        assert(rawequal(kept, wick) and wick.length == 1)
        lantern:TrimSpare()
    )");
    EXPECT_THAT(ErrorOf("return kept.length"), HasSubstr("attempt to index length on a nil value"));
}

TEST_F(ClassTest, ALazyClassOpensOnceAtItsFirstUse) {
    // Plain rawget does not open the class, so this check has to come before the first use.
    Run(R"(
        assert(rawget(Sea.Harbour, "Buoy") == nil)
        assert(require("Sea.Harbour.Buoy") == Sea.Harbour.Buoy and getmetatable(Buoy.New()) == Buoy)
    )");
}

TEST_F(ClassTest, SubscribingAndRemovingLeavesMemoryFlat) {
    // Each round makes a new closure, so anything kept per round would add up. Several collections
    // follow, because Lua frees an object with a finalizer only in a cycle after the one that
    // finds it dead.
    const auto kilobytesAfter = [&](int rounds) {
        m_lua.DoString("for round = 1, " + std::to_string(rounds) + R"( do
            local function handler() return round end
            lantern.burnt = lantern.burnt + handler
            lantern.burnt = lantern.burnt - handler
            if round % 500 == 0 then collectgarbage() end
        end)");
        for (int pass = 0; pass < 4; ++pass)
            m_lua.CollectGarbage();
        return m_lua.DoString("return collectgarbage('count')").front().AsDouble();
    };
    // The first 2,000 rounds let one-time growth happen before the measurement. The next 100,000
    // may add 100 kilobytes, about one byte a round.
    const double before = kilobytesAfter(2'000);
    EXPECT_LT(kilobytesAfter(100'000), before + 100);
}

} // namespace
} // namespace Tether
