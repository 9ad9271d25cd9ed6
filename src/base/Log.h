#pragma once

#include "base/Event.h"

#include <cxxabi.h>
#include <exception>
#include <functional>
#include <string_view>

namespace Base {

enum class LogLevel { Debug, Info, Warning, Error, Exception };

/// The process's log: one message at a time to standard output, from any thread. A message starts with its
/// level ("D", "I", "W" or "E", then a space), and each of its further lines with two spaces; control
/// characters but the tab are written as escapes such as "\x0d", so that no text can forge a message. On a
/// terminal, warnings and errors are coloured too. Sinks and listeners get the text alone, as it was.
namespace Log {

void Write(LogLevel level, std::string_view text);
/// Below the threshold unless it is lowered: details that only someone tracing a fault wants.
void Debug(std::string_view text);
void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
void Exception(const std::exception& error);

/// Hears what the main thread logs. A listener may log; it does not hear those lines. Main thread only.
Event<void(LogLevel, std::string_view)>& Listeners();

/// Runs the call as soon as the listeners of the line now being told have returned, before the line's
/// Write does, so that the lines it logs reach them too; at once when no line is being told or off the main
/// thread. A failure is logged.
void AfterListeners(std::function<void()> call);

/// Sends every line to the sink in place of standard output; an empty one restores that. The sink runs under
/// the log's lock and must not log.
void Redirect(std::function<void(LogLevel, std::string_view)> sink);

} // namespace Log

/// Runs the call and logs an exception in place of passing it on. False when there was one. An error of
/// another kind, such as one that a foreign runtime unwinds with, is taken too, so that it cannot reach a
/// destructor; only a thread's cancellation goes on.
template <class Call>
bool Guarded(Call&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& error) {
        Log::Exception(error);
    } catch (const abi::__forced_unwind&) {
        throw;
    } catch (...) {
        Log::Error("a call failed with an error of unknown type");
    }
    return false;
}

/// Delivers an event so that a failing handler is logged and the others still run.
template <class Signature, class... Args>
void RaiseGuarded(const Event<Signature>& event, Args&&... args) {
    event.ForEach([&](const auto& handler) { Guarded([&] { handler(args...); }); });
}

} // namespace Base
