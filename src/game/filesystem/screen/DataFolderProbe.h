#pragma once

#include "game/core/Prelude.h"

#include <filesystem>
#include <functional>
#include <system_error>

namespace Game {

/// Tells, after an update failed, whether the data folder is what stopped it: retrying cannot help while the
/// disk is full or the folder cannot be written. The answer comes from the system's error code of a write,
/// never from a message. Main thread.
class DataFolderProbe {
public:
    enum class Hindrance { None, NoSpace, NotWritable };

    /// Writes a little and syncs it, then removes it; the error code of the first step that failed, or none.
    using Writer = std::function<std::error_code(const std::filesystem::path& folder)>;

    /// Tries the data folder and those of its folders that the update fills.
    static Hindrance Probe();

    /// For a test, where mode bits may not stop a write; an empty one puts back the real writer.
    static void SetWriter(Writer writer);

    /// No space: ENOSPC, EDQUOT. Not writable: EROFS, EACCES, EPERM. Anything else: none.
    static Hindrance KindOf(std::error_code code);
};

} // namespace Game
