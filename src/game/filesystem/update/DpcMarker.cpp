/*
 * Stores and reads back the record that ties unpacked tables to the bundle they came from. Reading
 * is strict: a wrong count, a bad digest, a repeated name or an unknown file voids the whole
 * marker, and the caller gets nothing instead of a partial list. Writing uses the newer form with
 * an explicit count, whichever form was there before.
 */
#include "game/filesystem/update/DpcMarker.h"

#include "base/crypto/Hash.h"
#include "base/io/Files.h"
#include "base/text/Format.h"
#include "base/text/NumberText.h"
#include "base/text/Strings.h"
#include "game/filesystem/FileHelper.h"
#include "game/filesystem/LocalFiles.h"
#include "game/filesystem/ResourcePaths.h"
#include "game/filesystem/manifest/DpcBundleUtility.h"

namespace Game {
namespace {

using namespace DpcBundleUtility;

// The name must be that of a bundle with a marker path, as value() throws for an empty optional.
std::string PathOf(const std::string& bundleName) {
    return ResourcePaths::LOCAL_ROOT() + GetDpcBundleMarker(bundleName).value();
}

// The number of file lines that the head promises: the full list for the older form, the third
// field for the newer one. Any other head gives nothing.
std::optional<int> FileCount(const std::vector<std::string>& head, const std::string& bundleName) {
    if (head.size() == 2 && head[0] == "1")
        return GetDpcFiles(bundleName).size();
    return head.size() == 3 && head[0] == "2" ? TryParse<int>(head[2]) : std::nullopt;
}

std::optional<FileVersion> ParseFileLine(const std::string& line) {
    const std::vector<std::string> fields = Split(line, '|');
    const auto size = fields.size() == 3 ? TryParse<std::int64_t>(fields[2]) : std::nullopt;
    if (!size || *size < 0 || *size > MAX_DPC_FILE_SIZE || !IsMd5Hex(fields[1]))
        return std::nullopt;
    return FileVersion{fields[0], fields[1], *size};
}

} // namespace

std::optional<DpcMarker> DpcMarker::TryReadDpcBundleMarker(const std::string& bundleName) {
    const std::vector<std::string> lines = FileHelper::ReadAllLines(PathOf(bundleName)).lines;
    if (lines.size() < 2)
        return std::nullopt;
    const std::vector<std::string> head = Split(lines.front(), '|');
    // An empty count equals no number, so an unknown head fails here, and head[1] is read only
    // once two fields are certain. A count of 3 needs four lines in all.
    if (FileCount(head, bundleName) != std::ssize(lines) - 1 || !IsMd5Hex(head[1]))
        return std::nullopt;

    VersionMap listed;
    for (const std::string& line : std::span(lines).subspan(1)) {
        const auto file = ParseFileLine(line);
        // Add refuses a name that is already listed, so a repeated line voids the marker.
        if (!file || !listed.Add(file->name, *file))
            return std::nullopt;
    }
    DpcMarker marker{.bundleMd5 = head[1]};
    // Picks the files in the list's order and so finds strangers too: with three lines of which
    // two are known, 2 differs from 3 and the marker is refused.
    for (const std::string& name : GetDpcFiles(bundleName)) {
        if (const FileVersion* file = listed.Find(name))
            marker.files.push_back(*file);
    }
    return marker.files.size() == listed.size() ? std::optional(marker) : std::nullopt;
}

void DpcMarker::DeleteDpcBundleMarker(const std::string& bundleName) {
    LocalFiles::Remove(PathOf(bundleName));
    // What older clients leave of a marker that they were writing.
    LocalFiles::Remove(PathOf(bundleName) + ".tmp");
}

void DpcMarker::WriteDpcBundleMarker(const std::string& bundleName) const {
    std::string text = Format("2|{0}|{1}\n", bundleMd5, files.size());
    for (const FileVersion& file : files)
        text += Format("{0}|{1}|{2}\n", file.name, file.md5, file.size);
    LocalFiles::ClearPlace(PathOf(bundleName));
    WriteFile(PathOf(bundleName), text);
}

} // namespace Game
