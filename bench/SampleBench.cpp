/*
 * Lets a script play the sample game for a hundred catches, and watches memory and frame times
 * meanwhile. The script and the measuring loop meet only in a counter: a log listener raises it at
 * each catch, and the loop runs frames until it reaches a goal. Resident memory is read after ten
 * catches and again after a hundred, so steady growth shows up as a ratio.
 */
#include "base/Log.h"
#include "engine/host/Frame.h"
#include "support/Report.h"
#include "support/game/SampleGame.h"

#include <ctime>

using namespace Engine;

namespace {

constexpr int kEarlyCasts = 10;
constexpr int kCasts = 100;

// The assert ends the loop at the first fight with another outcome, so each round that goes on
// stands for one catch.
constexpr char kPlayer[] = R"(
    while true do
        Robot.Cast()
        assert(Robot.Fight(Robot.Carefully) == "caught")
    end
)";

/// Unlike the clock's time, this leaves out what other programs do meanwhile.
double ThreadSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

struct FrameTimes {
    double total = 0;
    double worst = 0;
    int count = 0;
};

/// Frames of a sixtieth of a second, back to back. Being headless, they draw nothing.
void PlayUntil(int casts, const int& caught, FrameTimes& times) {
    // The counter changes inside Frame::Run, through the log listener. The times add up over
    // calls, so `playing` covers the frames of both later calls.
    while (caught < casts) {
        if (Application::QuitStatus())
            throw Error("the automatic player has given up");
        const double start = ThreadSeconds();
        Frame::Run(1.0 / 60);
        const double seconds = ThreadSeconds() - start;
        times = {times.total + seconds, std::max(times.worst, seconds), times.count + 1};
    }
}

} // namespace

int main() {
    // Static, because a listener without captures can reach it only that way.
    static int caught = 0;
    Log::Listeners() += [](LogLevel, std::string_view line) { caught += line == "Game: caught"; };
    Testing::SampleGame game(kPlayer);
    const auto host = game.Open();

    FrameTimes starting, playing;
    // The frames up to the first catch go to `starting`, which keeps the cost of starting up out
    // of the mean and the worst frame.
    PlayUntil(1, caught, starting);
    PlayUntil(kEarlyCasts, caught, playing);
    const double early = Bench::ResidentMebibytes();
    PlayUntil(kCasts, caught, playing);

    Bench::AtMost(1.05, "Sample: resident memory after 100 casts / after 10", Bench::ResidentMebibytes(),
                  early, "MiB");
    Bench::Figure("Sample: mean frame, drawing aside", playing.total / playing.count, "s");
    Bench::Figure("Sample: worst frame, drawing aside", playing.worst, "s");
}
