/*
 * Starts the script host over two small data pools and calls the Util functions, partly from Lua
 * chunks that assert on the results and partly straight from C++. The fixture registers pools and
 * scripts before the host starts, then sets the globals Util and MAIN, which the chunks of the
 * tests rely on. Table lookups and grouping, calls by name, script loading and the change of
 * language are checked in turn.
 */
#include "game/core/events/GameEventManager.h"
#include "game/script/Calls.h"
#include "runtime/coreengine/CoreEngine.h"
#include "support/game/ScriptHostTest.h"

namespace Game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ScriptUtil : public Testing::ScriptHostTest {
protected:
    ScriptUtil() {
        // The second fish has the text "seven" where the others have the number 7, so grouping by
        // number must pass it over. Its 名字 and 重量 try keys outside ASCII.
        AddPool("elementdata.dpc", R"({
            "fish": [
                {"id": 1, "lake": 7, "rare": 0, "name": "鲈鱼", "size": {"kg": 1.5}, "baits": [[4], [5, 6]]},
                {"id": 2, "lake": "seven", "rare": 1, "name": "Pike", "名字": "狗鱼", "重量": 4},
                {"id": 3, "lake": 7, "rare": 2, "name": "Carp"}],
            "none": [],
            "common_language": [{"templateID": 1, "t": "Cast"}]})");
        // The same key as in the main pool with another text, so one lookup shows which language
        // is in use.
        AddPool("LanguageDPC/language_zh.dpc", R"({"common_language": [{"templateID": 1, "t": "抛竿"}]})");
        AddScript("it's.lua", "quoted = true");
        StartHost();
        Run("Util, MAIN = Corvid.Lua.Util, E_DATA_POOL.MAIN");
    }
};

TEST_F(ScriptUtil, ConvertsTablesAndRowsWithoutKeepingHandles) {
    // Taken before the first lookup; the chunk below must give back the handles it opens, misses
    // included.
    const std::size_t handles = CoreEngine_LiveHandles();
    Run(R"(
        local fish = Util.DataPoolGetTable(MAIN, "fish")
        assert(#fish == 3 and fish[1].name == "鲈鱼" and fish[1].size.kg == 1.5 and fish[1].baits[2][2] == 6)
        assert(fish[2]["名字"] == "狗鱼" and fish[2]["重量"] == 4)
        assert(Util.DataPoolLastLineGetTable(MAIN, "fish").id == 3)
        assert(Util.DataPoolSetKeyOfArray(MAIN, "fish", "fish", "id") == 1)
        assert(Util.DataPoolFindByKey(MAIN, "fish", 2).name == "Pike")

        assert(Util.DataPoolFindByKey(MAIN, "fish", 9) == nil and Util.DataPoolGetTable(MAIN, "birds") == nil)
        assert(#Util.DataPoolGetTable(MAIN, "none") == 0 and Util.DataPoolLastLineGetTable(MAIN, "none") == nil)
    )");
    EXPECT_EQ(CoreEngine_LiveHandles(), handles);
    // Rows 1 and 3 have lake 7, hence "13", although the value is passed as text. The second pair,
    // rare 2, leaves row 3.
    Run(R"(
        local rows = Util.GetArray(DataPoolProxy.Instance:GetTable(MAIN, "fish"))
        assert(#rows == 3 and rows[3]:MemberOf("name"):ToString() == "Carp")
        assert(Util.GetArray(rows[1]:MemberOf("absent")) == nil)
        assert(table.concat(Util.GetCacheTableDictKeyArray(MAIN, "fish", "id", "lake", "7")) == "13")
        assert(table.concat(Util.DataPoolIdArrayByCondition(MAIN, "fish", "id", "lake", "7", "rare", "2")) == "3")
    )");
    EXPECT_THAT(m_log.Errors(), IsEmpty());
}

TEST_F(ScriptUtil, GroupsAndFiltersRows) {
    // A nil column list keeps whole rows and an empty one gives no rows at all. Row 3 loses its
    // id, which is the key but not a listed column. Row 1 drops out because its rare is 0.
    Run(R"(
        local lakes = Util.TransVar2TableByKey(MAIN, "fish", "lake")
        assert(next(lakes) == 7 and next(lakes, 7) == nil and lakes[7][1].id == 1 and lakes[7][2].id == 3)
        assert(Util.FastTransVar2TableByKey(MAIN, "birds", "lake") == nil)

        local filter = Util.BuildDataPoolLuaTableWithColumnFilters
        local rare = filter(MAIN, "fish", "id", { "name", "absent" }, { "rare" })
        assert(rare[1] == nil and rare[3][1].name == "Carp" and rare[3][1].id == nil)
        assert(filter(MAIN, "fish", "lake", nil, nil)[7][1].baits[1][1] == 4)
        assert(next(filter(MAIN, "fish", "id", {}, nil)) == nil)
        assert(next(filter(MAIN, "fish", "id", nil, { "absent" })) == nil)
        assert(not pcall(filter, MAIN, "birds", "id", nil, nil))
    )");
}

TEST_F(ScriptUtil, CallsScriptsByName) {
    Run("Rod = { Cast = function(a, b) return a + b, 'far' end, Snap = function() error('snapped') end }");
    EXPECT_EQ(Util::CallMethodLazy("Rod", "Cast", {1, 2}), (Value::List{3.0, "far"}));
    Run("assert(Util.CallFunctionLazy('Rod.Cast', 1, 2)[2] == 'far')");
    // The plain call lets the Lua error through, while the lazy one turns an unknown name into
    // nullopt and a log line.
    EXPECT_THROW(Util::CallFunction("Rod.Snap"), Tether::LuaException);
    EXPECT_EQ(Util::CallFunctionLazy("Reel.Wind"), std::nullopt);
    EXPECT_TRUE(m_log.Contains("Lua function Reel.Wind not exists"));

    Util::ExecuteLuaSnippets("Rod.Snap()");
    EXPECT_THAT(m_log.Errors(),
                ElementsAre(HasSubstr("Lua exception : LuaState:1: snapped\n stack traceback:")));
    EXPECT_EQ(Util::FileLuaPath("a.b.Lua"), "LuaUI/a/b.lua");
}

TEST_F(ScriptUtil, TakesAScriptsNameAsAValue) {
    Util::LoadScript("it's");
    // Pasted unescaped between quotes in a chunk, this name would close them and set injected.
    Util::LoadScript("bit') injected = true --");
    Run("assert(quoted and not injected)");
}

TEST_F(ScriptUtil, HandsTheNewLanguageToTheScripts) {
    Run(R"(
        ids = ""
        function InitDataPool(id) ids = ids .. id end
        GameEventManager.Instance:RegisterEvent("UI_COMMOM_CHANGE_LANGUAGE", function() told = true end)
        Util.SetCurrentLanguage("zh")
        assert(ids == "2" and Gameplay.CGameSetting.CurLanguage == "zh" and not told)
        assert(Util.DataPoolFindByKey(MAIN, "common_language", 1).t == "抛竿")
    )");
    // The event waits for this tick, which is why told is still unset at the end of the chunk
    // above.
    GameEventManager::Instance()->Tick();
    Run("assert(told)");
}

} // namespace
} // namespace Game
