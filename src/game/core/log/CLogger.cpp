/*
 * Forwards the static logging calls to one shared ILogger. They all reach it through
 * CheckInstance, which makes the choice under a lock on the first call and releases the lock
 * before the logger runs. The lock therefore guards the choice, not the writing.
 */
#include "game/core/log/CLogger.h"

#include "base/NeverDestroyed.h"
#include "game/core/ChooseImplementation.h"
#include "game/core/log/EmptyLogger.h"
#include "game/core/log/PlinthLogger.h"

#include <mutex>

namespace Game {
namespace {

struct Chosen {
    // Recursive, because a listener may answer the report of an unknown name by logging.
    std::recursive_mutex mutex;
    // Set when a choice begins and left set after it ends; only ForgetChoice clears it.
    bool choosing = false;
    std::shared_ptr<ILogger> _logger;
    // Serves as long as _logger is null.
    PlinthLogger whileChoosing;
};

ILogger& CheckInstance() {
    using Choice = Implementation<ILogger>;
    Chosen& chosen = NeverDestroyed<Chosen>();
    const std::lock_guard lock(chosen.mutex);
    // The flag is raised before the choice starts. If choosing logs something on this thread, the
    // nested call passes the recursive lock, finds the flag set and gets whileChoosing instead of
    // choosing again without end. Other threads wait at the lock.
    if (!std::exchange(chosen.choosing, true)) {
        chosen._logger =
            ChooseImplementation(CLogger::DI_FILE, {Choice::Of<PlinthLogger>(CLogger::DEFAULT),
                                                    Choice::Of<EmptyLogger>("Framework.Log.EmptyLogger")});
    }
    return chosen._logger ? *chosen._logger : chosen.whileChoosing;
}

} // namespace

void CLogger::ForgetChoice() {
    Chosen& chosen = NeverDestroyed<Chosen>();
    const std::lock_guard lock(chosen.mutex);
    // Both are reset together: with the flag still set, the empty pointer would send all later
    // entries to whileChoosing.
    chosen.choosing = false;
    chosen._logger.reset();
}

void CLogger::Log(const Value& message, const Object* context) {
    Log(e_LogLevel::Normal, context, message);
}

void CLogger::LogWarning(const Value& message, const Object* context) {
    Log(e_LogLevel::Warning, context, message);
}

void CLogger::LogError(const Value& message, const Object* context) {
    Log(e_LogLevel::Error, context, message);
}

void CLogger::LogException(const std::exception& exception, const Object* context) {
    CheckInstance().LogException(exception, context);
}

void CLogger::Log(e_LogLevel eLogLevel, const Object* context, const Value& msg) {
    CheckInstance().Log(eLogLevel, context, msg);
}

void CLogger::Log(std::string_view strFormat, std::span<const std::string> aArgs) {
    LogFormat(e_LogLevel::Normal, nullptr, strFormat, Value::List(aArgs.begin(), aArgs.end()));
}

void CLogger::LogFormat(e_LogLevel eLogLevel, const Object* context, std::string_view strFormat,
                        const Value::List& aArgs) {
    CheckInstance().LogFormat(eLogLevel, context, strFormat, aArgs);
}

void CLogger::Assert(bool InCondition, std::string_view InFormat,
                     const std::optional<Value::List>& InParameters) {
    CheckInstance().Assert(InCondition, InFormat, InParameters);
}

} // namespace Game
