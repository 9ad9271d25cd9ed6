#pragma once

#include "base/Delegate.h"
#include "game/core/Prelude.h"

namespace Game {

/// The phases of the preparation are "preparing", "remote_no", "parse_package_md5", "read_remote_md5" and
/// "parse_remote_md5"; those of the update "downloading", "extracting", "decompressing" and "building".
using UpdateErrorCallback = Delegate<void(const std::string& phase, const std::string& message)>;

/// A failure of the resource update that knows its phase.
class UpdateError : public Error {
public:
    UpdateError(std::string phase, const std::string& message) : Error(message), phase(std::move(phase)) {}

    std::string phase;
};

} // namespace Game
