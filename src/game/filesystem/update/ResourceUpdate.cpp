/*
 * Runs one update from the pending repair to the new local description. Prepare reads the
 * descriptions and has the plan filled in; Apply carries that plan out, so it needs a finished
 * Prepare on the same object. The steps run strictly one after another, with the blocking ones on
 * tasks, and share their state through m_descriptions and m_plan. An exception from a step ends
 * the routine before the local description is written.
 */
#include "game/filesystem/update/ResourceUpdate.h"

#include "base/Log.h"
#include "base/text/Format.h"
#include "base/text/NumberText.h"
#include "base/text/Strings.h"
#include "game/filesystem/FileHelper.h"
#include "game/filesystem/FileSystem.h"
#include "game/filesystem/update/Cleanup.h"
#include "game/filesystem/update/DescriptionStore.h"
#include "game/filesystem/update/DpcExtraction.h"
#include "game/filesystem/update/IndexBuilder.h"
#include "game/filesystem/update/TransferPass.h"
#include "game/filesystem/update/UpdatePlanner.h"
#include "game/platform/services/InternalGA.h"

namespace Game {

Routine ResourceUpdate::Prepare() {
    // Awaited before anything is read, because a repair deletes the manifests that Read would
    // otherwise take for the current state.
    auto clearing = RunTask(Cleanup::ForceClearIfAsked);
    co_await clearing;

    co_await DescriptionStore::Read(&m_descriptions);
    FileSystem::currentBuildNo = m_descriptions.local.buildNo;
    m_fileSystem.Packs().remoteBuildNo = m_descriptions.remote.buildNo;
    co_await NextFrame();
    const std::string numbers = Format("LOCAL:{0}  PACKAGE:{1}  REMOTE:{2}", m_descriptions.local.buildNo,
                                       m_descriptions.package.buildNo, m_descriptions.remote.buildNo);
    Log::Info("[Update] " + numbers);
    InternalGA::GATrack(InternalGA::Event_APP_ResNumber, numbers);

    // The marks are read first, since the planner is given the packs.
    m_fileSystem.Packs().ReadMarks();
    UpdatePlanner planner(m_descriptions, m_fileSystem.Packs(), m_plan,
                          [this](float progress) { m_fileSystem.onPlanningProgress(progress); });
    co_await planner.GatherDownloadAndExtractRequests();
}

// The phase is set before each step, so that it names the right one when that step throws.
// Downloads and copies come before Settle because the bundles it unpacks may be among them, and
// the index needs the runtime map that Settle gives.
Routine ResourceUpdate::Apply(UpdateProgressCallback progress) {
    m_phase = "downloading";
    co_await Download(progress);
    m_phase = "extracting";
    co_await CopyFromPackage(progress);

    m_phase = "decompressing";
    Installed installed;
    co_await Settle(&installed);

    m_phase = "building";
    IndexBuilder builder(m_descriptions, m_plan, m_fileSystem.Index(), m_fileSystem.Packs(), progress);
    co_await builder.Build(&installed.runtime);
    // The build only borrows the maps, so they can be moved away once it is finished.
    if (m_descriptions.ShouldWrite(installed.newest))
        co_await WriteLocalDescription(std::move(installed));
}

Routine ResourceUpdate::Download(UpdateProgressCallback progress) {
    if (m_plan.downloadSessions.empty())
        co_return;
    co_await ReadBatchDownloadConfig();
    TransferPass pass(m_plan.downloadSessions, progress);
    co_await pass.Download(m_fileSystem.remoteBatchDownloadCount);
}

// A missing or unreadable setting is no error: the count stays as it was and the downloads go on
// with it. Text that is no number is only logged.
Routine ResourceUpdate::ReadBatchDownloadConfig() {
    const std::string url = FileSystem::REMOTE_BATCH_DOWNLOAD_CONFIG_FILE();
    auto reading = FileHelper::ReadAllTextAsync(url + FileHelper::GenerateRandomURLParam(12));
    const ReadTextResult read = co_await reading;
    Log::Info("[Update] REMOTE_BATCH_DOWNLOAD_CONFIG_FILE: " + url +
              " remoteBatchDownloadConfigStr:" + read.text);
    if (const auto count = TryParse<int>(read.text)) {
        m_fileSystem.remoteBatchDownloadCount = *count;
        Log::Info(Format("[Update] BatchDownload set to:{0} remoteBatchDownloadConfigStr:{1}.", *count,
                         Trim(read.text)));
    } else if (!read.text.empty()) {
        Log::Info(Format("[Update] remoteBatchDownloadConfigStr:{0} not int, drop it.", Trim(read.text)));
    }
}

// Both events are sent even when there is nothing to copy, so they come in pairs unless the
// copying throws.
Routine ResourceUpdate::CopyFromPackage(UpdateProgressCallback progress) {
    InternalGA::GATrack(InternalGA::Event_BeforeResUnZip, NumberToText(static_cast<float>(Time::Real())));
    if (!m_plan.extractSessions.empty()) {
        TransferPass pass(m_plan.extractSessions, progress);
        co_await pass.CopyFromPackage();
    }
    InternalGA::GATrack(InternalGA::Event_AfterResUnZip, NumberToText(static_cast<float>(Time::Real())));
}

// Both captures are computed before the task starts, so the worker has its own maps and does not
// touch m_descriptions.
Routine ResourceUpdate::Settle(Installed* installed) {
    auto settling = RunTask(
        [newest = m_descriptions.MergeNewest(), obsolete = m_descriptions.ObsoleteLocalFiles()]() mutable {
            // Obsolete names leave the map as well as the disk, or the next manifest would list
            // files that are gone.
            for (const std::string& name : obsolete)
                newest.Remove(name);
            Cleanup::DeleteObsoleteLocalFiles(obsolete);
            RemoveOriginalDpcIfBundleExists(newest);
            // The order matters: the runtime map is built from the markers that this step checks
            // or writes. If a bundle fails, it throws and no map is built.
            DpcExtraction::EnsureDpcBundleReady(newest);
            VersionMap runtime = DpcExtraction::TryBuildRuntimeVersionMap(newest);
            return Installed{std::move(newest), std::move(runtime)};
        });
    *installed = co_await settling;
}

// The build number is published only after the write has succeeded. When the write throws, the
// rest of the program still sees the earlier number.
Routine ResourceUpdate::WriteLocalDescription(Installed installed) {
    const std::int64_t buildNo = m_descriptions.NewestBuildNo();
    auto writing = RunTask([buildNo, installed = std::move(installed)] {
        DescriptionStore::WriteLocal(buildNo, installed.newest, installed.runtime);
    });
    co_await writing;
    FileSystem::currentBuildNo = buildNo;
}

} // namespace Game
