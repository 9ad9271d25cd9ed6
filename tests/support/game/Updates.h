#pragma once

#include <functional>
#include <map>
#include <string>

/// The resource update without its screen. The engine must be started.
namespace Testing {

/// Resources by name. A name may be followed by "|" and its content pack.
using Files = std::map<std::string, std::string>;

/// The files under their plain names, with the manifest and the build number that a server offers beside
/// them.
Files Release(int buildNo, const Files& files);

/// Points the file system at a server that has the resources at its top.
void UseServer(const std::string& url);

/// Runs the preparation and the update, calling `step` for each frame. Gives "" or "phase: message".
std::string RunUpdate(const std::function<void()>& step);

} // namespace Testing
