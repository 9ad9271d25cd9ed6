/*
 * Gives scripts a map from strings to FInt that goes through its entries in a repeatable order.
 * FIntMap wraps an OrderedMap, and its Keys and Values hand out copies. Reading by index goes
 * through ReadEntry, which builds on TryGetValue.
 */
#include "game/bindings/Bindings.h"
#include "game/core/fixed/FInt.h"

namespace Game {
namespace {

/// Keeps the order of insertion, which a script table does not and a deterministic battle needs.
struct FIntMap {
    OrderedMap<std::string, FInt> entries;

    // A key that is present is an error here, while the indexer's setter assigns without a check:
    // after Add("a", x), a second Add("a", y) throws and map["a"] = y does not.
    void Add(const std::string& key, FInt value) {
        if (!entries.Add(key, value))
            throw ArgumentError("the map already has the key '" + key + "'");
    }

    bool Remove(const std::string& key) { return entries.Remove(key); }
    void Clear() { entries.Clear(); }
    int Count() const { return static_cast<int>(entries.size()); }
    bool ContainsKey(const std::string& key) const { return entries.Contains(key); }
    // Searches a fresh copy of the values from end to end, so the cost grows with the map.
    bool ContainsValue(FInt value) const { return std::ranges::count(Values(), value) > 0; }

    // A missing key also writes value, so nothing is left of what the caller had in it.
    bool TryGetValue(const std::string& key, FInt& value) const {
        const FInt* found = entries.Find(key);
        value = found ? *found : FInt();
        return found != nullptr;
    }

    std::vector<std::string> Keys() const {
        // The view refers to the map, so it is copied before it leaves.
        const auto keys = entries | std::views::keys;
        return {keys.begin(), keys.end()};
    }

    std::vector<FInt> Values() const {
        const auto values = entries | std::views::values;
        return {values.begin(), values.end()};
    }
};

FInt ReadEntry(const FIntMap& map, const std::string& key) {
    FInt value;
    // The result has to be tested, since value alone does not tell a missing key from a stored
    // default.
    if (!map.TryGetValue(key, value))
        throw RangeError("the map has no key '" + key + "'");
    return value;
}

void Bind(Module& module) {
    Class<FIntMap>(module, {"Map", {"string", "FIXEDMATH.FInt"}})
        .Constructor()
        .Function<&FIntMap::Add>("Add")
        .Function<&FIntMap::Remove>("Remove")
        .Function<&FIntMap::Clear>("Clear")
        .Function<&FIntMap::ContainsKey>("ContainsKey")
        .Function<&FIntMap::ContainsValue>("ContainsValue")
        .Function<&FIntMap::TryGetValue>("TryGetValue")
        .Indexer(ReadEntry,
                 [](FIntMap& map, const std::string& key, FInt value) { map.entries[key] = value; })
        .Variable<&FIntMap::Count>("Count")
        .Variable<&FIntMap::Keys>("Keys")
        .Variable<&FIntMap::Values>("Values");
}

const Bindings bindings("Standard", Bind);

} // namespace
} // namespace Game
