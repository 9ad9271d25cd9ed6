/*
 * Times calls and prints each result as one tab-separated row. The timing functions settle how
 * often to repeat a call and which round to trust; AtMost, AtLeast, Ratio, Limit and Figure turn
 * numbers into text and pass them to Row. A missed target only marks its row: it neither throws
 * nor stops the program.
 */
#include "support/Report.h"

#include "base/io/Files.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <limits>
#include <string>
#include <vector>

namespace Bench {
namespace {

std::string Quantity(double value, std::string_view unit) {
    if (unit != "s")
        return fmt::format("{:.{}f} {}", value, value < 100 && value != int(value) ? 2 : 0, unit);
    for (std::string_view scaled : {"s", "ms", "us"}) {
        if (value >= 1)
            return fmt::format("{:.2f} {}", value, scaled);
        value *= 1000;
    }
    return fmt::format("{:.2f} ns", value);
}

/// Three significant digits, or more where those would read as the target itself, so that a row never says
/// "1.05 <= 1.05 MISSED".
std::string RatioText(double ratio, double target) {
    // A ratio of 1.052 against 1.05 reads "1.05" at three digits, the same as the target, so it is
    // printed as "1.052". An exact match stays at three digits, and eight is the most.
    int digits = 3;
    while (digits < 8 && ratio != target &&
           fmt::format("{:.{}g}", ratio, digits) == fmt::format("{:.{}g}", target, digits))
        ++digits;
    return fmt::format("{:.{}g}", ratio, digits);
}

// The prefix tells rows from log lines; `./dev bench` lines the columns up.
void Row(std::string_view name, std::string_view figure, std::string_view baseline, std::string_view ratio,
         std::string_view target, bool met) {
    fmt::print("row\t{}\t{}\t{}\t{}\t{}{}\n", name, figure, baseline, ratio, target, met ? "" : "  MISSED");
    // Flushed at once, so that finished rows are out even if a later benchmark brings the program
    // down.
    std::fflush(stdout);
}

} // namespace

double SecondsOnce(const std::function<void()>& call) {
    const auto start = std::chrono::steady_clock::now();
    call();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double SecondsPerCall(const std::function<void()>& call) {
    long calls = 1;
    const auto round = [&] {
        for (long i = 0; i < calls; ++i)
            call();
    };
    // `round` holds `calls` by reference, so each doubling lengthens the next round. A call of 1
    // ms ends at 32 calls, the first power of two to reach 20 ms.
    while (SecondsOnce(round) < 0.02)
        calls *= 2;
    double best = SecondsOnce(round);
    for (int i = 0; i < 8; ++i)
        best = std::min(best, SecondsOnce(round));
    return best / double(calls);
}

void AtMostInTurns(double target, std::string_view name, const std::function<void()>& figure,
                   const std::function<void()>& baseline, double calls) {
    long repeats = 1;
    const auto batch = [&](const std::function<void()>& call) {
        return [&] {
            for (long i = 0; i < repeats; ++i)
                call();
        };
    };
    // Only the figure sets the batch size; the baseline then runs just as many times, however long
    // that takes.
    while (SecondsOnce(batch(figure)) < 0.001)
        repeats *= 2;
    // The thread's own time, and the best of a few batches, leave out the spells that it waited for a core.
    const auto time = [&](const std::function<void()>& call) {
        double best = std::numeric_limits<double>::infinity();
        for (int i = 0; i < 3; ++i) {
            const double start = ThreadSeconds();
            batch(call)();
            best = std::min(best, ThreadSeconds() - start);
        }
        // Dividing by `calls` as well gives the time of one item when a single call handles many.
        return best / (double(repeats) * calls);
    };
    struct Round {
        double figure, baseline;
    };
    std::vector<Round> rounds;
    for (int round = 0; round < 31; ++round) {
        // Each goes first as often, so that neither gains from a warm cache.
        Round timed{};
        if (round % 2) {
            timed.figure = time(figure);
            timed.baseline = time(baseline);
        } else {
            timed.baseline = time(baseline);
            timed.figure = time(figure);
        }
        rounds.push_back(timed);
    }
    // Of 31 rounds this is index 15. Ordering whole rounds by ratio keeps the figure and baseline
    // of one round together, so the row shows times that were measured side by side.
    const auto median = rounds.begin() + std::ssize(rounds) / 2;
    std::ranges::nth_element(rounds, median, {}, [](const Round& r) { return r.figure / r.baseline; });
    AtMost(target, name, median->figure, median->baseline);
}

double ResidentMebibytes(std::string_view field) {
    // The line reads like "VmRSS:   2048 kB": stod skips the blanks and stops at the unit, and
    // 2048 / 1024 gives 2. The field needs its colon, or stod would meet it and throw.
    const std::string status = Base::ReadFile("/proc/self/status");
    return std::stod(status.substr(status.find(field) + field.size())) / 1024;
}

void AtMost(double target, std::string_view name, double figure, double baseline, std::string_view unit) {
    // The verdict uses the unrounded numbers: with a target of 3 and a baseline of 0.5 s, a figure
    // of 1.6 s misses, as 1.6 > 1.5.
    Row(name, Quantity(figure, unit), Quantity(baseline, unit), RatioText(figure / baseline, target),
        fmt::format("<= {}", target), figure <= target * baseline);
}

void AtLeast(double target, std::string_view name, double figure, double baseline, std::string_view unit) {
    Row(name, Quantity(figure, unit), Quantity(baseline, unit), RatioText(figure / baseline, target),
        fmt::format(">= {}", target), figure >= target * baseline);
}

void Ratio(std::string_view name, double figure, double baseline, std::string_view unit) {
    Row(name, Quantity(figure, unit), Quantity(baseline, unit), fmt::format("{:.3g}", figure / baseline), "-",
        true);
}

void Limit(double limit, std::string_view name, double figure, std::string_view unit) {
    // The dashes fill the columns that do not apply, so every row has the same number of fields.
    Row(name, Quantity(figure, unit), "-", "-", "<= " + Quantity(limit, unit), figure <= limit);
}

void Figure(std::string_view name, double figure, std::string_view unit) {
    Row(name, Quantity(figure, unit), "-", "-", "-", true);
}

} // namespace Bench
