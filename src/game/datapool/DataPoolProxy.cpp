#include "game/datapool/DataPoolProxy.h"

#include "base/Log.h"
#include "base/text/Format.h"
#include "game/core/events/GameEventManager.h"
#include "game/datapool/KeyedTables.h"
#include "game/datapool/native/ANativeRuntime.h"
#include "game/filesystem/DamagedFiles.h"
#include "game/filesystem/ResourcePaths.h"

#include <unordered_set>

namespace Game {
namespace {

using enum E_DATA_POOL;

/// A pool that does not open is empty, and its file is damaged unless it is missing.
std::shared_ptr<DataPool> OpenIndexed(E_DATA_POOL which, std::string_view file) {
    auto pool = std::make_shared<DataPool>();
    if (!pool->Load(file, DataPool::DataPoolLoad::ReadOnly)) {
        DamagedFiles::Report(ResourcePaths::LOCAL_ROOT() + std::string(file));
        return pool;
    }
    for (const auto& [table, key] : KeyedTablesOf(which))
        pool->SetKeyOfArray(table, table, key);
    return pool;
}

DataPoolVariable MemberOf(const DataPoolVariable& row, const std::string& name) {
    return DataPoolVariable(DataPoolVariable_MemberOf(row.GetPtr(), name.c_str()));
}

bool Matches(const DataPoolVariable& row, const DataPoolProxy::TableCacheDictKey& query) {
    return MemberOf(row, query.key).ToString() == query.value &&
           (!query.key2 || MemberOf(row, *query.key2).ToString() == query.value2);
}

} // namespace

void DataPoolProxy::Init(std::string_view language) {
    if (inited)
        return;
    ANativeRuntime::Init();

    // A script may have cleared `inited` while the pools are open.
    ReleasePools();
    poolDict.emplace();
    poolDict->Add(MAIN, OpenIndexed(MAIN, "elementdata.dpc"));
    poolDict->Add(MAIN_SPLIT, OpenIndexed(MAIN_SPLIT, "elementdata_split.dpc"));
    poolDict->Add(AQUA_MAPINFO, OpenIndexed(AQUA_MAPINFO, "aquamapinfo.dpc"));
    poolDict->Add(LANGUAGE, nullptr);
    poolDict->Add(LANGUAGE_SPLIT, nullptr);
    RefreshLanguageDpc(language);
    inited = true;
}

void DataPoolProxy::Dispose() {
    ReleasePools();
    inited = false;
    Singleton::Dispose();
}

bool DataPoolProxy::RefreshLanguageDpc(std::string_view language) {
    for (const E_DATA_POOL pool : {LANGUAGE, LANGUAGE_SPLIT}) {
        if (const auto loaded = GetPool(pool))
            loaded->Release();
        (*poolDict)[pool] = nullptr;
    }
    if (language.empty())
        return false;

    const std::string code(language);
    const bool hasMain = LoadLanguagePool(LANGUAGE, "LanguageDPC/language_" + code + ".dpc");
    if (hasMain) {
        Log::Info("load Language dpc ----- " + code);
        GameEventManager::Instance()->SendEvent("DATAPOOL_REFRESH_LANGUAGE_DPC");
    } else {
        Log::Warning("failed to load Language dpc----- " + code);
    }

    const bool hasSplit = LoadLanguagePool(LANGUAGE_SPLIT, "LanguageDPC/language_split_" + code + ".dpc");
    if (hasSplit)
        Log::Info("load Language Split dpc ----- " + code);
    else
        Log::Warning("failed to load Language Split dpc----- " + code);
    return hasMain && hasSplit;
}

std::shared_ptr<DataPool> DataPoolProxy::GetPool(E_DATA_POOL pool) const {
    if (!poolDict)
        throw StateError("the game tables are not open");
    if (pool < MAIN || pool > AQUA_MAPINFO)
        throw RangeError(Format("there is no data pool {0}", static_cast<std::int32_t>(pool)));
    // A map that a script has assigned lacks the pools that are not loaded: a table cannot hold nil.
    const auto* const found = poolDict->Find(pool);
    return found ? *found : nullptr;
}

/// `look` gives null or 0 for what a pool lacks.
template <class Look>
auto DataPoolProxy::WithFallback(E_DATA_POOL pool, std::string_view table, Look look) const {
    const auto lookIn = [&](E_DATA_POOL which) {
        const auto loaded = GetPool(which);
        return loaded ? look(*loaded) : decltype(look(*loaded))();
    };
    const bool isSplit = pool == LANGUAGE_SPLIT;
    if (!isSplit && pool != LANGUAGE && !(pool == MAIN && table.ends_with("_language")))
        return lookIn(pool);
    if (auto translated = lookIn(isSplit ? LANGUAGE_SPLIT : LANGUAGE))
        return translated;
    return lookIn(isSplit ? MAIN_SPLIT : MAIN);
}

std::shared_ptr<DataPoolVariable> DataPoolProxy::FindByKey(E_DATA_POOL pool, const std::string& table,
                                                           std::int32_t id) const {
    return WithFallback(pool, table, [&](const DataPool& source) { return source.FindByKey(table, id); });
}

std::shared_ptr<DataPoolVariable> DataPoolProxy::GetTable(E_DATA_POOL pool, const std::string& table) const {
    const NativeHandle handle = FastGetTable(pool, table);
    return handle != 0 ? std::make_shared<DataPoolVariable>(handle) : nullptr;
}

NativeHandle DataPoolProxy::FastGetTable(E_DATA_POOL pool, const std::string& table) const {
    return WithFallback(pool, table, [&](const DataPool& source) { return source.FastQuery(table); });
}

std::int32_t DataPoolProxy::SetKeyOfArray(E_DATA_POOL pool, const std::string& space,
                                          const std::string& variable, const std::string& key) {
    const auto loaded = GetPool(pool);
    return loaded ? loaded->SetKeyOfArray(space, variable, key) : 0;
}

std::vector<std::int32_t> DataPoolProxy::GetCacheTableDictKeyArray(E_DATA_POOL pool, std::string table,
                                                                   std::string findKey, std::string key,
                                                                   std::string value) {
    return FastGetCacheTableDictKeyArray(pool, std::move(table), std::move(findKey), std::move(key),
                                         std::move(value));
}

std::vector<std::int32_t> DataPoolProxy::FastGetCacheTableDictKeyArray(E_DATA_POOL pool, std::string table,
                                                                       std::string findKey, std::string key,
                                                                       std::string value) {
    return CachedIds({pool, std::move(table), std::move(findKey), std::move(key), std::move(value)});
}

std::vector<std::int32_t> DataPoolProxy::FastGetCacheTableDictKeyArray(E_DATA_POOL pool, std::string table,
                                                                       std::string findKey, std::string key,
                                                                       std::string value, std::string key2,
                                                                       std::string value2) {
    return CachedIds({pool, std::move(table), std::move(findKey), std::move(key), std::move(value),
                      std::move(key2), std::move(value2)});
}

std::string DataPoolProxy::FastToString(NativeHandle variable) {
    return DataPoolVariable::TextOf(variable);
}

std::string DataPoolProxy::FastVariableName(NativeHandle variable) {
    std::int32_t length = 0;
    const char* const name = DataPoolVariable_Name(variable, &length);
    return std::string(name, length);
}

void DataPoolProxy::CheckDuplicatedKey(E_DATA_POOL pool, const std::string& table,
                                       const std::string& key) const {
    const auto source = GetPool(pool);
    const DataPoolVariable rows(source ? source->FastQuery(table) : 0);
    Log::Error(std::to_string(rows.GetLength()));

    std::unordered_set<std::int32_t> seen;
    for (std::int32_t index = 0; index < rows.GetLength(); ++index) {
        const std::int32_t id = MemberOf(*rows.IndexOf(index), key).ToInterger();
        if (!seen.insert(id).second)
            Log::Error(Format("Duplicated Key: {0}", id));
        const auto row = source->FindByKey(table, id);
        Log::Error(Format("{0} -> {1}", id, row ? row->ToString() : ""));
    }
}

bool DataPoolProxy::LoadLanguagePool(E_DATA_POOL pool, const std::string& file) {
    auto opened = OpenIndexed(pool, file);
    if (opened->GetCPtr() == 0)
        return false;
    (*poolDict)[pool] = std::move(opened);
    return true;
}

void DataPoolProxy::ReleasePools() {
    if (!poolDict)
        return;
    for (const auto& [which, pool] : *poolDict) {
        if (pool)
            pool->Release();
    }
    poolDict.reset();
}

const std::vector<std::int32_t>& DataPoolProxy::CachedIds(TableCacheDictKey query) {
    if (const auto cached = TableCacheDict.find(query); cached != TableCacheDict.end())
        return cached->second;
    auto ids = ScanIds(query);
    return TableCacheDict.emplace(std::move(query), std::move(ids)).first->second;
}

std::vector<std::int32_t> DataPoolProxy::ScanIds(const TableCacheDictKey& query) const {
    const DataPoolVariable table(FastGetTable(query.e_pool, query.table));
    if (!table.IsValid())
        throw NullError(Format("there is no game table \"{0}\"", query.table));

    std::vector<std::int32_t> ids;
    for (std::int32_t index = 0; index < table.GetLength(); ++index) {
        const DataPoolVariable row(DataPoolVariable_IndexOf(table.GetPtr(), index));
        if (Matches(row, query))
            ids.push_back(MemberOf(row, query.findKey).ToInterger());
    }
    return ids;
}

} // namespace Game
