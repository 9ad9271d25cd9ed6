/*
 * Reads a class name from a small text file and turns it into a position in the caller's list,
 * falling back to position 0 whenever the file gives no usable name.
 */
#include "game/core/ChooseImplementation.h"

#include "base/Log.h"
#include "base/io/Files.h"
#include "base/text/Format.h"
#include "base/text/Strings.h"

#include <algorithm>

namespace Game {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string ReadName(const std::filesystem::path& file) {
    std::string text = ReadFile(file);
    // Removed before trimming, so that white space between the mark and the name is trimmed too.
    if (text.starts_with(kByteOrderMark))
        text.erase(0, kByteOrderMark.size());
    return std::string(Trim(text));
}

} // namespace

// Reports bypass CLogger, which is itself chosen here.
std::size_t ChooseName(const std::filesystem::path& file, std::span<const std::string_view> names) {
    std::error_code ignored;
    // With the error code this check does not throw; a failed query counts as no file and gives 0
    // unlogged.
    if (!std::filesystem::is_regular_file(file, ignored))
        return 0;
    try {
        const std::string name = ReadName(file);
        if (const auto found = std::ranges::find(names, name); found != names.end())
            return found - names.begin();
        Log::Error(Format("{0} names the unknown class \"{1}\"; using {2}", file.string(), name, names[0]));
    } catch (const IoError& error) {
        Log::Error(Format("{0}; using {1}", error.what(), names[0]));
    }
    return 0;
}

} // namespace Game
