/*
 * Resolves test paths against folders, and names the Python interpreter, from macros set outside
 * this code.
 */
#include "support/Paths.h"

namespace Testing {

std::filesystem::path SourcePath(std::string_view relative) {
    return std::filesystem::path(SOURCE_FOLDER) / relative;
}

std::filesystem::path BuildPath(std::string_view relative) {
    return std::filesystem::path(BUILD_FOLDER) / relative;
}

std::string Python() {
    return PYTHON;
}

} // namespace Testing
