#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <functional>
#include <string_view>

/// What a benchmark program measures with, and the rows that it adds to the table of `./dev bench`.
namespace Bench {

/// Seconds that one call takes: the best of several rounds, each long enough for the clock.
double SecondsPerCall(const std::function<void()>& call);

/// Seconds that a single call takes, for work that is slow or cannot be repeated.
double SecondsOnce(const std::function<void()>& call);

/// The processor time that the calling thread has had, which other threads and processes do not count in.
double ThreadSeconds();

/// How often `operator new` ran during the call, on any thread.
std::size_t AllocationsIn(const std::function<void()>& call);

/// "VmRSS:" is the resident memory now, "VmHWM:" its peak.
double ResidentMebibytes(std::string_view field = "VmRSS:");

/// A row whose ratio, figure / baseline, should not exceed the target. The unit "s" is scaled for reading.
void AtMost(double target, std::string_view name, double figure, double baseline,
            std::string_view unit = "s");

/// Times the figure's call and the baseline's in turns, so that a busy spell of the machine hits both, and
/// gives the row of the round whose ratio is the median. Each call counts as `calls` of what the row names.
void AtMostInTurns(double target, std::string_view name, const std::function<void()>& figure,
                   const std::function<void()>& baseline, double calls = 1);

/// A row whose ratio should reach the target.
void AtLeast(double target, std::string_view name, double figure, double baseline, std::string_view unit);

/// A row with a ratio to a baseline but no target.
void Ratio(std::string_view name, double figure, double baseline, std::string_view unit = "s");

/// A row whose figure itself has a limit, such as a count of allocations.
void Limit(double limit, std::string_view name, double figure, std::string_view unit);

/// A row without a target.
void Figure(std::string_view name, double figure, std::string_view unit);

} // namespace Bench
