#pragma once

#include "game/datapool/DataPoolVariable.h"
#include "game/datapool/E_DATA_POOL.h"
#include "runtime/tether/LuaTable.h"

/// The game tables as plain tables of the main state. An empty reference stands for nil.
namespace Game::Util {

using ColumnNames = std::optional<std::vector<std::string>>;

/// An array becomes a sequence and a row a table by member name, all the way down. Values other than 32-bit
/// integers, floats and texts leave holes. A missing or invalid variable is logged and gives nothing.
Tether::LuaTable TransVar2Table(const DataPoolVariable* variable);
/// The handle stays the caller's.
Tether::LuaTable FastTransVar2Table(NativeHandle variable);

/// A row, a whole table or its last row; nothing for one that is missing.
Tether::LuaTable DataPoolFindByKey(E_DATA_POOL pool, const std::string& tableName, std::int32_t id);
Tether::LuaTable DataPoolGetTable(E_DATA_POOL pool, const std::string& tableName);
Tether::LuaTable DataPoolLastLineGetTable(E_DATA_POOL pool, const std::string& tableName);

/// From each value of an integer column to the sequence of its rows. Rows without such a column are left out,
/// and a missing table gives nothing.
Tether::LuaTable TransVar2TableByKey(E_DATA_POOL pool, const std::string& tableName, const std::string& key);

/// The same grouping by any column's integer reading, of the rows in which none of `notZeroKeys` reads as 0.
/// With `filters` the rows hold only those columns; an empty list selects nothing. Throws NullError for a
/// missing table.
Tether::LuaTable BuildDataPoolLuaTableWithColumnFilters(E_DATA_POOL pool, const std::string& tableName,
                                                        const std::string& mainKey,
                                                        const ColumnNames& filters,
                                                        const ColumnNames& notZeroKeys);

/// An array's elements; nothing for a variable that is not valid.
std::optional<std::vector<std::shared_ptr<DataPoolVariable>>> GetArray(const DataPoolVariable& variable);

/// DataPoolProxy describes these.
std::vector<std::int32_t> GetCacheTableDictKeyArray(E_DATA_POOL pool, const std::string& tableName,
                                                    const std::string& findKey, const std::string& keyName,
                                                    const std::string& keyValue);
std::vector<std::int32_t> DataPoolIdArrayByCondition(E_DATA_POOL pool, const std::string& tableName,
                                                     const std::string& findKey, const std::string& key1,
                                                     const std::string& value1, const std::string& key2,
                                                     const std::string& value2);
std::int32_t DataPoolSetKeyOfArray(E_DATA_POOL pool, const std::string& space, const std::string& variable,
                                   const std::string& key);

/// Switches the language as the settings do, and hands the scripts' `InitDataPool` the new language pools.
void SetCurrentLanguage(const std::string& language);

} // namespace Game::Util
