#include "game/core/ServiceSettings.h"

#include "base/NeverDestroyed.h"
#include "base/text/Format.h"
#include "base/text/Json.h"
#include "engine/assets/Resources.h"
#include "engine/host/Frame.h"

#include <map>
#include <mutex>
#include <regex>

namespace Game {
namespace {

constexpr std::string_view kFile = "Config/services.json";

struct Overrides {
    std::mutex mutex;
    std::map<std::string, std::string, std::less<>> values;
};

// A run ends with the engine's shutdown, and a later start, as in tests, reads the package alone.
const FrameHook forgetAtShutdown(FrameStage::Shutdown, [] {
    Overrides& overrides = NeverDestroyed<Overrides>();
    const std::lock_guard lock(overrides.mutex);
    overrides.values.clear();
});

std::optional<std::string> FindOverride(std::string_view name) {
    Overrides& overrides = NeverDestroyed<Overrides>();
    const std::lock_guard lock(overrides.mutex);
    const auto found = overrides.values.find(name);
    return found == overrides.values.end() ? std::nullopt : std::optional(found->second);
}

// Read as plain bytes: an asset could be made on the main thread only.
Value ReadPackaged() {
    if (!Resources::Package().Contains(kFile))
        return Value::Record();
    std::string where;
    try {
        Value settings = ParseJson(Resources::Package().Read(kFile));
        if (settings.IsRecord())
            return settings;
    } catch (const FormatError& error) {
        // The parser's message quotes the text around the fault, which may be a secret: only its place is
        // told.
        std::cmatch place;
        if (std::regex_search(error.what(), place, std::regex("line [0-9]+, column [0-9]+")))
            where = ", at " + place.str();
    }
    throw FormatError(Format("the package's {0} is not a valid JSON object{1}", kFile, where));
}

} // namespace

std::string ServiceSettings::Get(std::string_view name) {
    if (auto value = Find(name))
        return *std::move(value);
    throw StateError(Format("the setting \"{0}\" is missing from the package's {1}", name, kFile));
}

std::string ServiceSettings::GetOr(std::string_view name, std::string_view fallback) {
    return Find(name).value_or(std::string(fallback));
}

std::optional<std::string> ServiceSettings::Find(std::string_view name) {
    if (auto overridden = FindOverride(name))
        return overridden;
    const Value value = ReadPackaged().MemberOr(name, {});
    if (value.IsNull())
        return std::nullopt;
    if (!value.IsString() && !value.IsNumber())
        throw FormatError(Format("the setting \"{0}\" in {1} must be a text or a number", name, kFile));
    return value.ToString();
}

void ServiceSettings::Set(std::string_view name, std::string value) {
    Overrides& overrides = NeverDestroyed<Overrides>();
    const std::lock_guard lock(overrides.mutex);
    overrides.values.insert_or_assign(std::string(name), std::move(value));
}

} // namespace Game
