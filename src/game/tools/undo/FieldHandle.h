#pragma once

#include "engine/scene/types/RegisterType.h"
#include "game/tools/undo/UndoTarget.h"

namespace Game::Tools {

/// One field or property that a class declares in its Describe function, written through that declaration.
/// Two handles are equal when they designate the same member.
class FieldHandle {
public:
    /// Looks in the class and its bases. Throws ArgumentError when none declares the name.
    FieldHandle(const TypeInfo& type, std::string_view name);

    /// For a registered engine class, or a plain struct with a Describe function.
    template <class T>
    static FieldHandle Of(std::string_view name) {
        if constexpr (std::derived_from<T, Object>) {
            const TypeInfo* type = TypeInfo::Find(typeid(T));
            if (!type)
                throw ArgumentError("the class of the field " + std::string(name) + " is not registered");
            return FieldHandle(*type, name);
        } else {
            return FieldHandle(Codec<T>::Info(), name);
        }
    }

    std::string_view Name() const { return m_field->name; }
    Value Get(const UndoTarget& target) const { return m_field->get(target.Instance()); }
    /// Throws the member's error for a value that it cannot take.
    void Set(const UndoTarget& target, const Value& value) const;

    bool operator==(const FieldHandle& other) const { return m_field == other.m_field; }

private:
    const FieldInfo* m_field;
};

} // namespace Game::Tools
