#pragma once

#include <string>
#include <string_view>

/// The small file beside a resource that remembers its MD5, so that start-up need not hash it again. Any
/// thread. Failures of the file system are thrown.
namespace Game::Md5Cache {

/// ".mdc", unless a script has changed it.
std::string Extension();
void SetExtension(std::string extension);

/// The cache file of the file at `path`.
std::string PathFor(const std::string& path);

void Write(const std::string& path, std::string_view md5);
void Delete(const std::string& path);

} // namespace Game::Md5Cache
