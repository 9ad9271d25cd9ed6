#pragma once

namespace Base {

/// Discards what any thread writes to standard error while it lives. For the moment in which a system library
/// tries its back ends: they complain there of each one that is absent, and offer no switch against it.
class QuietStandardError {
public:
    QuietStandardError();
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;
    ~QuietStandardError();

private:
    /// Negative if the program has no standard error.
    int m_saved;
};

} // namespace Base
