#pragma once

#include "game/filesystem/download/DownloadJob.h"
#include "game/filesystem/manifest/Descriptions.h"
#include "game/filesystem/update/TimeSlice.h"
#include "game/filesystem/update/UpdatePlan.h"

namespace Game {

class AssetIndex;
class ContentPacks;
struct AssetFileInfo;

/// Rebuilds the indexes of assets, bundles and content packs from what an update has left on the disk, a
/// slice per frame. It takes the update's total progress from 0 to 0.75.
class IndexBuilder {
public:
    IndexBuilder(const Descriptions& descriptions, const UpdatePlan& plan, AssetIndex& index,
                 ContentPacks& packs, UpdateProgressCallback progress);

    /// Throws IoError for a map file that cannot be read.
    Routine Build(const VersionMap* runtime);

private:
    struct Stage {
        const char* phase;
        float from;
        float to;
    };
    /// False for a line that shows the file to be damaged.
    using LineParser = bool (AssetIndex::*)(const std::string&);

    Routine IndexFiles(const VersionMap* runtime, Stage stage);
    Routine JoinPack(const FileVersion* file, std::shared_ptr<AssetFileInfo> info);
    Routine ReadMapFile(std::string name, LineParser parse, Stage stage);

    Routine Report(Stage stage, float fraction, int count = 0, int index = 0);
    Routine LogStepTime();

    const Descriptions& m_descriptions;
    const UpdatePlan& m_plan;
    AssetIndex& m_index;
    ContentPacks& m_packs;
    UpdateProgressCallback m_progress;
    TimeSlice m_slice;
    int m_step = 0;
    double m_stepBegin = 0;
};

} // namespace Game
