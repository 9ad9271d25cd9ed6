/*
 * Turns ILogger calls into entries of the process's log. Log and LogFormat map the level with
 * TextSeverity, render the text and hand it to Write, which adds the context's name; LogException
 * goes straight to Write. Assert has no context and logs its own text as an error.
 */
#include "game/core/log/PlinthLogger.h"

#include "base/Log.h"
#include "base/text/Format.h"
#include "engine/scene/Object.h"

#include <array>
#include <cstdlib>

#include <execinfo.h>

namespace Game {
namespace {

std::optional<LogLevel> TextSeverity(e_LogLevel level) {
    switch (level) {
    case e_LogLevel::Normal:
        return LogLevel::Info;
    case e_LogLevel::Warning:
        return LogLevel::Warning;
    case e_LogLevel::Error:
        return LogLevel::Error;
    default:
        // Exception lands here with the unknown levels: Log then looks for a boxed Error, and
        // LogFormat writes nothing.
        return std::nullopt;
    }
}

void Write(LogLevel severity, const Object* context, const std::string& text) {
    // The name is read only after both tests, so a null or dead context leaves the text as it is.
    Log::Write(severity, context && context->IsAlive() ? text + " (" + context->Name() + ")" : text);
}

std::string CallStack() {
    // Deeper stacks are cut off after 32 frames.
    std::array<void*, 32> frames{};
    const int count = backtrace(frames.data(), frames.size());
    // backtrace_symbols returns one malloc block that holds the pointers and their strings, so a
    // single free releases it all. It may return null, in which case the loop is skipped.
    const std::unique_ptr<char*[], void (*)(void*)> names(backtrace_symbols(frames.data(), count), std::free);
    std::string text;
    for (int frame = 0; names && frame < count; ++frame)
        text.append("\n  ").append(names[frame]);
    return text;
}

std::string AssertDetail(std::string_view format, const std::optional<Value::List>& parameters) {
    // An empty format gives the call stack even when there are parameters.
    if (format.empty())
        return Format(" no assert detail, stacktrace is :{0}", CallStack());
    return parameters ? FormatValues(format, *parameters) : std::string(format);
}

} // namespace

void PlinthLogger::Log(e_LogLevel eLogLevel, const Object* context, const Value& msg) {
    if (const auto severity = TextSeverity(eLogLevel))
        Write(*severity, context, msg.ToString());
    else if (const auto error = msg.Unbox<Error>(); error && eLogLevel == e_LogLevel::Exception)
        LogException(*error, context);
}

void PlinthLogger::LogFormat(e_LogLevel eLogLevel, const Object* context, std::string_view strFormat,
                             std::span<const Value> aArgs) {
    // The format is filled in only for a text level, so at other levels a bad one does not throw.
    if (const auto severity = TextSeverity(eLogLevel))
        Write(*severity, context, FormatValues(strFormat, aArgs));
}

void PlinthLogger::LogException(const std::exception& exception, const Object* context) {
    Write(LogLevel::Exception, context, exception.what());
}

void PlinthLogger::Assert(bool InCondition, std::string_view InFormat,
                          const std::optional<Value::List>& InParameters) {
    if (InCondition)
        return;
    // A format that cannot be filled throws out of AssertDetail; the failed condition is then
    // still reported, without its detail.
    try {
        Log::Error("Assert failed! " + AssertDetail(InFormat, InParameters));
    } catch (const Error&) {
        Log::Error("Assert failed!");
    }
}

} // namespace Game
