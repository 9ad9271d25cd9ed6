/*
 * Compares looking up rows by key in a large and a small table, and opening a compiled pool with
 * parsing its JSON source. Both tables are generated, then compiled into one pool file in a
 * temporary folder.
 */
#include "base/Log.h"
#include "base/text/Json.h"
#include "engine/host/Application.h"
#include "game/datapool/DataPoolProxy.h"
#include "runtime/coreengine/PoolCompiler.h"
#include "support/Report.h"
#include "support/TempFolder.h"

#include <fmt/format.h>

#include <algorithm>
#include <random>

using namespace Game;

namespace {

constexpr int kFewRows = 1'000;
constexpr int kManyRows = 100'000;

// Keys have gaps and do not start at 0, so a key is not the row's index: row 3 has key 10,021.
std::int32_t KeyOf(int row) {
    return 10'000 + 7 * row;
}

std::string Rows(int count) {
    std::string json;
    for (int row = 0; row < count; ++row) {
        json += fmt::format(R"({}{{"tpId":{},"name":"fish {}","weight":{}.5,"zone":{},"baits":[1,2,3]}})",
                            row == 0 ? "" : ",", KeyOf(row), row, row % 90, row % 12);
    }
    return "[" + json + "]";
}

/// Finds every row in a shuffled order, so that a large table gets no help from the cache.
double SecondsPerLookUp(const std::string& table, int rowCount) {
    const auto tables = DataPoolProxy::Instance();
    // The key column has to be named before rows can be looked up by it, and this stays outside
    // the clock.
    tables->SetKeyOfArray(E_DATA_POOL::MAIN, table, table, "tpId");
    std::vector<std::int32_t> keys;
    for (int row = 0; row < rowCount; ++row)
        keys.push_back(KeyOf(row));
    // A default-seeded generator gives the same order on every run.
    std::ranges::shuffle(keys, std::mt19937());

    const double seconds = Bench::SecondsPerCall([&] {
        for (const std::int32_t key : keys)
            benchmark::DoNotOptimize(tables->FindByKey(E_DATA_POOL::MAIN, table, key)->IsValid());
    });
    // Divided by the number of rows, so that the figures of both tables are for one look-up.
    return seconds / rowCount;
}

double SecondsToOpen() {
    return Bench::SecondsPerCall([] {
        DataPool pool;
        // A load that fails at once would otherwise be timed as a very fast one.
        if (!pool.Load("elementdata.dpc", DataPool::DataPoolLoad::ReadOnly))
            throw StateError("the pool did not open");
        pool.Release();
    });
}

} // namespace

int main() {
    const Testing::TempFolder folder;
    const std::string source = R"({"few":)" + Rows(kFewRows) + R"(,"many":)" + Rows(kManyRows) + "}";
    // The file name is the one that SecondsToOpen loads.
    folder.Write("elementdata.dpc", CoreEngine::CompilePool(source));
    Log::Redirect([](LogLevel, std::string_view) {});
    Application::Start({folder.Path(), folder.Path()});
    DataPoolProxy::Instance()->Init("");

    Bench::AtMost(3, "Look-up by key among 100,000 rows / among 1,000", SecondsPerLookUp("many", kManyRows),
                  SecondsPerLookUp("few", kFewRows));
    Bench::AtMost(0.1, "Opening a data pool / parsing its JSON source", SecondsToOpen(),
                  Bench::SecondsPerCall([&] { benchmark::DoNotOptimize(ParseJson(source)); }));

    DataPoolProxy::Instance()->Dispose();
    Application::Shutdown();
}
