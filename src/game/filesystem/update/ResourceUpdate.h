#pragma once

#include "engine/scene/routines/Routine.h"
#include "game/filesystem/download/DownloadJob.h"
#include "game/filesystem/manifest/Descriptions.h"
#include "game/filesystem/update/UpdatePlan.h"

namespace Game {

class FileSystem;

/// One attempt to bring the data folder up to date: Prepare, then Apply. Either throws when it fails, and a
/// further attempt is a new object that continues from what this one left on the disk.
///
/// The process may die at any moment. A file enters the data folder only whole and verified, and the local
/// manifests change last.
class ResourceUpdate {
public:
    explicit ResourceUpdate(FileSystem& fileSystem) : m_fileSystem(fileSystem) {}

    Routine Prepare();
    Routine Apply(UpdateProgressCallback progress);

    const UpdatePlan& Plan() const { return m_plan; }
    /// The phase that an error other than an UpdateError belongs to.
    const std::string& Phase() const { return m_phase; }

private:
    /// The newest description, and the same with the data-pool bundles replaced by their files.
    struct Installed {
        VersionMap newest;
        VersionMap runtime;
    };

    Routine Download(UpdateProgressCallback progress);
    Routine ReadBatchDownloadConfig();
    Routine CopyFromPackage(UpdateProgressCallback progress);
    Routine Settle(Installed* installed);
    Routine WriteLocalDescription(Installed installed);

    FileSystem& m_fileSystem;
    Descriptions m_descriptions;
    UpdatePlan m_plan;
    std::string m_phase = "preparing";
};

} // namespace Game
