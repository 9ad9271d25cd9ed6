/*
 * Measures how the effect manager replays a parked effect compared with playing it for the first
 * time, and what ticking live effects costs. The tick is compared between 100 and 1,000 effects,
 * and then with stepping the same particle systems directly. All of this uses one generated prefab
 * with three particle systems.
 */
#include "engine/host/Application.h"
#include "engine/host/Frame.h"
#include "engine/particles/ParticleSystem.h"
#include "game/render/effects/SfxManager.h"
#include "support/Report.h"
#include "support/TempFolder.h"
#include "support/game/Bundles.h"

using namespace Game;

namespace {

const std::string kSplash = "Assets/Splash.prefab";

void AddSplash() {
    // At 20 particles a second that live half a second, each system settles at about 10 particles.
    const std::string part = R"({"name": "Part", "components": [{"type": "ParticleSystemRenderer"},
        {"type": "ParticleSystem", "shape": {}, "emission": {"rateOverTime": 20},
         "main": {"startLifetime": 0.5, "startSpeed": [1, 3], "gravityModifier": 1},
         "colorOverLifetime": {"color": [[0, "#FFFFFF"], [1, "#FFFFFF00"]]}}]})";
    Testing::AddAsset(kSplash, R"({"children": [)" + part + "," + part + "," + part + "]}");
}

SfxManager::Player Play() {
    return SfxManager::Instance()->PlaySfx(kSplash, 0, "", "", {}, {}, {}, {}, e_SfxRotationType::Local,
                                           e_SfxLinkType::None, "");
}

// A player is returned before its object is there, so frames are run until the object has come.
SfxManager::Player PlayAndLoad() {
    const auto player = Play();
    while (!player->sfxObj)
        Frame::Run(0.02);
    return player;
}

/// Engine objects are numbered in the order in which they are made.
int ObjectsMadeIn(const std::function<void()>& call) {
    // The first reading is the transform of one probe, the last thing made with it, and the second
    // is the next probe itself. If the transform is number 41 and the next probe 44, the call made
    // 44 - 41 - 1 = 2 objects.
    const int before = SceneObject::Create("")->GetTransform().InstanceId();
    call();
    return SceneObject::Create("")->InstanceId() - before - 1;
}

void MeasureReplay(SfxManager& manager) {
    double first = std::numeric_limits<double>::infinity();
    for (int round = 0; round < 20; ++round) {
        // Without emptying the cache, every round after the first would time a replay. The fastest
        // of the 20 rounds is kept, which leaves out chance delays.
        manager.ReleaseAllCache();
        Frame::Run(0.02);
        first = std::min(first, Bench::SecondsOnce([&] { manager.StopSfx(PlayAndLoad()->ID); }));
    }
    // Does not wait for the object, unlike the first play. Stopping the effect in the same call
    // parks it again, so each call starts from the same state.
    const auto replay = [&] { manager.StopSfx(Play()->ID); };
    Bench::AtMost(0.2, "Replaying a parked effect, against its first play", Bench::SecondsPerCall(replay),
                  first);
    Bench::Limit(0, "Replaying a parked effect", ObjectsMadeIn(replay), "objects loaded or cloned");
}

/// Live effects, each ticked once so that their particle systems have begun.
std::vector<SfxManager::Player> Live(SfxManager& manager, int count) {
    // Effects left by an earlier measurement would be ticked too and would spoil the count.
    manager.StopAllSfx();
    std::vector<SfxManager::Player> players;
    for (int effect = 0; effect < count; ++effect)
        players.push_back(PlayAndLoad());
    manager.Tick(1, 1);
    return players;
}

double SecondsPerLiveEffect(SfxManager& manager, int count) {
    Live(manager, count);
    // The whole tick divided by the number of effects, so that 100 and 1,000 can be compared.
    return Bench::SecondsPerCall([&] { manager.Tick(0.02f, 1); }) / count;
}

/// The same, and the particle systems of the same effects stepped by hand, with no player between.
void MeasureTickAgainstItsParticles(SfxManager& manager, int count) {
    std::vector<Handle<ParticleSystem>> systems;
    // Gathers the systems of the very effects that the manager ticks, so both sides step the same
    // particles.
    for (const auto& player : Live(manager, count))
        systems.insert(systems.end(), player->particleSystemArray.begin(), player->particleSystemArray.end());
    const auto tick = [&] { manager.Tick(0.02f, 1); };
    const auto step = [&] {
        for (const auto& system : systems)
            system->Advance(0.02f);
    };
    Bench::AtMostInTurns(
        1.5, "An effect's tick among 1,000, against stepping its particle systems among them", tick, step);
}

} // namespace

int main() {
    const Testing::TempFolder package, data;
    Application::Start({package.Path(), data.Path()});
    AddSplash();
    const auto manager = SfxManager::Instance();

    MeasureReplay(*manager);
    const double few = SecondsPerLiveEffect(*manager, 100);
    Bench::AtMost(1.3, "An effect's tick among 1,000, against one among 100",
                  SecondsPerLiveEffect(*manager, 1000), few);
    MeasureTickAgainstItsParticles(*manager, 1000);

    manager->Dispose();
    Application::Shutdown();
}
