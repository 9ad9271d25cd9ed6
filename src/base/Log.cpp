/*
 * Writes each message that reaches the threshold to standard output or to a sink, then tells the
 * listeners, if the call is on the main thread. One State, shared by all functions here, holds the
 * sink, the listeners and the calls put off until the listeners are done. A message logged by a
 * listener is written but not delivered again, which prevents endless recursion.
 */
#include "base/Log.h"

#include "base/LogThreshold.h"
#include "base/NeverDestroyed.h"
#include "base/ScopeExit.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include <unistd.h>

namespace Base::Log {
namespace {

// The mutex covers the sink and the writing of a line. The other members have no lock: Write and
// AfterListeners touch them on the main thread alone, and users of Listeners must do the same.
struct State {
    std::mutex mutex;
    std::function<void(LogLevel, std::string_view)> sink;
    Event<void(LogLevel, std::string_view)> listeners;
    bool notifying = false;
    std::vector<std::function<void()>> afterListeners;
};

struct Marking {
    std::string_view tag;
    std::string_view colour;
};

Marking MarkingOf(LogLevel level) {
    switch (level) {
    case LogLevel::Debug:
        return {"D ", "\x1b[2m"};
    case LogLevel::Info:
        return {"I ", ""};
    case LogLevel::Warning:
        return {"W ", "\x1b[33m"};
    default:
        return {"E ", "\x1b[31m"};
    }
}

bool ToTerminal() {
    // Decided once per process. NO_COLOR counts as soon as it is set, even to an empty value.
    static const bool terminal = isatty(STDOUT_FILENO) == 1 && !std::getenv("NO_COLOR");
    return terminal;
}

// In UTF-8 the control characters U+0080 to U+009F are the byte 0xc2 followed by 0x80 to 0x9f.
bool IsC1Control(std::string_view text, std::size_t at) {
    return static_cast<unsigned char>(text[at]) == 0xc2 && at + 1 < text.size() &&
           static_cast<unsigned char>(text[at + 1]) >= 0x80 &&
           static_cast<unsigned char>(text[at + 1]) <= 0x9f;
}

void AppendEscape(std::string& line, std::string_view prefix, unsigned char code) {
    static constexpr char kDigits[] = "0123456789abcdef";
    // The high half of the byte comes first: 0x1b gives the digits 1 and b.
    line.append(prefix).push_back(kDigits[code >> 4]);
    line.push_back(kDigits[code & 0xf]);
}

// Text from scripts and from other players reaches the log, and whoever reads it takes a line that begins
// with a level mark for a message. So a message's further lines follow a mark that begins none, and a control
// character, which a terminal or a reader may take for a line break or a jump, is written as an escape.
constexpr std::string_view kNextLine = "\n  ";

void AppendText(std::string& line, std::string_view text) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto code = static_cast<unsigned char>(text[at]);
        if (code == '\n') {
            line.append(kNextLine);
        } else if ((code < 0x20 && code != '\t') || code == 0x7f) {
            AppendEscape(line, "\\x", code);
        } else if (IsC1Control(text, at)) {
            AppendEscape(line, "\\u00", static_cast<unsigned char>(text[++at]));
        } else {
            line.push_back(text[at]);
        }
    }
}

void Output(State& state, LogLevel level, std::string_view text) {
    // Held while the sink runs, so lines from several threads do not mix. A sink must not log,
    // since that would lock the same mutex again.
    const std::lock_guard lock(state.mutex);
    // The sink gets the text as it came, without mark, colour or escapes.
    if (state.sink)
        return state.sink(level, text);
    const Marking marking = MarkingOf(level);
    const bool coloured = ToTerminal() && !marking.colour.empty();
    std::string line;
    // The extra 16 bytes cover a one-line message: colour 5, mark 2, reset 4 and line break 1 make
    // 12.
    line.reserve(text.size() + 16);
    if (coloured)
        line.append(marking.colour);
    line.append(marking.tag);
    AppendText(line, text);
    if (coloured)
        line.append("\x1b[0m");
    line.push_back('\n');
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

bool OnMainThread() {
    // On Linux the main thread's id equals the process id.
    return gettid() == getpid();
}

} // namespace

void Write(LogLevel level, std::string_view text) {
    if (level < threshold)
        return;
    State& state = NeverDestroyed<State>();
    // The lock is released on return, so listeners may log.
    Output(state, level, text);
    // The thread is tested first, so that other threads never touch the flag.
    if (!OnMainThread() || std::exchange(state.notifying, true))
        return;
    {
        const ScopeExit done([&] { state.notifying = false; });
        RaiseGuarded(state.listeners, level, text);
    }
    // The lines that these log are told, and run what their listeners leave, in their own Write.
    for (const auto& call : std::exchange(state.afterListeners, {}))
        Guarded(call);
}

void Debug(std::string_view text) {
    Write(LogLevel::Debug, text);
}

void Info(std::string_view text) {
    Write(LogLevel::Info, text);
}

void Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}

void Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Exception(const std::exception& error) {
    Write(LogLevel::Exception, error.what());
}

Event<void(LogLevel, std::string_view)>& Listeners() {
    return NeverDestroyed<State>().listeners;
}

void AfterListeners(std::function<void()> call) {
    State& state = NeverDestroyed<State>();
    if (!OnMainThread() || !state.notifying)
        return static_cast<void>(Guarded(call));
    // Write moves this list out before running it, so a call that logs can start a new delivery
    // without changing the list being walked.
    state.afterListeners.push_back(std::move(call));
}

void Redirect(std::function<void(LogLevel, std::string_view)> sink) {
    State& state = NeverDestroyed<State>();
    const std::lock_guard lock(state.mutex);
    // An empty function brings back standard output.
    state.sink = std::move(sink);
}

} // namespace Base::Log
