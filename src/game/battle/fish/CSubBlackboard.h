#pragma once

#include "base/OrderedMap.h"
#include "game/core/Prelude.h"

#include <string>
#include <typeinfo>

namespace Game {

/// Values of one type under names, walked in the order in which the names came.
template <class T>
class CSubBlackboard {
public:
    static T CreateDefault() { return T(); }
    static const std::type_info& GetValueType() { return typeid(T); }

    bool Has(const std::string& name) const { return m_values.Contains(name); }

    /// A missing name is first stored with the default.
    T Get(const std::string& name, T defaultValue = CreateDefault()) {
        m_values.Add(name, defaultValue);
        return m_values[name];
    }

    void Set(const std::string& name, T data) { m_values[name] = data; }
    void Clear() { m_values.Clear(); }

    auto begin() const { return m_values.begin(); }
    auto end() const { return m_values.end(); }

private:
    OrderedMap<std::string, T> m_values;
};

} // namespace Game
