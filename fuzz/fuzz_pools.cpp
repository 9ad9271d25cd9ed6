// .dpc pools, as downloaded: verified when opened, then walked through the runtime's C interface the way the
// game's tables are, with every table indexed by its first member.
#include "FuzzEngine.h"
#include "base/Log.h"
#include "base/io/Files.h"
#include "runtime/coreengine/CoreEngine.h"
#include "runtime/coreengine/PoolFile.h"

#include <unistd.h>
#include <vector>

namespace {

using namespace CoreEngine;

/// Reads every value of the tree, without recursion, since a pool may nest deeply.
void Walk(Variable root) {
    // Holds the nodes found but not yet read. Each pass takes the last one and adds its children,
    // so depth costs heap memory, not call stack.
    std::vector<Variable> left{root};
    while (!left.empty()) {
        const Variable variable = left.back();
        left.pop_back();
        // Each node is asked for every kind of value, whatever kind it holds, so the conversions
        // between kinds run too.
        static_cast<void>(variable.Name());
        static_cast<void>(variable.ToInteger());
        static_cast<void>(variable.ToFloat());
        static_cast<void>(variable.ToText());
        for (std::int32_t i = 0; i < variable.ChildCount(); ++i)
            left.push_back(variable.Child(i));
    }
}

// The file must hold the same bytes as the pool: table and key names are taken from the pool, then
// looked up through the handle opened on the file.
void Query(const std::filesystem::path& file, const PoolFile& pool) {
    const NativeHandle handle = DataPool_CreateFromFileA(file.c_str(), 1);
    if (handle == 0)
        return;
    const NativeHandle dictionary = DataPool_BuildDict(handle);
    const Variable root = pool.Root();
    for (std::int32_t i = 0; i < root.ChildCount(); ++i) {
        const std::string table(root.Child(i).Name());
        // The first member of the table's first row; its name becomes the key.
        const Variable first = root.Child(i).Child(0).Child(0);
        const std::string key(first.Name());
        DataPoolDict_SetKeyOfArray(dictionary, table.c_str(), table.c_str(), key.c_str());
        // Tries -1, 0, 1 and 2, so a negative and a zero key are looked up in each table as well.
        for (std::int32_t id = -1; id < 3; ++id) {
            const char* name = nullptr;
            std::int32_t length = 0;
            DataPoolDict_FindByKey(dictionary, table.c_str(), id, &name, &length);
        }
        const NativeHandle rows = DataPool_QueryByExpression(handle, table.c_str());
        DataPoolVariable_Length(rows);
        DataPoolVariable_Release(rows);
    }
    // The dictionary was built from the pool's handle, so it goes first.
    DataPoolDict_Release(dictionary);
    DataPool_Release(handle);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setupAssetFILEWrapper();
    Base::Log::Redirect([](Base::LogLevel, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string bytes(Fuzzing::Text(data, size));
    try {
        const PoolFile pool(bytes);
        Walk(pool.Root());
        // Made once per process. The process id keeps fuzzers that run side by side from
        // overwriting each other's file.
        static const std::filesystem::path file =
            std::filesystem::temp_directory_path() / ("tidewake-fuzz-" + std::to_string(getpid()) + ".dpc");
        Base::WriteFile(file, bytes);
        Query(file, pool);
    } catch (const Base::FormatError&) {
    }
    return 0;
}
