/*
 * Fills the asset index and the content packs from the runtime map, then reads two map files that
 * add the assets in bundles and the bundles' dependencies. Those map files are themselves looked
 * up in the index, so the files have to be indexed first. The loops share one time slice and give
 * way to the next frame through Report, which also passes on the progress.
 */
#include "game/filesystem/update/IndexBuilder.h"

#include "base/Log.h"
#include "base/text/Format.h"
#include "game/filesystem/DamagedFiles.h"
#include "game/filesystem/FileHelper.h"
#include "game/filesystem/ResourcePaths.h"
#include "game/filesystem/index/AssetIndex.h"
#include "game/filesystem/packs/ContentPacks.h"
#include "game/filesystem/update/FileTasks.h"

namespace Game {

// Everything but the callback is kept by reference and has to outlive the builder and its running
// routines.
IndexBuilder::IndexBuilder(const Descriptions& descriptions, const UpdatePlan& plan, AssetIndex& index,
                           ContentPacks& packs, UpdateProgressCallback progress)
    : m_descriptions(descriptions), m_plan(plan), m_index(index), m_packs(packs),
      m_progress(std::move(progress)) {}

Routine IndexBuilder::Build(const VersionMap* runtime) {
    const Stage files{"build_asset", 0, 0.2f};
    const Stage assets{"build_belong", 0.2f, 0.6f};
    const Stage dependencies{"build_dependency", 0.6f, 0.75f};

    co_await Report(files, 0);
    m_stepBegin = Time::Real();
    // The step number in the log is a count of these calls, so adding or removing one renumbers
    // those after it.
    co_await LogStepTime();
    co_await LogStepTime();

    co_await IndexFiles(runtime, files);
    co_await Report(files, 1);
    co_await LogStepTime();

    co_await ReadMapFile(ResourcePaths::IN_BUNDLE_ASSETS_MAP, &AssetIndex::ParseInBundleMapLine, assets);
    co_await Report(assets, 1);
    co_await LogStepTime();

    co_await ReadMapFile(ResourcePaths::BUNDLE_DEPENDENCY, &AssetIndex::ParseBundleDependencyLine,
                         dependencies);
    co_await LogStepTime();
    co_await Report(dependencies, 1);
    co_await LogStepTime();
}

// Starts from empty indexes, so nothing of an earlier build survives. Whether a file is read from
// the package or from the data folder is decided by the plan alone.
Routine IndexBuilder::IndexFiles(const VersionMap* runtime, Stage stage) {
    m_index.Clear();
    m_packs.ClearIndex();
    DamagedFiles::Digests installed;
    int counted = 0;
    for (const auto& [name, file] : *runtime) {
        const bool inPackage = m_plan.m_inPackageFiles.contains(name);
        // Only files in the data folder get an expected digest; those in the package are left out.
        if (!inPackage)
            installed.emplace(name, file.md5);
        const std::string root = inPackage ? ResourcePaths::PACKAGE_ROOT() : ResourcePaths::LOCAL_ROOT();
        const auto info = m_index.AddFile(file, root + name);
        if (file.isInDLC())
            co_await JoinPack(&file, info);
        ++counted;
        if (m_slice.IsOver())
            co_await Report(stage, ProgressFraction(counted, runtime->size()));
    }
    DamagedFiles::Expect(std::move(installed));
}

// A file that the server does not list joins no pack. One in the package is ready when the
// package's digest equals the server's, which needs no hashing. One in the data folder is ready
// when its digest, taken through the cache, equals that of the runtime map.
Routine IndexBuilder::JoinPack(const FileVersion* file, std::shared_ptr<AssetFileInfo> info) {
    const FileVersion* offered = VerMapTryGet(m_descriptions.remote.files, file->name);
    if (!offered)
        co_return;
    bool ready = false;
    if (m_plan.m_inPackageFiles.contains(file->name)) {
        const FileVersion* packaged = VerMapTryGet(m_descriptions.package.files, file->name);
        ready = packaged && packaged->md5 == offered->md5;
    } else {
        auto digest = CalcFileMd5Task(info->realPath);
        const std::string md5 = co_await digest;
        ready = !md5.empty() && md5 == file->md5;
    }
    m_packs.AddFile(file->belongDLC, info, ready);
}

// A map file that is not indexed is skipped without an error. One that is indexed but cannot be
// read is reported as damaged and ends the build.
Routine IndexBuilder::ReadMapFile(std::string name, LineParser parse, Stage stage) {
    const auto info = m_index.FindAsset(name);
    if (!info)
        co_return;
    auto reading = FileHelper::ReadAllLinesAsync(info->realPath);
    const ReadLinesResult read = co_await reading;
    if (!read.error.empty()) {
        DamagedFiles::Report(info->realPath);
        throw IoError(read.error);
    }
    bool sound = true;
    for (int index = 0, count = read.lines.size(); index < count; ++index) {
        // The parser stands first in the condition so that it still runs after a bad line; the
        // other way round, `&&` would skip all the lines that follow.
        sound = (m_index.*parse)(read.lines[index]) && sound;
        if (m_slice.IsOver())
            co_await Report(stage, ProgressFraction(index, count), count, index);
    }
    // Bad lines do not stop the build: the file is reported once, and the lines that could be
    // parsed stay in the index.
    if (!sound)
        DamagedFiles::Report(info->realPath);
}

// Maps a stage's own fraction to the total: halfway through 0.2 to 0.6 gives 0.4.
Routine IndexBuilder::Report(Stage stage, float fraction, int count, int index) {
    m_progress(stage.phase, "", std::lerp(stage.from, stage.to, fraction), 0, count, index, 0, 0);
    co_await m_slice.Next();
}

Routine IndexBuilder::LogStepTime() {
    const double now = Time::Real();
    // The subtraction is done in double and only the short difference becomes a float, which would
    // be too coarse for a long running time.
    const float seconds = now - std::exchange(m_stepBegin, now);
    Log::Info(Format("[Update] game_init_step_{0} cost: {1}", m_step++, seconds));
    co_await m_slice.Next();
}

} // namespace Game
