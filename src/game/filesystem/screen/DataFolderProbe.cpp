/*
 * Finds out whether the disk or its permissions hinder an update by writing a small file into each
 * folder, syncing it and removing it. Probe passes each folder to the writer, which is TryWrite
 * unless SetWriter gave another, and KindOf sorts the error code. The first hindrance found ends
 * the search.
 */
#include "game/filesystem/screen/DataFolderProbe.h"

#include "base/NeverDestroyed.h"
#include "base/ScopeExit.h"
#include "game/filesystem/ResourcePaths.h"

#include <cerrno>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace Game {
namespace {

constexpr char kProbeName[] = ".write-probe";
// Enough to need fresh blocks of a disk that is full, small enough to cost nothing.
constexpr std::size_t kProbeBytes = 64 << 10;

std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::error_code WriteAll(int file, const std::string& bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        // A write may take only part: if 40960 of 65536 bytes go out, the next call starts there
        // with 24576 left. An interrupted call counts as 0 bytes and is repeated.
        const ssize_t count = write(file, bytes.data() + done, bytes.size() - done);
        if (count < 0 && errno != EINTR)
            return LastError();
        done += std::max<ssize_t>(count, 0);
    }
    // Some file systems report a lack of space only when the data really goes to the disk.
    return fsync(file) == 0 ? std::error_code() : LastError();
}

std::error_code TryWrite(const std::filesystem::path& folder) {
    const std::filesystem::path probe = folder / kProbeName;
    const int file = open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (file < 0)
        return LastError();
    // Runs at each return from here on, also after a failed write, and only once the result has
    // been built from errno.
    const ScopeExit remove([&] { unlink(probe.c_str()); });
    const std::error_code written = WriteAll(file, std::string(kProbeBytes, '\0'));
    // Closed even if the write failed, so the descriptor does not leak. The write's error was
    // saved before and takes precedence.
    const bool closed = close(file) == 0;
    return written ? written : closed ? std::error_code() : LastError();
}

DataFolderProbe::Writer& TheWriter() {
    return NeverDestroyed<DataFolderProbe::Writer>();
}

/// The data folder first, then those of its folders that are plain folders.
std::vector<std::filesystem::path> FoldersToTry() {
    const std::filesystem::path data = ResourcePaths::LOCAL_ROOT();
    std::vector<std::filesystem::path> folders = {data};
    for (const char* name : {"Temp", "bundles", "LanguageDPC"}) {
        std::error_code ignored;
        // symlink_status does not follow links, so a linked folder is left out, as is a missing
        // one.
        if (is_directory(symlink_status(data / name, ignored)))
            folders.push_back(data / name);
    }
    return folders;
}

} // namespace

DataFolderProbe::Hindrance DataFolderProbe::Probe() {
    const Writer& writer = TheWriter() ? TheWriter() : Writer(&TryWrite);
    for (const std::filesystem::path& folder : FoldersToTry()) {
        if (const Hindrance hindrance = KindOf(writer(folder)); hindrance != Hindrance::None)
            return hindrance;
    }
    return Hindrance::None;
}

void DataFolderProbe::SetWriter(Writer writer) {
    TheWriter() = std::move(writer);
}

DataFolderProbe::Hindrance DataFolderProbe::KindOf(std::error_code code) {
    // std::errc has no name for EDQUOT, so it is compared as a code of the category that LastError
    // uses.
    if (code == std::errc::no_space_on_device || code == std::error_code(EDQUOT, std::generic_category()))
        return Hindrance::NoSpace;
    if (code == std::errc::read_only_file_system || code == std::errc::permission_denied ||
        code == std::errc::operation_not_permitted)
        return Hindrance::NotWritable;
    return Hindrance::None;
}

} // namespace Game
