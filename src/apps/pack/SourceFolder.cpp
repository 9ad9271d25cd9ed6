/*
 * Collects the files below a fixed set of source folders into one map from slash-separated name to
 * path on disk, then applies the settings, which can add installed fonts to that map and assign
 * assets to packs. The constructor does all of this and throws at the first fault, so the queries
 * read maps that no longer change. The folders must be scanned before the settings are read,
 * because a pack entry is checked against the files already known.
 */
#include "apps/pack/SourceFolder.h"

#include "base/io/Files.h"
#include "base/text/Format.h"
#include "base/text/Json.h"
#include "base/text/Strings.h"

#include <algorithm>

namespace Pack {
namespace {

using namespace Base;
namespace fs = std::filesystem;

constexpr std::array kFolders = {"Assets/", "package/", "scripts/", "server/", "tables/"};
constexpr char kSettings[] = "pack.json";
constexpr char kInstalledFonts[] = "/usr/share/fonts";

bool IsWithin(const fs::path& path, const fs::path& folder) {
    const auto resolved = [](const fs::path& each) {
        // The trailing slash makes the prefix test compare whole folder names: "/a/package2/" does
        // not start with "/a/package/". A folder counts as within itself, and the path need not
        // exist yet.
        return (weakly_canonical(absolute(each)) / "").string();
    };
    return resolved(path).starts_with(resolved(folder));
}

bool IsPackName(std::string_view name) {
    // The parameter is unsigned because isalnum is undefined for a negative char.
    const auto isAllowed = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; };
    return !name.empty() && std::ranges::all_of(name, isAllowed);
}

} // namespace

SourceFolder::SourceFolder(fs::path root) : m_root(std::move(root)) {
    if (!is_directory(m_root / "scripts") && !is_directory(m_root / "package"))
        throw IoError(
            Format("{0} is no source folder: it has neither scripts/ nor package/", m_root.string()));
    for (const char* folder : kFolders) {
        if (is_directory(m_root / folder))
            AddFolder(folder);
    }
    // A missing font's IoError, too, leaves here as a FormatError that names the settings file.
    try {
        if (exists(m_root / kSettings))
            ReadSettings(ReadFile(m_root / kSettings));
    } catch (const Error& error) {
        throw FormatError(Format("{0}: {1}", (m_root / kSettings).string(), error.what()));
    }
}

// The prefix is cut off, so "scripts/" turns "scripts/a/b" into "a/b"; without its final slash the
// folder would leave "/a/b".
SourceFolder::Files SourceFolder::FilesIn(std::string_view folder) const {
    Files files;
    for (const auto& [name, file] : m_files) {
        if (name.starts_with(folder))
            files.emplace(name.substr(folder.size()), file);
    }
    return files;
}

// Climbs from the asset through its parent folders, so the nearest entry wins: "Assets/a/b" is
// looked up first, then "Assets/a", then "Assets". The path must be relative, since the climb ends
// at an empty parent and "/" is its own parent.
std::string SourceFolder::PackOf(const std::string& assetPath) const {
    for (fs::path path = assetPath; !path.empty(); path = path.parent_path()) {
        if (const auto found = m_packs.find(path); found != m_packs.end())
            return found->second;
    }
    return "";
}

void SourceFolder::CheckApartFrom(const fs::path& output) const {
    for (const char* written : {"package", "server"}) {
        for (const char* read : kFolders) {
            // Tested both ways, because an output folder may lie inside a source folder or hold
            // one. An output elsewhere below the root passes, as "build" does with
            // "build/package".
            if (IsWithin(output / written, m_root / read) || IsWithin(m_root / read, output / written))
                throw ArgumentError(Format("the output {0} would overwrite the source", output.string()));
        }
    }
}

void SourceFolder::AddFolder(const std::string& folder) {
    for (const fs::directory_entry& entry : fs::directory_iterator(m_root / folder)) {
        const std::string name = entry.path().filename();
        if (name.starts_with('.'))
            continue;
        // These tests follow links, so a linked folder is walked like a real one.
        if (entry.is_directory())
            AddFolder(folder + name + '/');
        else if (entry.is_regular_file())
            AddFile(folder + name, entry.path());
        else
            throw IoError(
                Format("{0} is neither a file nor a folder, nor a link to one", entry.path().string()));
    }
}

void SourceFolder::AddFile(const std::string& name, fs::path file) {
    if (name.find_first_of("|#\\\r\n") != name.npos)
        throw FormatError(Format("the name {0} holds one of | # \\ or a line break", ToJson(name)));
    // Catches an exact duplicate as well as a difference in case, so a font cannot replace a
    // scanned file and the insertion into m_files below always succeeds.
    const auto [other, isNew] = m_namesByLowerCase.emplace(ToLower(name), name);
    if (!isNew)
        throw FormatError(Format("{0} and {1} are one name to the game", other->second, name));
    m_files.emplace(name, std::move(file));
}

void SourceFolder::ReadSettings(const std::string& json) {
    const Value settings = ParseJson(json);
    for (const auto& [name, value] : settings.AsRecord()) {
        if (name != "fonts" && name != "packs")
            throw FormatError(Format("\"{0}\" is no setting", name));
    }
    const Value fonts = settings.MemberOr("fonts", Value::Record());
    for (const auto& [name, installed] : fonts.AsRecord())
        AddFont(name, installed.AsString());
    // Packs come after fonts, so that a pack can name a font that was just placed in Assets/.
    const Value packs = settings.MemberOr("packs", Value::Record());
    for (const auto& [pack, paths] : packs.AsRecord()) {
        for (const Value& path : paths.AsList())
            AddToPack(pack, path.AsString());
    }
}

void SourceFolder::AddFont(const std::string& name, const std::string& installed) {
    if (PathUnderRoot("", name) != name || !(name.starts_with("Assets/") || name.starts_with("package/")))
        throw FormatError(Format("the font {0} lies neither in Assets/ nor in package/", name));
    const auto file = PathUnderRoot(kInstalledFonts, installed);
    if (!file || !is_regular_file(*file))
        throw IoError(Format("the font {0} is not installed in {1}", installed, kInstalledFonts));
    AddFile(name, *file);
}

void SourceFolder::AddToPack(const std::string& pack, std::string path) {
    if (!IsPackName(pack))
        throw FormatError(Format("the pack name \"{0}\" may hold only letters, digits, _ and -", pack));
    // PackOf looks folders up without a final slash, so "Assets/ui/" must be stored as
    // "Assets/ui".
    if (path.ends_with('/'))
        path.pop_back();
    // A folder is known only through its files, so an empty one is refused. The added slash keeps
    // "Assets/u" from matching "Assets/ui/x".
    if (!path.starts_with("Assets/") || (!m_files.contains(path) && FilesIn(path + '/').empty()))
        throw FormatError(Format("the pack {0} names {1}, where there is no asset", pack, path));
    // A folder and a file inside it are different keys and may go to different packs.
    if (!m_packs.emplace(path, pack).second)
        throw FormatError(Format("{0} is in two packs", path));
}

} // namespace Pack
