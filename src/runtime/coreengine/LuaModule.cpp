/*
 * Lets Lua scripts read data pools by copying whole tables or single rows into Lua values. A read
 * finds the table by name under the pool's root and pushes its value recursively, with nil for
 * what is absent. Key indexes are built and searched through the C functions, on a dictionary
 * handle that the script passes in. Row numbers from scripts count from 1, while those inside the
 * pool count from 0.
 */
#include "base/Numeric.h"
#include "base/text/NumberText.h"
#include "runtime/coreengine/CoreEngine.h"
#include "runtime/coreengine/HandleTable.h"

#include <lua.hpp>

namespace CoreEngine {
namespace {

/// Takes a number, or a boxed 64-bit integer, which is known here only by its decimal text.
NativeHandle HandleArgument(lua_State* state, int argument) {
    if (lua_type(state, argument) == LUA_TNUMBER)
        return Base::Truncate<NativeHandle>(lua_tonumber(state, argument));
    // luaL_callmeta leaves a result on the stack only when the metamethod exists; otherwise
    // luaL_typerror raises an error and does not return.
    if (!luaL_callmeta(state, argument, "__tostring"))
        luaL_typerror(state, argument, "handle");
    const char* const text = lua_tostring(state, -1);
    // Parsed before the pop, because the stack entry keeps the text alive. Text that does not
    // parse gives handle 0.
    const NativeHandle handle = Base::TryParse<std::int64_t>(text ? text : "").value_or(0);
    lua_pop(state, 1);
    return handle;
}

/// Shares the file, because a finaliser may release the pool while its values are being pushed.
OpenPool PoolArgument(lua_State* state, int argument) {
    const NativeHandle handle = HandleArgument(state, argument);
    const OpenPool* const pool = HandleTable::Instance().Find<OpenPool>(handle);
    return pool ? *pool : nullptr;
}

std::int32_t IntegerArgument(lua_State* state, int argument) {
    const double number = luaL_checknumber(state, argument);
    const std::int32_t integer = Base::Truncate(number);
    // Comparing with the original number rejects 2.5, which truncates to 2. NaN and values outside
    // 32 bits fail too, since no such integer equals them.
    luaL_argcheck(state, integer == number, argument, "32-bit integer expected");
    return integer;
}

Variable TableOf(const OpenPool& pool, std::string_view name) {
    return pool ? pool->Root().Member(name) : Variable();
}

void PushText(lua_State* state, std::string_view text) {
    lua_pushlstring(state, text.data(), text.size());
}

void Push(lua_State* state, Variable variable);

void PushRecord(lua_State* state, Variable record) {
    lua_createtable(state, 0, record.ChildCount());
    for (std::int32_t index = 0; index < record.ChildCount(); ++index) {
        const Variable member = record.Child(index);
        PushText(state, member.Name());
        Push(state, member);
        // Pops the name and the value, which leaves the table on top for the next member.
        lua_rawset(state, -3);
    }
}

void PushArray(lua_State* state, Variable array) {
    lua_createtable(state, array.ChildCount(), 0);
    for (std::int32_t index = 0; index < array.ChildCount(); ++index) {
        Push(state, array.Child(index));
        // Lua arrays start at 1, so child 0 goes to index 1.
        lua_rawseti(state, -2, index + 1);
    }
}

void Push(lua_State* state, Variable variable) {
    // Each level of nesting holds up to a table, a name and a value, and Lua does not grow the
    // stack for C functions by itself. If there is no room, this raises an error.
    luaL_checkstack(state, 3, "data pool nested too deeply");
    switch (variable.GetKind()) {
    case Variable::Kind::Absent:
        return lua_pushnil(state);
    case Variable::Kind::Integer:
        return lua_pushinteger(state, *variable.ToInteger());
    case Variable::Kind::Float:
        return lua_pushnumber(state, *variable.ToFloat());
    case Variable::Kind::Text:
        return PushText(state, variable.ToText());
    case Variable::Kind::Record:
        return PushRecord(state, variable);
    case Variable::Kind::Array:
        return PushArray(state, variable);
    }
}

int GetTable(lua_State* state) {
    const OpenPool pool = PoolArgument(state, 1);
    Push(state, TableOf(pool, luaL_checkstring(state, 2)));
    return 1;
}

int GetLength(lua_State* state) {
    const OpenPool pool = PoolArgument(state, 1);
    // The kind is not checked, so a record gives the number of its members, where
    // DataPoolVariable_Length gives 0.
    lua_pushinteger(state, TableOf(pool, luaL_checkstring(state, 2)).ChildCount());
    return 1;
}

int GetRow(lua_State* state) {
    const OpenPool pool = PoolArgument(state, 1);
    const Variable table = TableOf(pool, luaL_checkstring(state, 2));
    // Row 1 of a script is child 0. The wrapping subtraction keeps the lowest 32-bit integer from
    // overflowing.
    Push(state, table.Child(Base::WrapSub(IntegerArgument(state, 3), 1)));
    return 1;
}

int SetKeyOfArray(lua_State* state) {
    const NativeHandle dictionary = HandleArgument(state, 1);
    const char* const space = luaL_checkstring(state, 2);
    const char* const table = luaL_checkstring(state, 3);
    const char* const key = luaL_checkstring(state, 4);
    lua_pushboolean(state, DataPoolDict_SetKeyOfArray(dictionary, space, table, key));
    return 1;
}

int FindByKey(lua_State* state) {
    const OpenPool pool = PoolArgument(state, 1);
    const NativeHandle dictionary = HandleArgument(state, 2);
    const char* const space = luaL_checkstring(state, 3);
    const std::int32_t key = IntegerArgument(state, 4);

    const char* table = nullptr;
    std::int32_t length = 0;
    const std::int32_t row = DataPoolDict_FindByKey(dictionary, space, key, &table, &length);
    // Another pool's dictionary would give the position of an unrelated row.
    const bool belongs = HandleTable::Instance().OwnerOf(dictionary) == pool.get();
    // The name that came back selects the indexed table again in this pool, and the row, already
    // counted from 0, is used as it is.
    Push(state, belongs ? TableOf(pool, std::string_view(table, length)).Child(row) : Variable());
    return 1;
}

// The null pair at the end tells luaL_register where to stop.
constexpr luaL_Reg kFunctions[] = {
    {"GetTable", GetTable},           {"GetLength", GetLength}, {"GetRow", GetRow},
    {"SetKeyOfArray", SetKeyOfArray}, {"FindByKey", FindByKey}, {nullptr, nullptr},
};

} // namespace
} // namespace CoreEngine

int luaopen_libluaDataPool(lua_State* state) {
    luaL_register(state, "libluaDataPool", CoreEngine::kFunctions);
    return 1;
}
