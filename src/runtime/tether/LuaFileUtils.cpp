/*
 * Resolves script names to files by putting the name into each search pattern, in the order the
 * patterns were added, and taking the first file that exists. ReadFile goes through FindFile, and
 * FindFileError lists the same candidates. The readers share one pointer to the current reader,
 * which construction sets and destruction clears.
 */
#include "runtime/tether/LuaFileUtils.h"

#include "base/NeverDestroyed.h"
#include "base/io/Files.h"
#include "runtime/tether/LuaException.h"

namespace Tether {
namespace {

constexpr std::string_view kExtension = ".lua";

LuaFileUtils* currentReader = nullptr;

std::string_view WithoutExtension(std::string_view name) {
    return name.ends_with(kExtension) ? name.substr(0, name.size() - kExtension.size()) : name;
}

bool IsFile(const std::string& path) {
    // With an error code, a path that cannot be examined counts as no file instead of throwing.
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

} // namespace

LuaFileUtils::LuaFileUtils() {
    currentReader = this;
}

LuaFileUtils::~LuaFileUtils() {
    // A newer reader may have taken over, and it must stay current.
    if (currentReader == this)
        currentReader = nullptr;
}

LuaFileUtils& LuaFileUtils::Instance() {
    // This also brings the plain reader back after a later one has gone, when its constructor no
    // longer runs.
    if (!currentReader)
        currentReader = &NeverDestroyed<LuaFileUtils>();
    return *currentReader;
}

void LuaFileUtils::AddSearchPath(std::string_view directory) {
    if (!directory.starts_with('/'))
        throw ArgumentError(std::string(directory) + " is not a full path");
    const std::string pattern = std::string(directory) + (directory.ends_with('/') ? "?.lua" : "/?.lua");
    if (std::ranges::find(m_patterns, pattern) == m_patterns.end())
        m_patterns.push_back(pattern);
}

std::optional<std::string> LuaFileUtils::FindFile(std::string_view name) {
    if (name.empty())
        return "";
    // Existence is not checked here; ReadFile does that.
    if (name.starts_with('/'))
        return std::string(WithoutExtension(name)).append(kExtension);
    for (std::string& path : Candidates(name)) {
        if (IsFile(path))
            return std::move(path);
    }
    return std::nullopt;
}

std::optional<std::string> LuaFileUtils::ReadFile(std::string_view name) {
    const auto path = FindFile(name);
    if (!path || !IsFile(*path))
        return std::nullopt;
    return Base::ReadFile(*path);
}

std::string LuaFileUtils::FindFileError(std::string_view name) const {
    std::string text;
    for (const std::string& path : Candidates(name))
        text += "\n\tno file '" + path + "'";
    return text;
}

std::vector<std::string> LuaFileUtils::Candidates(std::string_view name) const {
    std::vector<std::string> paths = m_patterns;
    // The last "?" is the one AddSearchPath wrote, so a directory such as "/a?b" keeps its own.
    for (std::string& path : paths)
        path.replace(path.rfind('?'), 1, WithoutExtension(name));
    return paths;
}

} // namespace Tether
