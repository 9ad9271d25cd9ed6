#pragma once

#include <map>
#include <string>

namespace Pack {

/// A folder in memory: contents by relative name.
using FileBytes = std::map<std::string, std::string>;

} // namespace Pack
