/*
 * Wraps one POSIX descriptor, opened by the constructor and closed by the destructor, in calls
 * that finish or throw through Fail, which reads errno and so has to come straight after the call
 * that failed.
 */
#include "base/io/FileStream.h"

#include "base/text/Format.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Base {

FileStream::FileStream(std::filesystem::path path, Mode mode) : m_path(std::move(path)) {
    // With O_APPEND each write goes to the current end of the file, so after SetLength has cut it
    // the next write lands at the new end.
    const int access = mode == Mode::Read ? O_RDONLY : O_WRONLY | O_CREAT | O_APPEND;
    m_file = open(m_path.c_str(), access | O_CLOEXEC, 0666);
    if (m_file < 0)
        Fail(mode == Mode::Read ? "read" : "write");
}

FileStream::~FileStream() {
    close(m_file);
}

std::size_t FileStream::Read(std::span<char> buffer) {
    for (;;) {
        const ssize_t count = read(m_file, buffer.data(), buffer.size());
        if (count >= 0)
            return count;
        if (errno != EINTR)
            Fail("read");
    }
}

void FileStream::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        // The system may take only part of the bytes: when 4 of 10 are written, the loop goes on
        // with the other 6.
        const ssize_t count = write(m_file, bytes.data(), bytes.size());
        if (count >= 0)
            bytes.remove_prefix(count);
        else if (errno != EINTR)
            Fail("write");
    }
}

std::int64_t FileStream::Length() const {
    struct stat status;
    if (fstat(m_file, &status) != 0)
        Fail("measure");
    return status.st_size;
}

void FileStream::SetLength(std::int64_t length) {
    if (ftruncate(m_file, length) != 0)
        Fail("resize");
}

void FileStream::Flush() {
    if (fdatasync(m_file) != 0)
        Fail("flush");
}

void FileStream::Fail(std::string_view verb) const {
    const std::string reason = std::generic_category().message(errno);
    throw IoError(Format("cannot {0} {1}: {2}", verb, m_path.string(), reason));
}

} // namespace Base
