// Recorded battles, as tidewake-match replays them: one raw command byte for each 40 ms step, played against
// the sample's fish. The first byte picks the fish, the next four the seed of its decisions (most significant
// first); the rest are the commands, each a step.
#include "FuzzEngine.h"
#include "base/io/Files.h"
#include "game/battle/CFishingMatch.h"
#include "game/datapool/DataPoolProxy.h"
#include "runtime/coreengine/PoolCompiler.h"

#include <cstdlib>
#include <iterator>

namespace {

using namespace Game;

// The sample's tables, beside this folder.
const std::filesystem::path kTables =
    std::filesystem::path(__FILE__).parent_path().parent_path() / "sample/tables/elementdata.json";

// The rows of the sample's tables.
constexpr std::int32_t kFishery = 1;
constexpr std::int32_t kFish[] = {1, 2, 3};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const std::string pool = CoreEngine::CompilePool(Base::ReadFile(kTables));
    Base::WriteFile(Fuzzing::PackageFolder() / "elementdata.dpc", pool);
    Base::WriteFile(Fuzzing::DataFolder() / "elementdata.dpc", pool);
    Fuzzing::StartEngine();
    const auto tables = DataPoolProxy::Instance();
    tables->Init("");
    for (const std::string table : {CFishingMatch::kFisheryTable, CFishingMatch::kFishTable}) {
        if (!tables->SetKeyOfArray(E_DATA_POOL::MAIN, table, table, "tpId"))
            std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 5)
        return 0;
    CFishingMatchSetting setting;
    setting.FisheryID = kFishery;
    setting.FishID = kFish[data[0] % std::size(kFish)];
    setting.RandomSeed = std::uint32_t{data[1]} << 24 | std::uint32_t{data[2]} << 16 | data[3] << 8 | data[4];
    setting.cmdList.emplace(data + 5, data + size);
    setting.MaxFrame = static_cast<std::int32_t>(size - 5);
    CFishingMatch::Run(setting);
    return 0;
}
