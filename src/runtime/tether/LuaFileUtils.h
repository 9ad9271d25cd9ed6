#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tether {

/// Finds and reads script files along a list of search patterns. This one reads from disk; a subclass may
/// read from elsewhere. The reader made last is the current one, through which every state reads. Main thread
/// only.
class LuaFileUtils {
public:
    LuaFileUtils();
    LuaFileUtils(const LuaFileUtils&) = delete;
    LuaFileUtils& operator=(const LuaFileUtils&) = delete;
    virtual ~LuaFileUtils();

    /// The current reader; a plain one when there is no other.
    static LuaFileUtils& Instance();

    /// Appends the pattern "<directory>/?.lua" unless it is there. Throws ArgumentError for a relative path.
    void AddSearchPath(std::string_view directory);

    /// The path of the script on disk. An absolute name is taken as it is, with ".lua" added if it lacks
    /// that.
    virtual std::optional<std::string> FindFile(std::string_view name);

    virtual std::optional<std::string> ReadFile(std::string_view name);

    /// A line for each path that was tried, in the form that `require` adds to its error.
    std::string FindFileError(std::string_view name) const;

protected:
    /// Each pattern with the name, less a trailing ".lua", in place of its "?".
    std::vector<std::string> Candidates(std::string_view name) const;

private:
    std::vector<std::string> m_patterns;
};

} // namespace Tether
