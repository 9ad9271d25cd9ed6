#pragma once

#include "engine/scene/routines/Routine.h"
#include "game/core/Prelude.h"

#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

namespace Game {

/// The installed files of the data folder that their readers found damaged in this run: a bundle that does
/// not open, or whose entry fails its checksum or does not inflate; a map whose line does not parse or names
/// a bundle that no entry of the manifest holds; a table that does not open; a file that cannot be read; and
/// those that may have lost a name while keeping their size and time: the bundle where the index puts an
/// asset that no open bundle holds, the asset map, and the script bundles for a script that none holds.
///
/// A reported file is hashed afresh. One that still matches its manifest is whole, whatever its reader
/// thought, and is left alone; any other loses its cached digest at once, so that the next update hashes it,
/// sees that it differs and brings it again. Reports come from any thread; the rest is main-thread only.
class DamagedFiles {
public:
    /// From manifest name to digest.
    using Digests = std::unordered_map<std::string, std::string>;

    /// Makes the engine report its bundles here, until Stop. The versioned file system does both.
    static void Listen();
    static void Stop();

    /// The files that the last update installed in the data folder, with their manifests' digests. Reports
    /// of any other file are ignored: the package is read-only, and what no manifest lists is no resource.
    static void Expect(Digests installed);

    static void Report(const std::filesystem::path& file);
    /// An asset that is not where the index puts it, or not in the index: the bundle that the index names
    /// and the asset map are reported. Main thread.
    static void ReportMissing(std::string_view assetPath);

    /// Those reported, by manifest name; each only once.
    static std::vector<std::string> TakeFetchable();

    /// Runs the update once more, when a file was found damaged. For a start-up that cannot go on, before
    /// it gives up: the next start then finds the file whole. Failures are logged.
    static Routine Repair();
};

} // namespace Game
