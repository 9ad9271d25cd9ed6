#pragma once

#include "game/datapool/DataPoolIterator.h"

namespace Game {

/// One pool file and its key indexes. A pool that is not open is empty. Main thread only.
class DataPool {
public:
    using TypeCategory = CoreEngine::TypeCategory;
    enum class DataPoolLoad : std::uint32_t { ReadOnly = 1 };

    static constexpr char IMPORT_NAME[] = "CoreEngine";

    DataPool() = default;
    DataPool(const DataPool&) = delete;
    DataPool& operator=(const DataPool&) = delete;

    /// Opens a file under the persistent data folder. False when it is missing, damaged or outside it.
    bool Load(std::string_view file, DataPoolLoad flag);
    /// Closes the pool. The destructor does not, since scripts hold the raw handles and not this object.
    void Release();

    /// The table of that name; not valid when there is none.
    std::shared_ptr<DataPoolVariable> Query(const std::string& expression) const;
    /// The same as a raw handle, or 0. The caller releases it.
    NativeHandle FastQuery(const std::string& expression) const;

    /// Indexes the table `variable` by its member `key` under the name `space`. 1 when done, else 0.
    std::int32_t SetKeyOfArray(const std::string& space, const std::string& variable, const std::string& key);
    /// The row, or null when the space or the key is not indexed.
    std::shared_ptr<DataPoolVariable> FindByKey(const std::string& space, std::int32_t key) const;

    std::int64_t GetCPtr() const { return cobj; }
    std::int64_t GetCDictPtr() const { return cobj_dict; }

    /// The pool's one pair of iterators over its tables; null while it is not open.
    std::shared_ptr<DataPoolIterator> begin() const { return itBegin; }
    std::shared_ptr<DataPoolIterator> end() const { return itEnd; }

    static NativeHandle DataPool_CreateFromFile(const std::string& path, DataPoolLoad flag);

private:
    NativeHandle cobj = 0;
    NativeHandle cobj_dict = 0;
    std::shared_ptr<DataPoolIterator> itBegin;
    std::shared_ptr<DataPoolIterator> itEnd;
};

} // namespace Game
