#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace Game {

/// Hashes a file, a large one on a thread of its own so that no frame waits for it. Destroying the check
/// stops that thread.
class Md5Check {
public:
    Md5Check(std::string path, std::int64_t size);

    bool IsDone() const { return m_done; }
    /// Once done: the digest in upper-case digits, or "" when the file could not be read.
    const std::string& Digest() const { return m_digest; }

private:
    void Compute(const std::string& path, const std::stop_token& stop);

    std::string m_digest;
    std::atomic<bool> m_done = false;
    std::jthread m_worker;
};

/// A file's MD5 in upper-case digits; "" when the file cannot be read or the stop comes first. Any thread.
std::string Md5OfFileUnlessStopped(const std::string& path, const std::stop_token& stop);

/// The same, read from the file's MD5 cache when it has one, and written there otherwise. Nothing is cached
/// when the stop comes first.
std::string CachedMd5OfFileUnlessStopped(const std::string& path, const std::stop_token& stop);

} // namespace Game
