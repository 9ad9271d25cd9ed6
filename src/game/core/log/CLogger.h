#pragma once

#include "game/core/log/ILogger.h"

namespace Game {

/// The game's log. Its first call picks the ILogger that DI_FILE names, for the rest of the run. Any thread.
///
/// A message is a text or any other value; a context is the engine object that the entry is about.
class CLogger {
public:
    /// Relative to the current directory.
    static constexpr char DI_FILE[] = "DI/Logger.txt";
    static constexpr char DEFAULT[] = "Framework.Log.PlinthLogger";

    /// Makes the next call pick again, as after a change of DI_FILE. No other thread may be logging then.
    static void ForgetChoice();

    static void Log(const Value& message, const Object* context = nullptr);
    static void LogWarning(const Value& message, const Object* context = nullptr);
    static void LogError(const Value& message, const Object* context = nullptr);
    static void LogException(const std::exception& exception, const Object* context = nullptr);
    static void Log(e_LogLevel eLogLevel, const Object* context, const Value& msg);

    /// These fill "{0}" placeholders, and throw FormatError when they cannot.
    static void Log(std::string_view strFormat, std::span<const std::string> aArgs);
    static void LogFormat(e_LogLevel eLogLevel, const Object* context, std::string_view strFormat,
                          const Value::List& aArgs);

    /// Logs "Assert failed! " and the message, or the call stack without one, and carries on.
    static void Assert(bool InCondition, std::string_view InFormat = {},
                       const std::optional<Value::List>& InParameters = std::nullopt);
};

} // namespace Game
