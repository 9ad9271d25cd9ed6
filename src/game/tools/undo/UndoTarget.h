#pragma once

#include "engine/scene/Handle.h"
#include "game/core/Prelude.h"

namespace Game::Tools {

/// What a member action writes into: an engine object, or a plain record that the action keeps alive. Two
/// targets are equal when they are the very same object.
class UndoTarget {
public:
    UndoTarget(Handle<Object> object) : m_object(std::move(object)) {}
    template <class Record>
    requires(!std::derived_from<Record, Object>) UndoTarget(std::shared_ptr<Record> record)
        : m_record(std::move(record)) {}

    /// What a FieldInfo takes: the Object part of an engine object, or the record. Throws NullError for a
    /// destroyed object or an empty record.
    void* Instance() const {
        if (m_record)
            return m_record.get();
        return static_cast<Object*>(&*m_object);
    }

    bool operator==(const UndoTarget& other) const {
        return m_record ? m_record == other.m_record : !other.m_record && m_object == other.m_object;
    }

private:
    Handle<Object> m_object;
    std::shared_ptr<void> m_record;
};

} // namespace Game::Tools
