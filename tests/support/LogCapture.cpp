/*
 * Takes over the program's log while an object lives, storing lines under a mutex because they may
 * come from several threads.
 */
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace Testing {

LogCapture::LogCapture() {
    Base::Log::Redirect([this](Base::LogLevel level, std::string_view text) {
        const std::lock_guard lock(m_mutex);
        m_lines.emplace_back(level, text);
    });
}

LogCapture::~LogCapture() {
    // Comes first, so that later log lines do not reach members that are being destroyed.
    Base::Log::Redirect({});
    if (testing::Test::HasFailure())
        std::cout << "The log:\n" << Text();
}

std::vector<std::string> LogCapture::Lines(Base::LogLevel from) const {
    const std::lock_guard lock(m_mutex);
    std::vector<std::string> lines;
    for (const auto& [level, text] : m_lines) {
        if (level >= from)
            lines.push_back(text);
    }
    return lines;
}

std::string LogCapture::Text() const {
    std::string text;
    // Lines takes the lock itself; locking here as well would deadlock.
    for (const std::string& line : Lines(Base::LogLevel::Debug))
        text += line + '\n';
    return text;
}

void LogCapture::Clear() {
    const std::lock_guard lock(m_mutex);
    m_lines.clear();
}

} // namespace Testing
