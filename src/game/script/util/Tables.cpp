/*
 * Converts pool variables into Lua tables in the main state. Build runs a pushing function in a
 * protected call and makes a reference from what that leaves on top of the stack, while PushTable
 * and PushValue call each other to descend through nested structures. The grouping functions keep
 * one outer table on the stack, push a converted row above it and let AppendToGroup file it. The
 * helpers address the stack by fixed offsets, so each must push or pop exactly what its callers
 * count on.
 */
#include "game/script/util/Tables.h"

#include "base/Log.h"
#include "base/text/Format.h"
#include "game/datapool/DataPoolElementIterator.h"
#include "game/datapool/DataPoolProxy.h"
#include "game/datapool/ScriptPools.h"
#include "game/script/LuaScriptMgr.h"
#include "game/ui/localisation/CurrentLanguage.h"

#include <lua.hpp>

namespace Game::Util {
namespace {

using CoreEngine::TypeCategory;
using Tether::LuaTable;

// Variables live on the C++ stack here, so a table of any size converts without a shared object for each
// cell.
DataPoolVariable TableOf(E_DATA_POOL pool, const std::string& tableName) {
    return DataPoolVariable(DataPoolProxy::Instance()->FastGetTable(pool, tableName));
}

DataPoolVariable ElementOf(const DataPoolVariable& array, std::int32_t index) {
    return DataPoolVariable(DataPoolVariable_IndexOf(array.GetPtr(), index));
}

DataPoolVariable MemberOf(const DataPoolVariable& row, const std::string& name) {
    return DataPoolVariable(DataPoolVariable_MemberOf(row.GetPtr(), name.c_str()));
}

bool IsInteger(const DataPoolVariable& variable) {
    const TypeCategory category = variable.GetTypeCategory();
    return category == TypeCategory::DWORD || category == TypeCategory::SDWORD;
}

void PushTable(lua_State* L, NativeHandle variable);

// Pushes exactly one value whatever the category, since callers find their table relative to the
// top. Other categories become nil, and storing nil in a new table adds no entry.
void PushValue(lua_State* L, const DataPoolVariable& variable) {
    switch (variable.GetTypeCategory()) {
    case TypeCategory::DWORD:
    case TypeCategory::SDWORD:
        return lua_pushinteger(L, variable.ToInterger());
    case TypeCategory::FLOAT:
        return lua_pushnumber(L, variable.ToFloat());
    case TypeCategory::STRING:
        return Tether::PushText(L, variable.ToString());
    case TypeCategory::STRUCT:
        return PushTable(L, variable.GetPtr());
    default:
        return lua_pushnil(L);
    }
}

// Needs the table on top of the stack. Under the name and the value it sits at -3; lua_rawset pops
// those two and leaves it on top again.
void SetMember(lua_State* L, std::string_view name, const DataPoolVariable& member) {
    Tether::PushText(L, name);
    PushValue(L, member);
    lua_rawset(L, -3);
}

void PushArray(lua_State* L, NativeHandle array) {
    const std::int32_t length = DataPoolVariable_Length(array);
    Tether::PushNewTable(L, length, 0);
    for (std::int32_t index = 0; index < length; ++index) {
        PushValue(L, DataPoolVariable(DataPoolVariable_IndexOf(array, index)));
        // Pool indices start at 0 and Lua's at 1, so element 0 goes to slot 1. A nil element still
        // uses up its index, which keeps the later ones in place.
        lua_rawseti(L, -2, index + 1);
    }
}

void PushRecord(lua_State* L, NativeHandle record) {
    Tether::PushNewTable(L, 0, 0);
    const DataPoolIterator end(DataPoolVariable_End(record));
    for (DataPoolIterator at(DataPoolVariable_Begin(record)); at != end; ++at) {
        const DataPoolVariable member(DataPoolIterator_ToVariable(at.GetPtr()));
        // VariableName reads ASCII only, and would merge other names into rows of question marks.
        SetMember(L, DataPoolProxy::FastVariableName(member.GetPtr()), member);
    }
}

void PushTable(lua_State* L, NativeHandle variable) {
    // By length alone, a dynamic array of one row would pass for a record. The first test keeps it
    // a sequence, {row}, while a single struct becomes {name = value}. An array that is not
    // dynamic is recognised only from two elements up.
    if (DataPoolVariable_IsDynamicArray(variable) || DataPoolVariable_Length(variable) > 1)
        PushArray(L, variable);
    else
        PushRecord(L, variable);
}

void PushColumns(lua_State* L, const DataPoolVariable& row, const std::vector<std::string>& columns) {
    Tether::PushNewTable(L, 0, columns.size());
    for (const std::string& column : columns)
        SetMember(L, column, MemberOf(row, column));
}

/// Pops a row and appends it to the group of that key in the table below.
void AppendToGroup(lua_State* L, std::int32_t key) {
    // The groups table lies at -2, under the row. This leaves the key's group on top, or nil for a
    // key met for the first time.
    lua_rawgeti(L, -2, key);
    if (lua_isnil(L, -1)) {
        lua_pop(L, 1);
        Tether::PushNewTable(L, 1, 0);
        // The copy is what lua_rawseti stores and pops, so the new group stays on top as if it had
        // been found. The groups table is at -4 here, below the row, the group and the copy.
        lua_pushvalue(L, -1);
        lua_rawseti(L, -4, key);
    }
    // Moves the row above its group so that it can be stored. If the group holds two rows,
    // lua_objlen gives 2 and this one becomes number 3. The last pop leaves the groups table on
    // top for the next row.
    lua_insert(L, -2);
    lua_rawseti(L, -2, static_cast<int>(lua_objlen(L, -2)) + 1);
    lua_pop(L, 1);
}

/// The table that `push` leaves on the main state's stack.
template <class Push>
LuaTable Build(Push push) {
    Tether::LuaState* const state = LuaScriptMgr::GetMainState();
    if (!state)
        throw StateError("the scripts are not running");
    return state->Protected([&](lua_State* L) {
        push(L);
        return LuaTable(L, -1);
    });
}

} // namespace

LuaTable TransVar2Table(const DataPoolVariable* variable) {
    if (!variable) {
        Log::Error("TransVar2Table DataPoolVariable is null");
        return {};
    }
    return FastTransVar2Table(variable->GetPtr());
}

LuaTable FastTransVar2Table(NativeHandle variable) {
    if (static_cast<TypeCategory>(DataPoolVariable_Category(variable)) == TypeCategory::UNDEFINE) {
        Log::Error(Format(" DataPoolVariable is not valid:{0}", DataPoolProxy::FastVariableName(variable)));
        return {};
    }
    return Build([&](lua_State* L) { PushTable(L, variable); });
}

LuaTable DataPoolFindByKey(E_DATA_POOL pool, const std::string& tableName, std::int32_t id) {
    const auto row = DataPoolProxy::Instance()->FindByKey(pool, tableName, id);
    // An empty result is answered quietly here; passed on as a null pointer it would be logged as
    // an error.
    return row && row->IsValid() ? TransVar2Table(row.get()) : LuaTable();
}

LuaTable DataPoolGetTable(E_DATA_POOL pool, const std::string& tableName) {
    const DataPoolVariable table = TableOf(pool, tableName);
    return table.IsValid() ? TransVar2Table(&table) : LuaTable();
}

LuaTable DataPoolLastLineGetTable(E_DATA_POOL pool, const std::string& tableName) {
    const DataPoolVariable table = TableOf(pool, tableName);
    // An empty table would otherwise ask for index -1.
    if (!table.IsDynamicArray() || table.GetLength() == 0)
        return {};
    return FastTransVar2Table(ElementOf(table, table.GetLength() - 1).GetPtr());
}

LuaTable TransVar2TableByKey(E_DATA_POOL pool, const std::string& tableName, const std::string& key) {
    const DataPoolVariable table = TableOf(pool, tableName);
    if (!table.IsValid())
        return {};
    return Build([&](lua_State* L) {
        Tether::PushNewTable(L, 0, 0);
        for (std::int32_t index = 0; index < table.GetLength(); ++index) {
            const DataPoolVariable row = ElementOf(table, index);
            if (const DataPoolVariable column = MemberOf(row, key); IsInteger(column)) {
                // The row goes first because AppendToGroup expects it directly above the groups
                // table. Key values of 2, 5 and 2 give {[2] = {first, third}, [5] = {second}},
                // with the rows in table order.
                PushValue(L, row);
                AppendToGroup(L, column.ToInterger());
            }
        }
    });
}

LuaTable BuildDataPoolLuaTableWithColumnFilters(E_DATA_POOL pool, const std::string& tableName,
                                                const std::string& mainKey, const ColumnNames& filters,
                                                const ColumnNames& notZeroKeys) {
    const DataPoolVariable table = TableOf(pool, tableName);
    if (!table.IsValid())
        throw NullError(Format("there is no table {0}", tableName));
    return Build([&](lua_State* L) {
        Tether::PushNewTable(L, 0, 0);
        // An empty list is not the same as none: it yields an empty table, while without a list
        // whole rows are copied.
        if (filters && filters->empty())
            return;
        for (std::int32_t index = 0; index < table.GetLength(); ++index) {
            const DataPoolVariable row = ElementOf(table, index);
            const auto isZero = [&](const std::string& name) {
                return MemberOf(row, name).ToInterger() == 0;
            };
            if (notZeroKeys && std::ranges::any_of(*notZeroKeys, isZero))
                continue;
            filters ? PushColumns(L, row, *filters) : PushRecord(L, row.GetPtr());
            // The key is read from the pool's row and not from the pushed table, so mainKey need
            // not be among the filters. Rows whose key reads as 0 gather under 0.
            AppendToGroup(L, MemberOf(row, mainKey).ToInterger());
        }
    });
}

std::optional<std::vector<std::shared_ptr<DataPoolVariable>>> GetArray(const DataPoolVariable& variable) {
    if (!variable.IsValid())
        return std::nullopt;
    std::vector<std::shared_ptr<DataPoolVariable>> elements;
    // Both variables point to iterators, so the stars are needed to compare and advance positions
    // and not the pointers themselves.
    for (auto at = variable.array_begin(), end = variable.array_end(); *at != *end; ++*at)
        elements.push_back(at->ToVariable());
    return elements;
}

std::vector<std::int32_t> GetCacheTableDictKeyArray(E_DATA_POOL pool, const std::string& tableName,
                                                    const std::string& findKey, const std::string& keyName,
                                                    const std::string& keyValue) {
    return DataPoolProxy::Instance()->FastGetCacheTableDictKeyArray(pool, tableName, findKey, keyName,
                                                                    keyValue);
}

std::vector<std::int32_t> DataPoolIdArrayByCondition(E_DATA_POOL pool, const std::string& tableName,
                                                     const std::string& findKey, const std::string& key1,
                                                     const std::string& value1, const std::string& key2,
                                                     const std::string& value2) {
    return DataPoolProxy::Instance()->FastGetCacheTableDictKeyArray(pool, tableName, findKey, key1, value1,
                                                                    key2, value2);
}

std::int32_t DataPoolSetKeyOfArray(E_DATA_POOL pool, const std::string& space, const std::string& variable,
                                   const std::string& key) {
    return DataPoolProxy::Instance()->SetKeyOfArray(pool, space, variable, key);
}

void SetCurrentLanguage(const std::string& language) {
    // The pools are reloaded first so that the scripts are handed the new language's contents;
    // AdoptLanguage follows once that is done.
    DataPoolProxy::Instance()->RefreshLanguageDpc(language);
    HandOverPools({E_DATA_POOL::LANGUAGE, E_DATA_POOL::LANGUAGE_SPLIT});
    Game::AdoptLanguage(language);
}

} // namespace Game::Util
