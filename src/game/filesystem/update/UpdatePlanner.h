#pragma once

#include "base/Delegate.h"
#include "game/filesystem/manifest/Descriptions.h"
#include "game/filesystem/update/TimeSlice.h"
#include "game/filesystem/update/UpdatePlan.h"

namespace Game {

class ContentPacks;

/// Compares the files on the disk with the server's and the package's descriptions, and decides for each name
/// whether it is kept, downloaded, copied out of the package or read from there. Stale local copies of the
/// package's files, and partial downloads that are of no use, are deleted on the way.
///
/// A cached digest is believed while its file keeps the manifest's size and has not been written since. What
/// stands in a file's place and is no plain file (LocalFiles.h) counts as missing, and a file that cannot be
/// read as one that differs.
class UpdatePlanner {
public:
    /// `onProgress` hears how far through a description the planning is, whenever it gives up a frame.
    UpdatePlanner(const Descriptions& descriptions, const ContentPacks& packs, UpdatePlan& plan,
                  Delegate<void(float)> onProgress);

    Routine GatherDownloadAndExtractRequests();

private:
    /// A set of names in which a data-pool bundle counts as all its files.
    class ContentSet {
    public:
        void AddPathCompatDpc(const std::string& name);
        bool ContainPathCompatDpc(const std::string& name) const;

    private:
        std::unordered_set<std::string> m_names;
    };

    using Step = Routine (UpdatePlanner::*)(const FileVersion*);

    Routine Walk(const VersionMap* files, Step step);
    /// "" for a missing file.
    Routine DigestOfLocalCopy(const FileVersion* file, std::string* md5);
    Routine PlanRemoteFile(const FileVersion* file);
    bool IsWantedFromServer(const FileVersion& file) const;
    Routine PlanDownload(const FileVersion* file);
    Routine PlanPackageFile(const FileVersion* file);

    const Descriptions& m_descriptions;
    const ContentPacks& m_packs;
    UpdatePlan& m_plan;
    Delegate<void(float)> m_onProgress;
    TimeSlice m_slice;
    ContentSet _downloadFiles;
    ContentSet _sameWithRemoteFiles;
};

} // namespace Game
