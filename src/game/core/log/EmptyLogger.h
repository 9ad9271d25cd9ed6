/*
 * Discards whatever it is handed. Formats are not even parsed, so a malformed one raises no
 * FormatError here.
 */
#pragma once

#include "game/core/log/ILogger.h"

namespace Game {

/// Silences CLogger, failed assertions included.
class EmptyLogger final : public ILogger {
public:
    void Log(e_LogLevel, const Object*, const Value&) override {}
    void LogFormat(e_LogLevel, const Object*, std::string_view, std::span<const Value>) override {}
    void LogException(const std::exception&, const Object*) override {}
    void Assert(bool, std::string_view, const std::optional<Value::List>&) override {}
};

} // namespace Game
