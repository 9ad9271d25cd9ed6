#pragma once

#include "engine/scene/routines/Routine.h"
#include "game/core/Prelude.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Game {

/// The bundles of the data folder that were found damaged in this run: one that does not open, or whose entry
/// fails its checksum or does not inflate. Each loses its cached digest as soon as it is reported, so that
/// the next update hashes it, sees that it differs from the manifest and brings it again. Reports come from
/// any thread; the rest is main-thread only.
class DamagedBundles {
public:
    /// Makes the engine report here, until Stop. The versioned file system does both.
    static void Listen();
    static void Stop();

    /// Files outside the data folder are left alone: the package is read-only.
    static void Report(const std::filesystem::path& file);

    /// Those reported, by manifest name, that the update can bring again; each only once.
    static std::vector<std::string> TakeFetchable();

    /// Runs the update once more, when a bundle that it can bring again was found damaged. For a start-up
    /// that cannot go on, before it gives up: the next start then finds the bundle whole. Failures are
    /// logged.
    static Routine Repair();
};

} // namespace Game
