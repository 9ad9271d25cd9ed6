/*
 * Checks how the core services look from Lua: events, fixed-point numbers, data tables and battle
 * rules. Most of the care goes into the border between the two languages, where nil arguments must
 * keep their place, overloads are chosen by the types given, and out parameters come back as extra
 * results. Handles made through the raw table functions have to be released, which the table test
 * counts at its end.
 */
#include "game/core/events/GameEventManager.h"
#include "runtime/coreengine/CoreEngine.h"
#include "runtime/coreengine/PoolCompiler.h"
#include "support/game/BindingTest.h"

namespace Game {
namespace {

using testing::HasSubstr;
using CoreBindings = Testing::BindingTest;

TEST_F(CoreBindings, GameEventsReachScriptsAsSeparateArguments) {
    // The handler stores select("#", ...) because the length of a table with a nil inside is not
    // reliable. RegisterLuaEvent passes the owner before the event's own arguments and returns
    // what RemoveEvent later needs.
    Run(R"lua(
        bus, heard, owner = GameEventManager.Instance, {}, {}
        function hear(...) heard[#heard + 1] = { n = select("#", ...), ... } end
        bus:RegisterEvent("BITE", hear)
        owned = bus:RegisterLuaEvent("BITE", hear, owner)
        assert(bus == GameEventManager.Instance and bus:RegisterLuaEvent("BITE", nil) == nil)
    )lua");
    // The null in the middle arrives as nil and still counts: the plain handler gets 3 arguments,
    // and the one with an owner gets 4. The owner's handler was registered second but is heard
    // first.
    GameEventManager::Instance()->SendEventImmediately("BITE", {7, nullptr, true});
    // SendEvent waits for Tick, so the owner's handler must stay registered until then. The last
    // send finds no handler, which leaves one entry; its second value is the owner that was sent,
    // after the owner that is passed first.
    Run(R"lua(
        assert(heard[1].n == 4 and heard[1][1] == owner and heard[2].n == 3 and heard[2][1] == 7 and heard[2][3])
        heard = {}
        bus:RemoveEvent("BITE", hear)
        bus:SendEvent("BITE", owner)
        bus:Tick()
        bus:RemoveEvent("BITE", owned)
        bus:SendEventImmediately("BITE")
        assert(#heard == 1 and heard[1][2] == owner)
    )lua");
    EXPECT_THAT(ErrorOf("GameEventManager.Instance = nil"), HasSubstr("read-only"));
    EXPECT_THAT(ErrorOf("bus:RegisterEvent(nil, hear)"), HasSubstr("eventKey is null"));
    // A handler left out is refused, whereas the explicit nil above was accepted and returned nil:
    // the number of arguments decides.
    EXPECT_THAT(ErrorOf("bus:RegisterLuaEvent('BITE')"),
                HasSubstr("invalid arguments to method: GameEventManager.RegisterLuaEvent"));
}

TEST_F(CoreBindings, ACoroutineMayCatchAHandlersErrorAndGoOnInCompiledCode) {
    // Each of the 20 rounds catches an error thrown through the C++ event manager and then runs a
    // loop long enough to be compiled. Of its 300 turns 3 are multiples of 100, so a total of 60
    // shows that no round was lost.
    Run(R"lua(
        local bus, total = GameEventManager.Instance, 0
        bus:RegisterEvent("SNAP", function() error("snapped") end)
        coroutine.wrap(function()
            for _ = 1, 20 do
                pcall(bus.SendEventImmediately, bus, "SNAP")
                for turn = 1, 300 do total = total + (turn % 100 == 0 and 1 or 0) end
            end
        end)()
        assert(total == 60)
    )lua");
}

TEST_F(CoreBindings, FixedPointFormsAreTriedInTheirOrder) {
    // A plain number is a whole value and becomes 5000, while an int64 is taken as the raw value
    // 5. Operand order matters too: 10 * half gives a fixed-point number with raw value 5, but
    // half * 10 stays a factor. Components count from 0, so a[1] is y, and halving its 3 leaves 1.
    // The map keeps the order in which keys were added.
    Run(R"lua(
        local FInt, FInt3, FFactor = FIXEDMATH.FInt, FIXEDMATH.FInt3, FIXEDMATH.FFactor
        assert(tostring(FInt.New(5)) == "5000" and tostring(FInt.New(int64.New(5))) == "5")
        local a, half = FInt3.New(1000, 0, 2000), FFactor.New(1, 2)
        local dot, first, second = FInt3.Dot(a, FInt3.right)
        assert(dot:Equals(1000000) and first == a and second == FInt3.right)
        local five = FInt.New(int64.New(5))
        assert(five:Equals(FInt.New(int64.New(5))) and not five:Equals(FInt.one))
        assert(not five:Equals(half) and not five:Equals(5) and not five:Equals(nil) and not five:Equals(a))
        assert(FInt3.Lerp(FInt3.zero, a, half) == a * 0.5 and FFactor.__mul(a, half) == a / int64.New(2))
        assert((10 * half):Equals(FInt.New(int64.New(5))) and half * 10 == FFactor.New(5, 1))
        assert(not half:Equals(a) and not pcall(a.Equals, a, half) and FInt3.New(math.huge, 0, 0).x:Compare(0) > 0)
        a[1] = 3
        a:DivBy2()
        assert(a:Serialize() == "500|1|1000" and FInt3.New():Serialize("none") == "none")

        local map = Standard.Map_string_FIXEDMATH_FInt.New()
        map:Add("b", FInt.one)
        map.this.a = FInt.zero
        assert(table.concat(map.Keys) == "ba" and select(2, map:TryGetValue("b", nil)) == FInt.one)
    )lua");
    // A fixed-point number has no product with a plain Lua number.
    EXPECT_THAT(ErrorOf("return FIXEDMATH.FInt.one * 2"),
                HasSubstr("invalid arguments to method: FIXEDMATH.FInt.op_Multiply"));
}

TEST_F(CoreBindings, ScriptsReadTablesByVariableAndByRawHandle) {
    m_data.Write("elementdata.dpc", CoreEngine::CompilePool(R"({"fish": [{"tpId": 7, "name": "Köhler"}]})"));
    // The raw handle functions live in a module of their own, which must be open before the script
    // uses DataPoolVariable.
    m_lua.OpenModule("libluaDataPool", luaopen_libluaDataPool);
    // The length counts UTF-16 units, so the 6 letters of the name take 2 * 6 = 12 bytes. After
    // NativeString_Free the old pointer reads as an empty string, and after Dispose a handle kept
    // from the table is no longer valid.
    Run(R"lua(
        local tables, Variable, MAIN = DataPoolProxy.Instance, DataPoolVariable, E_DATA_POOL.MAIN
        tables:Init()
        assert(tables:GetTable(MAIN, "fish").this[0].this.name:ToString() == "Köhler")
        assert(tables:GetCacheTableDictKeyArray(MAIN, "fish", "tpId", "name", "Köhler")[1] == 7)
        assert(next(tables.TableCacheDict).value == "Köhler" and tables.poolDict[MAIN])
        tables.poolDict = tables.poolDict
        assert(tables:GetTable(E_DATA_POOL.LANGUAGE, "fish"))

        local row = Variable.DataPoolVariable_IndexOf(tables:FastGetTable(MAIN, "fish"), 0)
        local name = Variable.DataPoolVariable_MemberOf(row, "name")
        local text, pointer, length = Variable.DataPoolVariable_ToStringW(name, nil, nil)
        assert(Variable.IntPtrToStringW(pointer, 2 * length) == "Köhler")
        Variable.NativeString_Free(text)
        assert(Variable.IntPtrToStringW(pointer, 2 * length) == "")
        tables:Dispose()
        assert(not Variable.New(name):IsValid())
    )lua");
    EXPECT_EQ(CoreEngine_LiveHandles(), 0u);
}

TEST_F(CoreBindings, BattleRulesReturnTheirOutParameters) {
    // The trailing nils stand in for out parameters, whose values come back as results. The fish
    // is one unit above the tip, so the pull is straight down with a force of 1000.
    Run(R"lua(
        local Helper = BattleCore.CBattleHelper
        local level, sign, hold, ult = Helper.DecodeCMD(Helper.EncodeCMD(2, 1, true, false), nil, nil, nil, nil)
        assert(level == 2 and sign == 1 and hold == true and ult == false)
        local direction, force = Helper.GetRodForceByPosAngle(Helper.GetRodTipPosXY(0) + FIXEDMATH.FInt3.up, 0, nil, nil)
        assert(direction == -FIXEDMATH.FInt3.up and force == 1000)
    )lua");
}

} // namespace
} // namespace Game
