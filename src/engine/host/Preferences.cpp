/*
 * Keeps the preferences in memory as a map of typed values and stores them as one JSON record.
 * Open fills the map, getters and setters work on memory alone, and Save writes the whole map when
 * something has changed since the last write.
 */
#include "engine/host/Preferences.h"

#include "base/Log.h"
#include "base/NeverDestroyed.h"
#include "base/io/Files.h"
#include "base/text/Format.h"
#include "base/text/Json.h"

#include <map>

namespace Engine::Preferences {
namespace {

struct Store {
    std::filesystem::path file;
    std::map<std::string, Value, std::less<>> values;
    bool changed = false;
};

// An absent key gives a default Value, which the typed getters turn into their fallback.
Value Get(std::string_view key) {
    const auto& values = NeverDestroyed<Store>().values;
    const auto found = values.find(key);
    return found == values.end() ? Value() : found->second;
}

void Set(std::string_view key, Value value) {
    Store& store = NeverDestroyed<Store>();
    store.values[std::string(key)] = std::move(value);
    store.changed = true;
}

} // namespace

// The assignment replaces the whole store, so values from an earlier Open that weren't saved are
// dropped.
void Open(std::filesystem::path file) {
    Store& store = NeverDestroyed<Store>() = {std::move(file)};
    std::error_code ignored;
    if (!exists(store.file, ignored))
        return;
    try {
        const Value stored = ParseJson(ReadFile(store.file));
        store.values.insert(stored.AsRecord().begin(), stored.AsRecord().end());
    } catch (const Error& error) {
        Log::Error(Format("Cannot read {0}: {1}", store.file.string(), error.what()));
        // Moved out of the way so that the next Save doesn't overwrite what might still be
        // recovered by hand. A failed rename is ignored.
        rename(store.file, store.file.string() + ".damaged", ignored);
    }
}

void Save() {
    Store& store = NeverDestroyed<Store>();
    // The path is empty until Open has run, and then there is nowhere to write.
    if (!store.changed || store.file.empty())
        return;
    WriteFile(store.file, ToJson(Value::Record(store.values.begin(), store.values.end())));
    // Cleared only after the write, so that when WriteFile throws, the next Save tries again.
    store.changed = false;
}

bool HasKey(std::string_view key) {
    return NeverDestroyed<Store>().values.contains(key);
}

void DeleteKey(std::string_view key) {
    Store& store = NeverDestroyed<Store>();
    // Or-ed in, since deleting an absent key must not hide an earlier change.
    store.changed |= store.values.erase(std::string(key)) > 0;
}

int GetInt(std::string_view key, int fallback) {
    const Value value = Get(key);
    return value.GetKind() == Value::Kind::Int ? value.AsInt() : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const Value value = Get(key);
    // An integer isn't converted: after SetInt with 3, GetFloat answers the fallback.
    return value.IsNumber() && !value.IsInteger() ? value.AsFloat() : fallback;
}

std::string GetString(std::string_view key, std::string fallback) {
    const Value value = Get(key);
    return value.IsString() ? value.AsString() : fallback;
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

} // namespace Engine::Preferences
