#pragma once

#include "base/Log.h"

#include <mutex>
#include <string>
#include <vector>

namespace Testing {

/// Collects what any thread logs while it lives, and prints it if the test has failed. One at a time.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    /// The lines of this level and above.
    std::vector<std::string> Lines(Base::LogLevel from = Base::LogLevel::Info) const;
    std::vector<std::string> Errors() const { return Lines(Base::LogLevel::Error); }
    /// All lines, debug lines too, each ended by a line break.
    std::string Text() const;
    bool Contains(std::string_view text) const { return Text().find(text) != std::string::npos; }
    void Clear();

private:
    mutable std::mutex m_mutex;
    std::vector<std::pair<Base::LogLevel, std::string>> m_lines;
};

} // namespace Testing
