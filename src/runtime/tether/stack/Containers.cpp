#include "runtime/tether/stack/Containers.h"

#include <lua.hpp>

namespace Tether {

TableReader::TableReader(lua_State* L, int index) : m_state(L), m_table(index), m_top(lua_gettop(L)) {
    CheckReference(L, index, ScriptKind::Table);
    ReserveStack(L, 3);
    if (index < 0)
        m_table += m_top + 1;
    if (lua_istable(L, m_table))
        m_length = static_cast<int>(lua_objlen(L, m_table));
    lua_pushnil(L);
}

TableReader::~TableReader() {
    lua_settop(m_state, m_top);
}

bool TableReader::NextElement() {
    if (m_position >= m_length)
        return false;
    lua_settop(m_state, m_top + 1);
    lua_rawgeti(m_state, m_table, ++m_position);
    return true;
}

bool TableReader::NextEntry() {
    lua_settop(m_state, m_top + 1);
    if (m_length < 0 || !lua_next(m_state, m_table))
        return false;
    // Reading a number as text changes it in place, which would derail the walk.
    lua_pushvalue(m_state, m_top + 1);
    return true;
}

bool IsSequenceOf(lua_State* L, int index, bool (*test)(lua_State*, int)) {
    if (!IsReference(L, index, ScriptKind::Table))
        return false;
    TableReader table(L, index);
    return !table.NextElement() || test(L, table.Element());
}

void PushNewTable(lua_State* L, std::size_t elements, std::size_t members) {
    ReserveStack(L, 3);
    lua_createtable(L, static_cast<int>(elements), static_cast<int>(members));
}

void StoreElement(lua_State* L, int position) {
    lua_rawseti(L, -2, position);
}

void StoreEntry(lua_State* L) {
    // A key that is a destroyed object arrives as nil, and a table has no place for that or for NaN.
    if (lua_isnil(L, -2) || !lua_rawequal(L, -2, -2))
        lua_pop(L, 2);
    else
        lua_rawset(L, -3);
}

} // namespace Tether
