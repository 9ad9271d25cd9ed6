#pragma once

#include "runtime/tether/binding/Type.h"

#include <functional>
#include <list>

namespace Tether {

/// A node in a tree of bound classes, which LuaState::Install turns into nested tables. The tree is described
/// once and serves any number of states.
class Module {
public:
    /// A function `name(func[, self])` that makes a delegate of the given shape.
    struct DelegateConstructor {
        std::string name;
        std::string shape;
    };

    /// The root, which stands for the global table.
    Module() = default;

    /// The module at a dotted path below this one, made if need be. An empty path gives this one.
    Module& Nested(std::string_view path);

    /// Gives a type its name and its place. Throws StateError for a type that has them already.
    Type& Add(Type& type, std::string_view name, Type::Kind kind);

    void AddDelegateConstructor(std::string_view name, std::string_view shape);

    /// Moves the named classes to the front, in the order given.
    void Arrange(std::span<const std::string> names);

    /// Calls the visitor with each class in this module and below, in the order of their installation.
    void ForEachType(const std::function<void(const Type&)>& visit) const;

    const std::string& Name() const { return m_name; }
    const std::string& Path() const { return m_path; }
    const std::vector<const Type*>& Types() const { return m_types; }
    const std::vector<DelegateConstructor>& DelegateConstructors() const { return m_constructors; }
    const std::list<Module>& Children() const { return m_children; }

    /// The name with this module's path in front.
    std::string Qualified(std::string_view name) const;

private:
    std::string m_name;
    std::string m_path;
    std::vector<const Type*> m_types;
    std::vector<DelegateConstructor> m_constructors;
    std::list<Module> m_children;
};

} // namespace Tether
