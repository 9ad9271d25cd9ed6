#pragma once

#include "base/Value.h"
#include "game/core/Prelude.h"

#include <optional>
#include <span>

namespace Engine {
class Object;
}

namespace Game {

enum class e_LogLevel : std::int32_t { Normal, Warning, Error, Exception };

/// What CLogger writes through. A context is the engine object that an entry is about, or nullptr.
class ILogger {
public:
    virtual ~ILogger() = default;

    /// The level Exception takes a boxed Error and ignores any other message. An unknown level logs nothing.
    virtual void Log(e_LogLevel eLogLevel, const Object* context, const Value& msg) = 0;

    /// Throws FormatError for a bad format. The level Exception, or an unknown one, logs nothing.
    virtual void LogFormat(e_LogLevel eLogLevel, const Object* context, std::string_view strFormat,
                           std::span<const Value> aArgs) = 0;

    virtual void LogException(const std::exception& exception, const Object* context) = 0;

    /// Reports a false condition and never throws. Without parameters the format is taken as plain text.
    virtual void Assert(bool InCondition, std::string_view InFormat,
                        const std::optional<Value::List>& InParameters) = 0;
};

} // namespace Game
