/*
 * Reads whole files or bounded prefixes of them, replaces files through a temporary sibling, and
 * judges names by their text. ReadFile and ReadFileOfAtMost both go through ReadFilePrefix, which
 * holds the loop. WriteFile has the name checked before it touches the disk, so a refused name
 * leaves no folder behind.
 */
#include "base/io/Files.h"

#include "base/ScopeExit.h"
#include "base/text/Format.h"
#include "base/text/Strings.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace Base {
namespace {

// The error is a parameter because cleanup between the failed call and this one may change errno.
[[noreturn]] void Fail(std::string_view verb, const std::filesystem::path& path, int error) {
    throw IoError(Format("cannot {0} {1}: {2}", verb, path.string(), std::generic_category().message(error)));
}

/// Before anything is made. The C string of a name that holds a NUL would end there, and name another file.
void CheckName(std::string_view verb, const std::filesystem::path& path) {
    if (const std::string why = NotAFileName(path); !why.empty()) {
        throw IoError(Format("cannot {0} \"{1}\": {2}", verb,
                             ReplaceAll(path.native(), std::string_view("\0", 1), "\\0"), why));
    }
}

bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return false;
        // An interrupted call gives -1, which counts as 0 here so that the same bytes are tried
        // again; as an unsigned length it would be huge.
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return true;
}

} // namespace

std::string ReadFile(const std::filesystem::path& path) {
    // npos is the largest size_t, so the loop ends only at the end of the file.
    return ReadFilePrefix(path, std::string::npos);
}

std::string ReadFilePrefix(const std::filesystem::path& path, std::size_t count) {
    if (path.native().find('\0') != std::string::npos)
        CheckName("read", path);
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        Fail("read", path, errno);
    const ScopeExit closeFile([&] { close(file); });
    std::string bytes;
    char buffer[64 * 1024];
    while (bytes.size() < count) {
        // With a count of 100000, a first read that fills the buffer takes 65536 bytes and the
        // next asks for 34464, so nothing past the count is consumed.
        const ssize_t read = ::read(file, buffer, std::min(sizeof buffer, count - bytes.size()));
        if (read == 0)
            break;
        if (read > 0)
            bytes.append(buffer, read);
        else if (errno != EINTR)
            Fail("read", path, errno);
    }
    return bytes;
}

std::string ReadFileOfAtMost(const std::filesystem::path& path, std::size_t limit) {
    // One byte more than allowed is enough to tell: with a limit of 10 up to 11 bytes are read,
    // and 11 means too large.
    std::string bytes = ReadFilePrefix(path, limit + 1);
    if (bytes.size() > limit)
        throw IoError(Format("{0} is larger than {1} bytes", path.string(), limit));
    return bytes;
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes,
               std::filesystem::perms permissions) {
    CheckName("write", path);
    std::error_code ignored;
    // If the folder cannot be made, the open below fails and supplies the reason.
    std::filesystem::create_directories(path.parent_path(), ignored);
    // One left by a crash is removed, not reused, because it would keep its permissions.
    const std::string temporary = path.string() + ".writing";
    unlink(temporary.c_str());
    const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode_t(permissions));
    if (file < 0)
        Fail("write", path, errno);
    const ScopeExit closeFile([&] { close(file); });
    // The contents are synced before the rename, or a crash could leave the final name on
    // incomplete data.
    if (!WriteAll(file, bytes) || fsync(file) != 0 || rename(temporary.c_str(), path.c_str()) != 0) {
        // Saved first, because unlink may overwrite errno.
        const int error = errno;
        unlink(temporary.c_str());
        Fail("write", path, error);
    }
}

std::string NotAFileName(const std::filesystem::path& path) {
    const std::string& name = path.native();
    if (name.empty())
        return "the name is empty";
    if (name.find('\0') != std::string::npos)
        return "the name holds a NUL";
    if (!path.has_filename())
        return "the name ends in a separator, and so names a folder";
    if (path.filename() == "." || path.filename() == "..")
        return "the name ends in " + path.filename().string() + ", and so names a folder";
    return "";
}

std::optional<std::filesystem::path> PathUnderRoot(const std::filesystem::path& root, std::string_view name) {
    // Normalising comes before the tests: "a/../b" becomes "b" and passes, while "a/../../b"
    // becomes "../b" and is refused.
    const auto relative = std::filesystem::path(ReplaceAll(name, "\\", "/")).lexically_normal();
    if (name.find('\0') != name.npos || relative.empty() || relative.is_absolute() ||
        *relative.begin() == ".." || *relative.begin() == ".")
        return std::nullopt;
    return root / relative;
}

} // namespace Base
