/*
 * Holds a signal's values as vectors of name and value pairs that are searched from the front, so
 * entries keep their order. The typed getters go through Get, which falls back to a default, while
 * Exists and Has tell a stored default from an absent entry.
 */
#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/types/RegisterType.h"
#include "game/core/Prelude.h"

namespace Game {

/// The named values of a signal, in one list for each kind. Of equal names the first counts.
struct SignalParams {
    template <class T>
    struct Entry {
        static void Describe(TypeBuilder<Entry>& type) {
            type.template Field<&Entry::name>("name").template Field<&Entry::value>("value");
        }

        std::string name;
        // Value-initialised, so a new number or bool starts at 0 or false instead of being
        // indeterminate.
        T value{};
    };

    template <class T>
    using List = std::vector<Entry<T>>;

    static void Describe(TypeBuilder<SignalParams>& type);

    // Returns a copy, which stays valid when the list changes. With the ints a = 1 and a = 2,
    // asking for a gives 1 and asking for b gives 0.
    template <class T>
    static T Get(const List<T>& list, std::string_view name, T defaultValue = {}) {
        const auto found = std::ranges::find(list, name, &Entry<T>::name);
        return found == list.end() ? defaultValue : found->value;
    }

    template <class T>
    static bool Exists(const List<T>& list, std::string_view name) {
        return std::ranges::count(list, name, &Entry<T>::name) > 0;
    }

    /// In any list.
    bool Has(std::string_view name) const;

    std::string String(std::string_view name) const { return Get(strings, name); }
    int Int(std::string_view name) const { return Get(ints, name); }
    float Float(std::string_view name) const { return Get(floats, name); }
    bool Bool(std::string_view name) const { return Get(bools, name); }
    // The method's name hides the type's inside this struct, hence the qualified return type.
    Engine::Vector3 Vector3(std::string_view name) const { return Get(vectors, name); }
    Handle<SceneObject> Object(std::string_view name) const { return Get(objects, name); }
    // An absent colour reads as four ones, where the other getters fall back to an empty value.
    Engine::Color Color(std::string_view name) const { return Get(colors, name, {1, 1, 1, 1}); }

    List<std::string> strings;
    List<int> ints;
    List<float> floats;
    List<bool> bools;
    List<Engine::Vector3> vectors;
    List<Handle<SceneObject>> objects;
    List<Engine::Color> colors;
};

} // namespace Game
