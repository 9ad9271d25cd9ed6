#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace Fuzzing {

/// The input as text.
inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Starts a headless engine, once, with an empty package and data folder of its own; the log goes nowhere
/// unless TIDEWAKE_FUZZ_LOG is set.
void StartEngine();
const std::filesystem::path& PackageFolder();
const std::filesystem::path& DataFolder();

/// Runs a frame of 20 ms.
void Step();

} // namespace Fuzzing
