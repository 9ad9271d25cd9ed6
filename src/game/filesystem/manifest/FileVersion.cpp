/*
 * Converts a manifest entry between its text line and its fields, and rejects a line with a wrong
 * field count or an unreadable size.
 */
#include "game/filesystem/manifest/FileVersion.h"

#include "base/Error.h"
#include "base/text/NumberText.h"
#include "base/text/Strings.h"

namespace Game {

FileVersion FileVersion::Parse(const std::string& line) {
    std::vector<std::string> fields = Split(line, '|');
    if (fields.size() != 3 && fields.size() != 4)
        throw FormatError("Invalid FilesMD5 line: " + line);
    const auto size = TryParse<std::int64_t>(fields[2]);
    if (!size)
        throw FormatError("Invalid FilesMD5 size: " + line);
    // A line of three fields gets an empty fourth, which keeps the read of fields[3] in range.
    fields.resize(4);
    return {std::move(fields[0]), std::move(fields[1]), *size, std::string(Trim(fields[3]))};
}

std::string FileVersion::ToString() const {
    return name + '|' + md5 + '|' + std::to_string(size) + '|' + belongDLC;
}

std::optional<std::string_view> FileVersion::extension() const {
    const std::size_t point = name.rfind('.');
    // "a.ab" gives "ab", while "a.b" gives nothing. The view points into name and must not outlive
    // it.
    if (point == name.npos || name.size() - point <= 2)
        return std::nullopt;
    return std::string_view(name).substr(point + 1);
}

} // namespace Game
