#pragma once

#include "engine/Prelude.h"

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// The name of a shader property or keyword, as a number that is quick to compare. Making one looks the name
/// up, so code that runs every frame keeps it in a constant. Main thread only.
class PropertyId {
public:
    PropertyId(std::string_view name);
    PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

    /// The id of that number, which a name was given before; empty for any other number.
    static std::optional<PropertyId> FromNumber(int number);

    int Number() const { return m_number; }
    const std::string& Name() const;

    bool operator==(const PropertyId&) const = default;

private:
    struct Known {};
    PropertyId(Known, int number) : m_number(number) {}

    int m_number;
};

} // namespace Engine
