#pragma once

#include "base/OrderedMap.h"
#include "game/core/Singleton.h"
#include "game/datapool/DataPool.h"
#include "game/datapool/E_DATA_POOL.h"

#include <map>
#include <optional>
#include <vector>

namespace Game {

/// The single entry to the game tables. Main thread only.
///
/// A table or row asked of LANGUAGE, or of MAIN under a name that ends with "_language", comes from the
/// language pool if that has it and from MAIN otherwise. LANGUAGE_SPLIT falls back to MAIN_SPLIT likewise.
/// Whatever reaches a pool throws StateError before Init, and RangeError for an unknown pool.
class DataPoolProxy : public Singleton<DataPoolProxy> {
public:
    /// All the arguments of one id-list query.
    struct TableCacheDictKey {
        E_DATA_POOL e_pool;
        std::string table;
        std::string findKey;
        std::string key;
        std::string value;
        /// Absent in a query with one condition.
        std::optional<std::string> key2;
        std::optional<std::string> value2;

        auto operator<=>(const TableCacheDictKey&) const = default;
    };

    /// Opens the pools, with those of the settings' current language, and indexes their tables. A pool that
    /// does not open is empty. Later calls do nothing.
    void Init(std::string_view language);
    /// Releases every pool; the next Instance() is a new facade.
    void Dispose() override;

    /// Replaces both language pools; variables of the old ones turn empty. True only if both opened. Queues
    /// "DATAPOOL_REFRESH_LANGUAGE_DPC" if the main one did.
    bool RefreshLanguageDpc(std::string_view language);

    /// The pool itself, without fallback. Null for a language pool that is not loaded.
    std::shared_ptr<DataPool> GetPool(E_DATA_POOL pool) const;

    /// The row, or null. The table must have been indexed, by Init or by SetKeyOfArray.
    std::shared_ptr<DataPoolVariable> FindByKey(E_DATA_POOL pool, const std::string& table,
                                                std::int32_t id) const;
    /// The table, or null.
    std::shared_ptr<DataPoolVariable> GetTable(E_DATA_POOL pool, const std::string& table) const;
    /// The table as a raw handle, or 0. The caller releases it.
    NativeHandle FastGetTable(E_DATA_POOL pool, const std::string& table) const;

    /// Indexes a table of that very pool. 1 when done; 0 without the table or the pool.
    std::int32_t SetKeyOfArray(E_DATA_POOL pool, const std::string& space, const std::string& variable,
                               const std::string& key);

    /// The `findKey` member of every row whose `key` member has the text `value`, in row order. Throws
    /// NullError when no pool holds the table.
    std::vector<std::int32_t> GetCacheTableDictKeyArray(E_DATA_POOL pool, std::string table,
                                                        std::string findKey, std::string key,
                                                        std::string value);
    std::vector<std::int32_t> FastGetCacheTableDictKeyArray(E_DATA_POOL pool, std::string table,
                                                            std::string findKey, std::string key,
                                                            std::string value);
    std::vector<std::int32_t> FastGetCacheTableDictKeyArray(E_DATA_POOL pool, std::string table,
                                                            std::string findKey, std::string key,
                                                            std::string value, std::string key2,
                                                            std::string value2);

    /// The text and the name of a raw variable handle, which stays the caller's.
    static std::string FastToString(NativeHandle variable);
    static std::string FastVariableName(NativeHandle variable);

    /// Lists a table's keys, and those that repeat, in the error log.
    void CheckDuplicatedKey(E_DATA_POOL pool, const std::string& table, const std::string& key) const;

    /// No skill has an action of its own; scripts still ask.
    std::uint32_t GetActionIdBySkillId(std::uint32_t) const { return 0; }

    /// Absent before Init and after Dispose.
    std::optional<OrderedMap<E_DATA_POOL, std::shared_ptr<DataPool>>> poolDict;
    bool inited = false;
    /// Never cleared: scripts get the same ids before and after a language change.
    std::map<TableCacheDictKey, std::vector<std::int32_t>> TableCacheDict;

private:
    template <class Look>
    auto WithFallback(E_DATA_POOL pool, std::string_view table, Look look) const;

    bool LoadLanguagePool(E_DATA_POOL pool, const std::string& file);
    void ReleasePools();
    const std::vector<std::int32_t>& CachedIds(TableCacheDictKey query);
    std::vector<std::int32_t> ScanIds(const TableCacheDictKey& query) const;
};

} // namespace Game
