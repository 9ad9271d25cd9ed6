/*
 * Compiles JSON into table pools on disk and reads them through the proxy, its variables and its
 * iterators. The fixture writes main pools and pools for two languages, and its end checks that no
 * native handle is left. The tests cover lookup by key, falling back from a language to the main
 * pool, cached id lists, and reading through raw pointers.
 */
#include "game/datapool/DataPoolProxy.h"

#include "base/text/Json.h"
#include "game/core/events/GameEventManager.h"
#include "game/datapool/DataPoolElementIterator.h"
#include "runtime/coreengine/PoolCompiler.h"
#include "support/engine/EngineTest.h"

namespace Game {
namespace {

using enum E_DATA_POOL;
using testing::ElementsAre;
using testing::IsEmpty;

// Holds the awkward values: the lowest 32-bit id, characters beyond the basic plane, a zero
// character inside a name, and empty objects and lists. The ids are out of order and rank 2 occurs
// twice, on which later tests rely.
constexpr std::string_view kFish = R"([
    {"tpId": -2147483648, "name": "鲈鱼 🐟 ž\u0000!", "speed": 0.25, "zone": "reef", "rank": 1,
     "moves": [{"z": [1, 2], "a": {}}, {"grid": [[1.0], []]}], "home": {"y": "", "x": 3}},
    {"tpId": 20, "zone": "lake", "rank": 2},
    {"tpId": 10, "zone": "reef", "rank": 2}])";

class GameTables : public Testing::EngineTest {
protected:
    GameTables() {
        Write("elementdata.dpc", R"({"fish": )" + std::string(kFish) + R"(,
            "common_language": [{"templateID": 1, "t": "main 1"}, {"templateID": 2, "t": "main 2"}],
            "dialog_sequence": [{"sequenceID": 1, "t": "main sequence"}]})");
        Write("elementdata_split.dpc", R"({"mail_language": [{"templateID": 1, "t": "main mail"}]})");
        Write("LanguageDPC/language_DE.dpc", R"({"common_language": [{"templateID": 1, "t": "Köder"}],
            "dialog_sequence": [{"sequenceID": 1, "t": "Folge"}]})");
        Write("LanguageDPC/language_split_DE.dpc", R"({"mail_language": [{"templateID": 1, "t": "Post"}]})");
        // French has no split file and lacks row 1, so a change to it succeeds only in part.
        Write("LanguageDPC/language_FR.dpc", R"({"common_language": [{"templateID": 2, "t": "appât"}]})");
    }

    ~GameTables() override {
        m_tables->Dispose();
        // Runs after the test's own variables are gone, so a handle still alive here is a leak.
        EXPECT_EQ(CoreEngine_LiveHandles(), 0u);
    }

    void Write(std::string_view file, const std::string& json) {
        m_data.Write(file, CoreEngine::CompilePool(json));
    }

    std::string Text(E_DATA_POOL pool, const std::string& table, int id) {
        const auto row = m_tables->FindByKey(pool, table, id);
        return row ? row->MemberOf("t")->ToString() : "no row";
    }

    std::shared_ptr<DataPoolProxy> m_tables = DataPoolProxy::Instance();
};

// Rebuilds a variable as a plain value, going down into lists and records, and checks on the way
// that only lists report a length.
Value ReadBack(const DataPoolVariable& variable) {
    if (variable.IsDynamicArray()) {
        Value::List elements;
        // The iterators come as pointers, so what they point to is compared and advanced. The two
        // pointers themselves would never be equal.
        for (auto at = variable.array_begin(), end = variable.array_end(); *at != *end; ++*at)
            elements.push_back(ReadBack(*at->ToVariable()));
        EXPECT_EQ(variable.GetLength(), std::ssize(elements));
        return elements;
    }
    switch (variable.GetTypeCategory()) {
    case DataPool::TypeCategory::SDWORD:
        return variable.ToInterger();
    case DataPool::TypeCategory::FLOAT:
        return double{variable.ToFloat()};
    case DataPool::TypeCategory::STRING:
        return variable.ToString();
    default:
        Value::Record members;
        for (auto at = variable.begin(), end = variable.end(); *at != *end; ++*at)
            members.emplace_back(at->VariableName(), ReadBack(*at->ToVariable()));
        EXPECT_EQ(variable.GetLength(), 0);
        return members;
    }
}

TEST_F(GameTables, NestedRowsComeBackUnchangedAndLeaveNoHandle) {
    m_tables->Init("DE");
    // What the open pools hold by themselves; reading must bring the count back to this.
    const std::size_t idle = CoreEngine_LiveHandles();
    EXPECT_EQ(ToJson(ReadBack(*m_tables->GetTable(MAIN, "fish"))), ToJson(ParseJson(kFish)));

    // Nothing is found until the table has been told which member is its key.
    EXPECT_EQ(m_tables->FindByKey(MAIN, "fish", 20), nullptr);
    EXPECT_EQ(m_tables->SetKeyOfArray(MAIN, "fish", "fish", "tpId"), 1);
    EXPECT_EQ(m_tables->FindByKey(MAIN, "fish", 20)->MemberOf("zone")->ToString(), "lake");
    // A row without the member gives a variable that is not valid, rather than a null pointer.
    EXPECT_FALSE(m_tables->FindByKey(MAIN, "fish", 20)->MemberOf("name")->IsValid());
    EXPECT_EQ(m_tables->FindByKey(MAIN, "fish", INT32_MIN)->MemberOf("speed")->ToString(), "0.25");
    // The result is not needed, only that building the list leaves no handle behind.
    m_tables->FastGetCacheTableDictKeyArray(MAIN, "fish", "tpId", "zone", "reef", "rank", "2");
    EXPECT_EQ(CoreEngine_LiveHandles(), idle);
}

TEST_F(GameTables, IteratorsMoveInPlaceAndStopAtTheEnd) {
    m_tables->Init("");
    const auto table = m_tables->GetPool(MAIN)->begin();
    EXPECT_EQ(table->VariableName(), "fish");
    EXPECT_EQ(table->array_begin()->begin()->VariableName(), "tpId");
    // A table is a list, so it has elements but no members of its own.
    EXPECT_TRUE(*table->begin() == *table->end());

    const auto row = table->ToVariable()->array_begin();
    // Advancing changes the iterator itself, so a copy is needed to remember the start.
    const auto first = row->Clone();
    for (int step = 0; step < 5; ++step)
        ++*row;
    // Five steps over three rows stop at the end, 3 from the start.
    EXPECT_EQ(*row - *first, 3);
    EXPECT_FALSE(row->ToVariable()->IsValid());
}

TEST_F(GameTables, LanguagePoolsComeFirstAndFallBackRowByRow) {
    m_tables->Init("DE");
    EXPECT_EQ(Text(MAIN, "common_language", 1), "Köder");
    // The German table has only row 1, so row 2 comes from the main pool.
    EXPECT_EQ(Text(LANGUAGE, "common_language", 2), "main 2");
    EXPECT_EQ(Text(LANGUAGE, "common_language", 3), "no row");
    EXPECT_EQ(Text(LANGUAGE_SPLIT, "mail_language", 1), "Post");
    // Asked for directly, the main split pool keeps its own text, though a German one exists.
    EXPECT_EQ(Text(MAIN_SPLIT, "mail_language", 1), "main mail");
    EXPECT_EQ(Text(AQUA_MAPINFO, "aquamapinfo", 1), "no row");

    m_tables->SetKeyOfArray(LANGUAGE, "dialog_sequence", "dialog_sequence", "sequenceID");
    EXPECT_EQ(Text(LANGUAGE, "dialog_sequence", 1), "Folge");
    // Unlike common_language, this table is not replaced by the German one when it is asked for in
    // MAIN.
    EXPECT_EQ(Text(MAIN, "dialog_sequence", 1), "main sequence");
    // A whole table is not merged: this is the German one with its single row. The fish, which
    // German lacks, come from the main pool with all 3.
    EXPECT_EQ(m_tables->GetTable(MAIN, "common_language")->GetLength(), 1);
    EXPECT_EQ(m_tables->GetTable(LANGUAGE, "fish")->GetLength(), 3);
    EXPECT_EQ(m_tables->GetTable(LANGUAGE, "absent"), nullptr);
}

TEST_F(GameTables, ALanguageChangeEmptiesOldVariablesAndKeepsIdLists) {
    int events = 0;
    const auto& bus = GameEventManager::Instance();
    bus->RegisterEvent("DATAPOOL_REFRESH_LANGUAGE_DPC", [&](const Value::List&) { ++events; });
    m_tables->Init("DE");
    const auto old = m_tables->FindByKey(MAIN, "common_language", 1)->MemberOf("t");
    const auto ids = [&] {
        return m_tables->GetCacheTableDictKeyArray(MAIN, "common_language", "templateID", "t", "Köder");
    };
    EXPECT_THAT(ids(), ElementsAre(1));

    // Returns false for the missing split file, yet the French main texts are in use afterwards.
    EXPECT_FALSE(m_tables->RefreshLanguageDpc("FR"));
    EXPECT_TRUE(m_log.Contains("failed to load Language Split dpc----- FR"));
    // A variable from the closed pool turns invalid and reads as empty, so holding one across the
    // change does no harm.
    EXPECT_FALSE(old->IsValid());
    EXPECT_EQ(old->ToString(), "");
    EXPECT_EQ(Text(MAIN, "common_language", 2), "appât");
    EXPECT_EQ(Text(LANGUAGE_SPLIT, "mail_language", 1), "main mail");
    // The list was stored under German and is handed out again, though no French row would match.
    EXPECT_THAT(ids(), ElementsAre(1));

    // Neither has a file here, so the French text gives way to the main one and there is no
    // language table to set a key in.
    for (const std::string_view language : {"", "XX"}) {
        EXPECT_FALSE(m_tables->RefreshLanguageDpc(language));
        EXPECT_EQ(Text(MAIN, "common_language", 2), "main 2");
        EXPECT_EQ(m_tables->SetKeyOfArray(LANGUAGE, "fish", "fish", "tpId"), 0);
    }
    EXPECT_TRUE(m_tables->RefreshLanguageDpc("DE"));
    // The events are queued and arrive only with the tick.
    EXPECT_EQ(events, 0);
    bus->Tick();
    EXPECT_EQ(events, 3);
}

TEST_F(GameTables, IdListsAreKeptApartByEveryArgument) {
    m_tables->Init("");
    const auto ids = [&](auto... query) { return m_tables->FastGetCacheTableDictKeyArray(MAIN, query...); };
    // The second argument names the member to collect, and the pairs after it the conditions. Rank
    // 2 matches ids 20 and 10, in the order of the rows; adding the zone leaves 10.
    EXPECT_THAT(ids("fish", "tpId", "rank", "2"), ElementsAre(20, 10));
    EXPECT_THAT(ids("fish", "rank", "rank", "2"), ElementsAre(2, 2));
    EXPECT_THAT(ids("fish", "tpId", "rank", "2", "zone", "reef"), ElementsAre(10));
    EXPECT_THAT(ids("fish", "tpId", "rank", "2", "zone", "Reef"), IsEmpty());
    EXPECT_THROW(ids("absent", "tpId", "rank", "2"), NullError);
    // The empty result is stored as well, while the query that threw leaves no entry.
    EXPECT_EQ(m_tables->TableCacheDict.size(), 4u);
}

TEST_F(GameTables, MisuseIsAnErrorAndDisposeStartsAfresh) {
    EXPECT_THROW(m_tables->GetTable(MAIN, "fish"), StateError);
    EXPECT_THROW(m_tables->RefreshLanguageDpc("DE"), StateError);
    m_tables->Dispose();

    // The disposed proxy is not used again; asking for the instance gives a new one that has to be
    // initialised.
    m_tables = DataPoolProxy::Instance();
    m_tables->Init("");
    const auto fish = m_tables->GetTable(MAIN, "fish");
    m_tables->Init("DE");
    // A second Init does not reopen the pools, or this variable would have become invalid.
    EXPECT_TRUE(fish->IsValid());
    EXPECT_THROW(m_tables->FindByKey(E_DATA_POOL{5}, "fish", 1), RangeError);

    // The fixture's end disposes this same proxy once more, so a second call has to be harmless.
    m_tables->Dispose();
    EXPECT_FALSE(DataPoolProxy::Instance()->inited);
}

TEST_F(GameTables, APoolOutsideTheDataFolderStaysClosed) {
    m_tables->Init("");
    // The pool itself is well formed, so only its place can be the reason for the refusal.
    const auto outside = m_package.Write("a.dpc", CoreEngine::CompilePool("{}"));
    DataPool pool;
    EXPECT_FALSE(pool.Load(relative(outside, m_data.Path()).string(), DataPool::DataPoolLoad::ReadOnly));
    EXPECT_EQ(pool.begin(), nullptr);
}

TEST_F(GameTables, CheckDuplicatedKeyNamesTheRepeats) {
    m_tables->Init("");
    m_tables->CheckDuplicatedKey(MAIN, "fish", "rank");
    // The ranks are 1, 2 and 2, so the report of the repeat comes just before the third row's own
    // line.
    EXPECT_THAT(m_log.Errors(), ElementsAre("3", "1 -> ", "2 -> ", "Duplicated Key: 2", "2 -> "));
}

TEST_F(GameTables, RawPointersReadOnlyTextThatWasHandedOut) {
    m_tables->Init("DE");
    const auto member = m_tables->FindByKey(MAIN, "common_language", 1)->MemberOf("t");
    const char16_t* text = nullptr;
    std::int32_t units = 0;
    const NativeHandle string = DataPoolVariable_ToStringW(member->GetPtr(), &text, &units);
    // The size is given in bytes, two for each UTF-16 unit: "Köder" has 5 units and takes 10.
    EXPECT_EQ(DataPoolVariable::IntPtrToStringW(text, 2 * units), "Köder");
    // Starting inside the text is allowed: two units on, 4 bytes give "de".
    EXPECT_EQ(DataPoolVariable::IntPtrToStringW(text + 2, 4), "de");
    // A negative size and sizes that reach past the text give nothing instead of reading on.
    for (const std::int32_t size : {-2, 2 * units + 4, INT32_MAX})
        EXPECT_EQ(DataPoolVariable::IntPtrToStringW(text, size), "") << size;
    NativeString_Free(string);
    // The text was freed above, so the pointer is stale and must no longer be read.
    EXPECT_EQ(DataPoolVariable::IntPtrToStringW(text, 2), "");

    const char* const name = DataPoolVariable_Name(member->GetPtr(), nullptr);
    EXPECT_EQ(DataPoolVariable::IntPtrToStringASCII(name, 1), "t");
    EXPECT_EQ(DataPoolVariable::IntPtrToStringASCII(name, 2), "");
    // This pointer was never handed out by a pool, so it is refused as null is.
    EXPECT_EQ(DataPoolVariable::IntPtrToStringASCII("elsewhere", 4), "");
    EXPECT_EQ(DataPoolVariable::IntPtrToStringASCII(nullptr, 4), "");
}

TEST_F(GameTables, NarrowTextIsInCodePage936) {
    m_tables->Init("");
    const auto name = m_tables->GetTable(MAIN, "fish")->IndexOf(0)->MemberOf("name");
    const char* text = nullptr;
    std::int32_t length = 0;
    DataPoolVariable_ToStringA(name->GetPtr(), &text, &length);
    // The two Chinese characters take two bytes each, and the emoji and ž, which the code page
    // lacks, become one question mark each. The length of 10 is given because the text holds a
    // zero byte.
    EXPECT_EQ(std::string_view(text, length), std::string_view("\xF6\xD4\xD3\xE3 ? ?\0!", 10));
}

} // namespace
} // namespace Game
