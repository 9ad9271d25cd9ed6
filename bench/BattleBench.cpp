/*
 * Measures battles on auto play by their steps per second, by the instructions of a step, and by
 * the allocations of the physics body stepped alone. To count instructions the program starts
 * itself again under valgrind with "--play", which plays the same steps and leaves before any
 * measuring.
 */
#include "base/text/NumberText.h"
#include "support/Process.h"
#include "support/Report.h"
#include "support/game/LongBattle.h"

#include <regex>

using namespace Game;

namespace {

constexpr int kSteps = 100'000;

/// Long battles on auto play, one after another.
void PlaySteps() {
    CBattle battle;
    // Anything but NONE means that a battle must be entered, so this value makes the first step
    // enter one just as the end of a battle does.
    BattleResult result = BattleResult::SUCCESS;
    for (int step = 0; step < kSteps; ++step) {
        if (result != BattleResult::NONE)
            Testing::EnterLongBattle(battle, step).IsAutoFish = true;
        result = battle.FixedExecute(0);
    }
}

/// Runs this program again under callgrind, which counts only inside the steps.
double InstructionsPerStep(const std::string& program) {
    const Testing::TempFolder folder;
    const auto run =
        Testing::RunProgram({"valgrind", "--tool=callgrind", "--toggle-collect=*CBattle::FixedExecute*",
                             "--callgrind-out-file=" + (folder / "counts").string(), program, "--play"});
    std::smatch collected;
    // The first digit must be 1 to 9, so that a total of 0 throws here instead of meeting the
    // limit.
    if (run.status != 0 || !std::regex_search(run.output, collected, std::regex("Collected : ([1-9][0-9]*)")))
        throw Error("callgrind counted nothing:\n" + run.output);
    // A total of 150,000,000 over 100,000 steps would give 1,500.
    return Parse<double>(collected.str(1)) / kSteps;
}

void StepPhysics() {
    CFishPhysicFixedMath body;
    for (int step = 0; step < 1000; ++step) {
        body.SetFishForce(FInt3::forward, 30);
        body.SetRodForce(FInt3::right, 5);
        body.TickLogic(BATTLE_CONST::BATTLE_FIXEDTICK_MSec);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string_view(argv[1]) == "--play") {
        PlaySteps();
        return 0;
    }
    Bench::Figure("Battle: speed of auto play", kSteps / Bench::SecondsPerCall(PlaySteps), "steps/s");
    Bench::Limit(2000, "Battle: a step under callgrind", InstructionsPerStep(argv[0]), "instr.");
    Bench::Limit(0, "Battle: allocations in 1,000 physics steps", Bench::AllocationsIn(StepPhysics), "");
}
