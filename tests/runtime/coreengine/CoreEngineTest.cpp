/*
 * Tests the handle-based C interface to data pools, from compiled bytes through tables, key
 * indexes and iterators to the Lua module on top. The fixture compiles one source, opens it from a
 * temporary file and queries its fish table, so its tests begin with two live handles, the pool's
 * and the table's. Releasing a pool ends the handles taken from it, and CoreEngine_LiveHandles
 * counts what is left. Bad handles and keys are answered with 0, -1 or an empty result.
 */
#include "runtime/coreengine/CoreEngine.h"

#include "base/Error.h"
#include "runtime/coreengine/KeyIndex.h"
#include "runtime/coreengine/PoolCompiler.h"
#include "runtime/coreengine/PoolFile.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <lua.hpp>

namespace CoreEngine {
namespace {

constexpr std::string_view kSource = R"({
    "fish": [{"tpId": 7, "name": "鲈鱼", "speed": 1.5, "moves": [[1, 2], []], "home": {"x": -3}},
             {"tpId": 9}, {"tpId": 7}, {"name": "keyless"}, {"tpId": "12"}],
    "empty": []})";

class Runtime : public testing::Test {
protected:
    ~Runtime() override {
        // The list may hold a 0 from a refused file, or a pool that the test has released already,
        // so DataPool_Release gets those too.
        for (const NativeHandle pool : m_opened)
            DataPool_Release(pool);
    }

    NativeHandle Open(std::string_view bytes) {
        setupAssetFILEWrapper();
        const NativeHandle pool = DataPool_CreateFromFileA(m_folder.Write("pool.dpc", bytes).c_str(), 1);
        m_opened.push_back(pool);
        return pool;
    }

    // Declared ahead of m_pool, whose initializer calls Open and so already needs the list and the
    // folder: members are built in the order of their declaration.
    std::vector<NativeHandle> m_opened;

    Testing::TempFolder m_folder;
    NativeHandle m_pool = Open(CompilePool(kSource));
    NativeHandle m_table = DataPool_QueryByExpression(m_pool, "fish");
};

TEST_F(Runtime, IndexFindsTheFirstRowOfAKeyAndSkipsRowsWithout) {
    const NativeHandle dictionary = DataPool_BuildDict(m_pool);
    EXPECT_EQ(DataPoolDict_SetKeyOfArray(dictionary, "byId", "fish", "tpId"), 1);
    EXPECT_EQ(DataPoolDict_SetKeyOfArray(dictionary, "none", "empty", "tpId"), 1);
    EXPECT_EQ(DataPoolDict_SetKeyOfArray(dictionary, "byId", "absent", "tpId"), 0);

    // Key 7 gives row 0 and not its repeat in row 2, and the text "12" in row 4 is found by the
    // number 12. Key 0 finds nothing, so the keyless row 3 was not filed under 0.
    for (const auto& [key, row] : {std::pair(7, 0), {9, 1}, {12, 4}, {0, -1}, {-7, -1}})
        EXPECT_EQ(DataPoolDict_FindByKey(dictionary, "byId", key, nullptr, nullptr), row) << key;
    for (const char* space : {"none", "fish"})
        EXPECT_EQ(DataPoolDict_FindByKey(dictionary, space, 7, nullptr, nullptr), -1) << space;
}

TEST(KeyIndex, FindsEveryRowAmongCollidingKeys) {
    // Rows 1 and 499 have the same product, -499, and row % 7 sets their keys just 1 apart. Rows 5
    // and 495 even share the key -2418070, so the test compares the key at the row found and not
    // the row number.
    const auto keyOf = [](int row) { return (row - 500) * row * 977 + row % 7; };
    std::string source = R"({"t": [{})";
    for (int row = 1; row < 1023; ++row)
        source += R"(,{"id": )" + std::to_string(keyOf(row)) + "}";
    const PoolFile file(CompilePool(source + "]}"));
    const Variable table = file.Root().Member("t");
    const KeyIndex index(table, "id");
    for (int row = 1; row < 1023; ++row) {
        ASSERT_EQ(table.Child(index.Find(keyOf(row))).Member("id").ToInteger(), keyOf(row));
        // Each key is a multiple of 977 plus 0 to 6, so adding 100 never gives the key of another
        // row.
        ASSERT_EQ(index.Find(keyOf(row) + 100), KeyIndex::kNoRow);
    }
}

TEST_F(Runtime, ForgedReleasedAndMistakenHandlesAreEmptyAndHarmless) {
    const NativeHandle released = DataPoolVariable_IndexOf(m_table, 0);
    DataPoolVariable_Release(released);
    const NativeHandle successor = DataPoolVariable_IndexOf(m_table, 1);
    const std::size_t live = CoreEngine_LiveHandles();

    // Besides made-up numbers the list holds a released handle, whose place the successor may have
    // taken, and a live one of another kind. Both m_pool and the successor must survive the
    // release calls in the loop.
    const NativeHandle handles[] = {0,        1,     -1, INT64_MIN, m_table + 1000, m_table + (1LL << 56),
                                    released, m_pool};
    for (const NativeHandle handle : handles) {
        const char16_t* text = nullptr;
        std::int32_t length = -1;
        EXPECT_EQ(DataPoolVariable_ToStringW(handle, &text, &length), 0);
        EXPECT_EQ(length, 0);
        EXPECT_EQ(DataPoolVariable_Category(handle), 0);
        EXPECT_EQ(DataPoolVariable_MemberOf(handle, "tpId"), 0);
        EXPECT_EQ(DataPoolVariable_Begin(handle), 0);
        EXPECT_EQ(DataPoolDict_SetKeyOfArray(handle, "fish", "fish", "tpId"), 0);
        DataPoolVariable_Release(handle);
        DataPoolIterator_Release(handle);
        DataPoolDict_Release(handle);
        NativeString_Free(handle);
    }
    EXPECT_EQ(CoreEngine_LiveHandles(), live);
    EXPECT_EQ(DataPoolVariable_ToInteger(DataPoolVariable_MemberOf(successor, "tpId")), 9);
}

TEST_F(Runtime, ReleasingAPoolEndsItsHandlesAndNoOthers) {
    const NativeHandle other = Open(CompilePool(kSource));
    const NativeHandle otherTable = DataPool_QueryByExpression(other, "fish");
    const NativeHandle begin = DataPoolVariable_ArrayBegin(m_table);
    const NativeHandle end = DataPoolVariable_ArrayEnd(m_table);
    const char* const name = DataPoolVariable_Name(m_table, nullptr);
    ASSERT_TRUE(NativeString_Contains(name, 4));

    DataPool_Release(m_pool);
    EXPECT_EQ(CoreEngine_LiveHandles(), 2u);
    EXPECT_EQ(DataPoolVariable_Length(m_table), 0);
    EXPECT_TRUE(DataPoolElementIterator_Compare(begin, end));
    EXPECT_FALSE(NativeString_Contains(name, 4));
    EXPECT_EQ(DataPoolVariable_Length(otherTable), 5);
}

// Visits each node and looks each child up again by its name, so the whole file is read. It
// recurses with no limit of its own and relies on PoolFile to refuse nodes that form a loop.
std::size_t ReadAll(Variable variable) {
    std::size_t read = variable.Name().size() + variable.ToText().size() + variable.ToInteger().has_value();
    for (std::int32_t index = 0; index < variable.ChildCount(); ++index) {
        const Variable child = variable.Child(index);
        read += ReadAll(child) + static_cast<bool>(variable.Member(child.Name()));
    }
    return read;
}

TEST_F(Runtime, ADamagedFileIsRefusedOrReadsSafely) {
    const std::string sound = CompilePool(kSource);
    const auto opens = [](const std::string& bytes) {
        try {
            // The bound catches a file whose nodes share children so often that it unfolds to far
            // more than its size. An exception other than FormatError leaves the lambda and fails
            // the test.
            EXPECT_LT(ReadAll(PoolFile(bytes).Root()), 10 * bytes.size());
            return true;
        } catch (const Base::FormatError&) {
            return false;
        }
    };
    // Up to three bytes at the end are only alignment.
    for (std::size_t size = 0; size + 3 < sound.size(); ++size)
        EXPECT_FALSE(opens(sound.substr(0, size))) << size;
    // A flipped bit may still leave a valid file, so the result is not checked here. Bit 13, for
    // instance, is bit 5 of byte 1.
    for (std::size_t bit = 0; bit < 8 * sound.size(); ++bit) {
        std::string flipped = sound;
        flipped[bit / 8] ^= static_cast<char>(1 << bit % 8);
        opens(flipped);
    }

    const Testing::LogCapture log;
    EXPECT_EQ(Open(kSource), 0);
    EXPECT_TRUE(log.Contains("pool.dpc: the file is damaged"));
}

TEST_F(Runtime, ScriptsReadTheSameHandles) {
    const std::unique_ptr<lua_State, void (*)(lua_State*)> lua(luaL_newstate(), lua_close);
    luaL_openlibs(lua.get());
    luaopen_libluaDataPool(lua.get());
    // GetRow counts from 1: its row 2 is index 1 of the C interface, with tpId 9, and row 0 is
    // nil. The boxed userdata shows that a pool can also be given as an object whose tostring
    // yields its number.
    ASSERT_EQ(luaL_loadstring(lua.get(), R"(
        local pool, dict = ...
        local pools = require "libluaDataPool"
        local boxed = newproxy(true)
        getmetatable(boxed).__tostring = function() return ("%d"):format(pool) end

        assert(pools.GetLength(boxed, "fish") == 5 and #pools.GetTable(pool, "fish") == 5)
        assert(pools.GetRow(pool, "fish", 2).tpId == 9 and pools.GetRow(pool, "fish", 0) == nil)
        assert(pools.SetKeyOfArray(dict, "byId", "fish", "tpId"))
        local row = pools.FindByKey(pool, dict, "byId", 7)
        assert(row.name == "鲈鱼" and row.speed == 1.5 and row.moves[1][2] == 2 and row.home.x == -3)
        assert(pools.FindByKey(pool, dict, "byId", 8) == nil and pools.GetTable(dict, "fish") == nil)
        assert(not pcall(pools.GetTable, {}, "fish") and not pcall(pools.FindByKey, pool, dict, "byId", 7.5))
    )"),
              0);
    // The arguments go on the stack after the chunk. Lua numbers are doubles here, so a handle
    // arrives unchanged only while a double can hold it exactly.
    lua_pushnumber(lua.get(), static_cast<double>(m_pool));
    lua_pushnumber(lua.get(), static_cast<double>(DataPool_BuildDict(m_pool)));
    EXPECT_EQ(lua_pcall(lua.get(), 2, 0, 0), 0) << lua_tostring(lua.get(), -1);
    // Pool, table and dictionary: the script's calls leave no handle of their own behind.
    EXPECT_EQ(CoreEngine_LiveHandles(), 3u);
}

} // namespace
} // namespace CoreEngine
