/*
 * Looks the member up by name once, when the handle is made, and from then on reads and writes
 * through the declaration found.
 */
#include "game/tools/undo/FieldHandle.h"

namespace Game::Tools {

FieldHandle::FieldHandle(const TypeInfo& type, std::string_view name) : m_field(type.FindField(name)) {
    if (!m_field)
        throw ArgumentError("there is no field " + std::string(name));
}

void FieldHandle::Set(const UndoTarget& target, const Value& value) const {
    References references;
    m_field->set(target.Instance(), value, references);
}

} // namespace Game::Tools
