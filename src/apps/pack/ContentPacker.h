#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Pack {

struct ContentOptions {
    /// Laid out as docs/content.md describes.
    std::filesystem::path source;
    /// Gets the folders "package" and "server".
    std::filesystem::path output;
    /// Where that server folder will be served.
    std::string serverUrl;
    /// The server's. The package is always build 1.
    std::int64_t buildNo = 2;
};

/// Packs a game, and returns the warnings. The same options and source give the same bytes. Throws, naming
/// the file; a fault in the source leaves the output as it was.
std::vector<std::string> PackContent(const ContentOptions& options);

} // namespace Pack
