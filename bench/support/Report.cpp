#include "support/Report.h"

#include "base/io/Files.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>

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

// The prefix tells rows from log lines; `./dev bench` lines the columns up.
void Row(std::string_view name, std::string_view figure, std::string_view baseline, std::string_view ratio,
         std::string_view target, bool met) {
    fmt::print("row\t{}\t{}\t{}\t{}\t{}{}\n", name, figure, baseline, ratio, target, met ? "" : "  MISSED");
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
    while (SecondsOnce(round) < 0.02)
        calls *= 2;
    double best = SecondsOnce(round);
    for (int i = 0; i < 8; ++i)
        best = std::min(best, SecondsOnce(round));
    return best / double(calls);
}

double ResidentMebibytes(std::string_view field) {
    const std::string status = Base::ReadFile("/proc/self/status");
    return std::stod(status.substr(status.find(field) + field.size())) / 1024;
}

void AtMost(double target, std::string_view name, double figure, double baseline, std::string_view unit) {
    Row(name, Quantity(figure, unit), Quantity(baseline, unit), fmt::format("{:.3g}", figure / baseline),
        fmt::format("<= {}", target), figure <= target * baseline);
}

void AtLeast(double target, std::string_view name, double figure, double baseline, std::string_view unit) {
    Row(name, Quantity(figure, unit), Quantity(baseline, unit), fmt::format("{:.3g}", figure / baseline),
        fmt::format(">= {}", target), figure >= target * baseline);
}

void Ratio(std::string_view name, double figure, double baseline, std::string_view unit) {
    Row(name, Quantity(figure, unit), Quantity(baseline, unit), fmt::format("{:.3g}", figure / baseline), "-",
        true);
}

void Limit(double limit, std::string_view name, double figure, std::string_view unit) {
    Row(name, Quantity(figure, unit), "-", "-", "<= " + Quantity(limit, unit), figure <= limit);
}

void Figure(std::string_view name, double figure, std::string_view unit) {
    Row(name, Quantity(figure, unit), "-", "-", "-", true);
}

} // namespace Bench
