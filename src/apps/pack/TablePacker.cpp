#include "apps/pack/TablePacker.h"

#include "base/Error.h"
#include "base/io/Files.h"
#include "runtime/coreengine/PoolCompiler.h"

namespace Pack {

std::string PackTables(const std::filesystem::path& source) {
    try {
        return CoreEngine::CompilePool(Base::ReadFile(source));
    } catch (const Base::FormatError& error) {
        throw Base::FormatError(source.string() + ": " + error.what());
    }
}

} // namespace Pack
