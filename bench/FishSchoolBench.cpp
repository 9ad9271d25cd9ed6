/*
 * Measures the steering of dense fish schools. First the main thread's time for a frame of 1,000
 * fish is compared with and without a worker thread, then one steering pass over 10,000 fish with
 * one over 1,000. Each controller is dropped before the next is made, because running a frame
 * steps whatever is in the scene.
 */
#include "base/Clock.h"
#include "engine/host/Application.h"
#include "engine/host/Frame.h"
#include "game/gameplay/school/FishSchoolController.h"
#include "support/Report.h"
#include "support/TempFolder.h"

#include <algorithm>

using namespace Game;

namespace {

constexpr double kFrame = 1.0 / 60;

/// A started controller with one dense school, its neighbour radius already eased up.
Handle<FishSchoolController> Schooling(int fish, FlockComputationMode mode) {
    const auto controller = SceneObject::Create("Schools")->AddComponent<FishSchoolController>();
    controller->computationMode = mode;
    // Lets the controller start before a group is added to it.
    Frame::Run(kFrame);
    const auto group = SceneObject::Create("School", controller->GetTransform())->AddComponent<FishGroup>();
    group->spawnRadius = 3;
    controller->AddFishGroup(group);
    for (int index = 0; index < fish; ++index)
        group->AddFish(&SceneObject::Create("Fish")->GetTransform(), 1);
    group->_neighbourDistance = group->neighbourDistance;
    for (int frame = 0; frame < 10; ++frame)
        Frame::Run(kFrame);
    return controller;
}

void Drop(const Handle<FishSchoolController>& controller) {
    Destroy(controller->Owner());
    Frame::Run(kFrame);
}

/// The main thread's part of a frame: the middle of many, each after the worker has finished the last pass,
/// as the rest of a frame would leave it.
double MainThreadSecondsPerFrame(const Handle<FishSchoolController>& controller) {
    std::vector<double> frames;
    for (int frame = 0; frame < 101; ++frame) {
        // In a mode without a worker there is nothing to wait for.
        if (const auto& worker = controller->Worker()) {
            while (!worker->IsIdle())
                std::this_thread::yield();
        }
        // Reads this thread's own time, so the worker's steering does not count towards the frame.
        const double start = Bench::ThreadSeconds();
        Frame::Run(kFrame);
        frames.push_back(Bench::ThreadSeconds() - start);
    }
    // Puts the middle of the 101 times at index 50, with 50 no larger before it and 50 no smaller
    // after it, so a few slow frames do not move the result.
    std::ranges::nth_element(frames, frames.begin() + 50);
    return frames[50];
}

double SecondsPerPass(int fish) {
    const auto controller = Schooling(fish, FlockComputationMode::GPU);
    // Calls the pass directly, which leaves the rest of the frame out of the figure.
    const double seconds = Bench::SecondsPerCall([&] { controller->ComputeFlockBehaviours(); });
    Drop(controller);
    return seconds;
}

} // namespace

int main() {
    const Testing::TempFolder package, data;
    Application::Start({package.Path(), data.Path()});

    const auto alone = Schooling(1000, FlockComputationMode::CPU);
    const double mainOnly = MainThreadSecondsPerFrame(alone);
    Drop(alone);
    const auto worked = Schooling(1000, FlockComputationMode::CPU_AND_ONE_THREAD);
    Bench::AtMost(
        0.3, "A frame of 1,000 schooling fish on the main thread, the worker steering, against without it",
        MainThreadSecondsPerFrame(worked), mainOnly);
    Drop(worked);

    // Ten times the fish may take 12 times as long. Comparing every fish with every other would
    // take about 100 times.
    Bench::AtMost(12, "The steering pass of 10,000 fish, against 1,000", SecondsPerPass(10000),
                  SecondsPerPass(1000));
    Application::Shutdown();
}
