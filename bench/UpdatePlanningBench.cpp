/*
 * Times how long the update's preparation takes to find that installed files are current, for a
 * thousand files and for ten thousand. A local server and the data folder are given the same
 * release, and the preparation then runs as a routine, frame by frame, until it ends. The best of
 * several rounds counts for each size, and the ratio of the two shows whether the time grows in
 * step with the number of files.
 */
#include "base/Log.h"
#include "base/crypto/Hash.h"
#include "base/text/Strings.h"
#include "engine/host/Application.h"
#include "engine/host/Frame.h"
#include "engine/scene/routines/RoutineRunner.h"
#include "game/filesystem/CFileSystem.h"
#include "support/HttpPeer.h"
#include "support/Report.h"
#include "support/TempFolder.h"
#include "support/game/Updates.h"

using namespace Game;
using namespace Testing;

namespace {

constexpr int kRounds = 5;

struct Timing {
    double seconds = 0;
    double longestFrame = 0;
};

/// Gives the server and the data folder the same files, as a finished update leaves them.
void Install(int count, HttpPeer& server, const TempFolder& data) {
    Files files;
    for (int i = 0; i < count; ++i)
        files["bundles/b_" + std::to_string(i) + ".plinth3d"] = std::to_string(i);
    for (const auto& [name, bytes] : Release(2, files)) {
        // Server and disk get the same bytes, and the .mdc file beside each one holds their MD5 in
        // upper-case hex.
        server.Serve("/" + name, bytes);
        data.Write(name, bytes);
        data.Write(name + ".mdc", ToUpper(Md5Hex(bytes)));
    }
}

/// The whole preparation, in frames that follow each other without a pause.
Timing Prepare() {
    std::string failure;
    const auto onError = [&](const std::string&, const std::string& message) { failure = message; };
    Timing timing;
    timing.seconds = Bench::SecondsOnce([&] {
        const RoutineHandle routine = RoutineRunner::Add(CFileSystem::PreUpdate(onError));
        RoutineRunner::Begin(routine);
        // The 0.02 is the time step handed to the frame, not a wait, so the frames run back to
        // back.
        while (routine.IsRunning())
            timing.longestFrame = std::max(timing.longestFrame, Bench::SecondsOnce([] { Frame::Run(0.02); }));
    });
    // A download still wanted means that another path was timed than the one for current files, so
    // the figures would be meaningless.
    if (!failure.empty() || CFileSystem::GetNeedDownloadFileCount() != 0)
        throw Error("the files are not found current. " + failure);
    return timing;
}

Timing BestOfRounds() {
    Timing best = Prepare();
    // Starts at 1 because the first run is already in `best`. Rounds are compared by total seconds
    // only, so longestFrame is that of the fastest round and not the smallest of them all.
    for (int round = 1; round < kRounds; ++round)
        best = std::ranges::min(best, Prepare(), {}, &Timing::seconds);
    return best;
}

} // namespace

int main() {
    const TempFolder package;
    const TempFolder data;
    HttpPeer server;
    Log::Redirect([](LogLevel, std::string_view) {});
    Application::Start({package.Path(), data.Path()});
    UseServer(server.Url("/"));

    Install(1'000, server, data);
    const Timing small = BestOfRounds();
    Install(10'000, server, data);
    const Timing large = BestOfRounds();
    Application::Shutdown();

    // Ten times the files may take 12 times as long: 0.1 seconds for the small set allows 1.2 for
    // the large one. Quadratic growth would come to about 100 times.
    Bench::AtMost(12, "Update: planning 10,000 current files, against 1,000", large.seconds, small.seconds);
    Bench::Figure("Update: longest frame of planning 1,000 files", small.longestFrame, "s");
    Bench::Figure("Update: longest frame of planning 10,000 files", large.longestFrame, "s");
}
