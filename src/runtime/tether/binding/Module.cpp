/*
 * Describes the tree of names under which types are bound, without touching a Lua state. Nested
 * finds or creates the nodes, Add names a type and files it under one, and Arrange and ForEachType
 * settle and follow the order of the types.
 */
#include "runtime/tether/binding/Module.h"

namespace Tether {

Module& Module::Nested(std::string_view path) {
    if (path.empty())
        return *this;
    const std::size_t dot = path.find('.');
    const std::string_view name = path.substr(0, dot);
    auto child = std::ranges::find(m_children, name, &Module::m_name);
    if (child == m_children.end()) {
        // The children are in a list, so references returned earlier stay valid when a sibling is
        // added. For "A.B", this node makes "A", which then handles "B".
        child = m_children.emplace(m_children.end());
        child->m_name = name;
        child->m_path = Qualified(name);
    }
    return dot == std::string_view::npos ? *child : child->Nested(path.substr(dot + 1));
}

Type& Module::Add(Type& type, std::string_view name, Type::Kind kind) {
    if (type.IsBound())
        throw StateError(Qualified(name) + " is already bound as " + type.fullName);
    type.kind = kind;
    type.name = name;
    type.fullName = Qualified(name);
    // A record gets its names but is not listed, so it is neither installed nor visited.
    if (kind != Type::Kind::Record)
        m_types.push_back(&type);
    return type;
}

void Module::AddDelegateConstructor(std::string_view name, std::string_view shape) {
    m_constructors.push_back({std::string(name), std::string(shape)});
}

void Module::Arrange(std::span<const std::string> names) {
    // Unlisted types all project to the end iterator and keep their order: names C, A turn A, B,
    // C, D into C, A, B, D.
    std::ranges::stable_sort(m_types, {},
                             [&](const Type* type) { return std::ranges::find(names, type->name); });
}

void Module::ForEachType(const std::function<void(const Type&)>& visit) const {
    for (const Type* type : m_types)
        visit(*type);
    for (const Module& child : m_children)
        child.ForEachType(visit);
}

std::string Module::Qualified(std::string_view name) const {
    return m_path.empty() ? std::string(name) : m_path + "." + std::string(name);
}

} // namespace Tether
