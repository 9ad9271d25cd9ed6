/*
 * Points the descriptor of standard error at /dev/null for the whole process and puts it back from
 * a saved duplicate.
 */
#include "base/io/QuietStandardError.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace Base {

QuietStandardError::QuietStandardError() : m_saved(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, STDERR_FILENO + 1)) {
    if (m_saved < 0)
        return;
    if (const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC); sink >= 0) {
        // Text buffered until now still goes to the real standard error.
        std::fflush(stderr);
        dup2(sink, STDERR_FILENO);
        close(sink);
    }
}

QuietStandardError::~QuietStandardError() {
    if (m_saved < 0)
        return;
    std::fflush(stderr);
    dup2(m_saved, STDERR_FILENO);
    close(m_saved);
}

} // namespace Base
