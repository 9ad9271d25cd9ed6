#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Base {

/// A file's bytes. Throws IoError with the path and the reason.
std::string ReadFile(const std::filesystem::path& path);

/// At most the first `count` bytes of a file, read no further: for a device or a pipe that never ends.
std::string ReadFilePrefix(const std::filesystem::path& path, std::size_t count);

/// A file's bytes, refused with an IoError naming the limit when it holds more than `limit` of them.
std::string ReadFileOfAtMost(const std::filesystem::path& path, std::size_t limit);

/// Replaces a file by write, flush and rename, so that a crash leaves the old contents or the new. Creates
/// the folder, once the name is known to be one that a file can have (NotAFileName). Throws IoError with the
/// path and the reason.
void WriteFile(const std::filesystem::path& path, std::string_view bytes,
               std::filesystem::perms permissions = std::filesystem::perms(0666));

/// Why a file cannot have the name: it is empty, holds a NUL, or ends in a separator, "." or "..", as a
/// folder's does. Empty when it can.
std::string NotAFileName(const std::filesystem::path& path);

/// Where a relative name from outside lies under the root, or nothing if it is absolute, leaves the root,
/// names the root itself or holds a NUL. A backslash counts as a separator.
std::optional<std::filesystem::path> PathUnderRoot(const std::filesystem::path& root, std::string_view name);

} // namespace Base
