#pragma once

#include "base/Value.h"
#include "game/core/Prelude.h"

#include <cstdint>
#include <typeindex>

namespace Game::Tools {

/// The type of a tools notification: a value of an enumeration, or a name. Equal numbers of two enumerations
/// are different keys.
class NotiKey {
public:
    template <class Enum>
    requires std::is_enum_v<Enum> NotiKey(Enum value)
        : m_type(typeid(Enum)), m_number(static_cast<std::int64_t>(value)) {}

    explicit NotiKey(std::string name) : m_type(typeid(std::string)), m_name(std::move(name)) {}

    /// The value when the key is of this enumeration.
    template <class Enum>
    std::optional<Enum> As() const {
        return m_type == typeid(Enum) ? std::optional(static_cast<Enum>(m_number)) : std::nullopt;
    }

    bool operator==(const NotiKey&) const = default;

private:
    std::type_index m_type;
    std::int64_t m_number = 0;
    std::string m_name;
};

} // namespace Game::Tools
