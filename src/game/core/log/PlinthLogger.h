#pragma once

#include "game/core/log/ILogger.h"

namespace Game {

/// Writes to the process's log, each level at the matching severity and with nothing put in front. The name
/// of a living context follows in brackets.
class PlinthLogger final : public ILogger {
public:
    void Log(e_LogLevel eLogLevel, const Object* context, const Value& msg) override;
    void LogFormat(e_LogLevel eLogLevel, const Object* context, std::string_view strFormat,
                   std::span<const Value> aArgs) override;
    void LogException(const std::exception& exception, const Object* context) override;
    void Assert(bool InCondition, std::string_view InFormat,
                const std::optional<Value::List>& InParameters) override;
};

} // namespace Game
