/*
 * Brings an output folder up to date with the files of a new packing. The record of the previous
 * run is read first, and what it names but the new set lacks is removed; then the new record and
 * the files are written.
 */
#include "apps/pack/OutputFolder.h"

#include "base/io/Files.h"
#include "base/text/Strings.h"
#include "game/filesystem/FileHelper.h"

namespace Pack {
namespace {

using namespace Base;
namespace fs = std::filesystem;

/// The names of the files that the last packing wrote.
constexpr char kRecord[] = ".packed";

void WriteIfChanged(const fs::path& file, std::string_view bytes) {
    // Comparing lengths first spares reading a file that must differ anyway.
    if (Game::FileHelper::FileLength(file) != std::ssize(bytes) || ReadFile(file) != bytes)
        WriteFile(file, bytes);
}

void RemoveWithEmptiedFolders(const fs::path& output, const std::string& name) {
    std::error_code ignored;
    fs::path path = PathUnderRoot("", name).value_or("");
    // Removal climbs from the file through its parents and stops at the first folder that still
    // holds something, or at the output folder, where the relative path is empty.
    while (!path.empty() && fs::remove(output / path, ignored))
        path = path.parent_path();
}

} // namespace

void WriteOutputFolder(const fs::path& output, const FileBytes& package, const FileBytes& server) {
    std::map<std::string, std::string_view> files;
    for (const auto& [name, bytes] : package)
        files["package/" + name] = bytes;
    for (const auto& [name, bytes] : server)
        files["server/" + name] = bytes;

    if (exists(output / kRecord)) {
        for (const std::string& name : SplitLines(ReadFile(output / kRecord))) {
            if (!files.contains(name))
                RemoveWithEmptiedFolders(output, name);
        }
    }
    std::string record;
    for (const auto& [name, bytes] : files)
        record += name + '\n';
    // The record goes first, so that after an interrupted run the next one still knows of the
    // files already written.
    WriteIfChanged(output / kRecord, record);
    for (const auto& [name, bytes] : files)
        WriteIfChanged(output / name, bytes);
}

} // namespace Pack
