#pragma once

#include <span>
#include <string_view>

namespace Game {

/// A callback type that scripts can construct, as `<module>.<name>(func[, self])`.
struct DelegateRow {
    const char* module;
    const char* name;
    /// The kinds of its result and its parameters; see Tether::Shape.
    std::string_view shape;
};

std::span<const DelegateRow> DelegateTable();

} // namespace Game
