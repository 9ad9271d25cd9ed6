#pragma once

#include <string>
#include <vector>

/// The backup servers that every reader of the resource server falls back on. Any thread.
namespace Game::RemoteBackups {

/// Consecutive pairs: a text to look for in an address, and its replacement.
std::vector<std::string> Get();
void Set(std::vector<std::string> pairs);

/// The next backup of the address that a read started with, or "" when none is left. `backupIdx` starts at 0
/// and keeps the place between calls.
std::string GetRemoteBackupUrl(const std::string& url, int& backupIdx);

} // namespace Game::RemoteBackups
