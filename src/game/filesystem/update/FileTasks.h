#pragma once

#include "engine/scene/routines/Task.h"
#include "game/core/Prelude.h"

/// Work on one file that is done at once when it is little, and on a worker when it would cost a frame.
namespace Game {

inline constexpr std::int64_t BACKGROUND_MD5_MIN_FILE_SIZE = 1 << 20;

/// The digest through the MD5 cache, which is believed. "" for a missing file.
Task<std::string> CalcFileMd5Task(const std::string& path);

/// Copies a local file. Gives the error, or "".
Task<std::string> CopyFileTask(const std::string& source, const std::string& target);

} // namespace Game
