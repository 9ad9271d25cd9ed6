#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace Base {

/// An open file, for contents too large to hold in memory. Nothing is buffered: what was written survives the
/// death of the process. Errors are IoErrors with the path and the reason.
class FileStream {
public:
    /// Append creates a missing file, though not its folder.
    enum class Mode { Read, Append };

    FileStream(std::filesystem::path path, Mode mode);
    FileStream(const FileStream&) = delete;
    FileStream& operator=(const FileStream&) = delete;
    ~FileStream();

    /// How many bytes were read; 0 at the end of the file.
    std::size_t Read(std::span<char> buffer);
    void Write(std::string_view bytes);

    std::int64_t Length() const;
    void SetLength(std::int64_t length);

    /// Waits until the contents, whoever wrote them, would survive a power cut too. Not for the main thread.
    void Flush();

private:
    [[noreturn]] void Fail(std::string_view verb) const;

    std::filesystem::path m_path;
    int m_file;
};

} // namespace Base
