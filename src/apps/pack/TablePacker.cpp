#include "apps/pack/TablePacker.h"

#include "base/Error.h"
#include "base/io/Files.h"
#include "runtime/coreengine/PoolCompiler.h"

namespace Pack {
namespace {

// Far above any game's tables, and low enough that a device or a wrong file is refused before memory runs
// out.
constexpr std::size_t kLargestSource = 256u << 20;

} // namespace

std::string PackTables(const std::filesystem::path& source) {
    try {
        return CoreEngine::CompilePool(Base::ReadFileOfAtMost(source, kLargestSource));
    } catch (const Base::FormatError& error) {
        throw Base::FormatError(source.string() + ": " + error.what());
    }
}

} // namespace Pack
