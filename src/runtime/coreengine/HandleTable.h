#pragma once

#include "runtime/coreengine/CoreEngine.h"
#include "runtime/coreengine/KeyIndex.h"
#include "runtime/coreengine/PoolFile.h"

#include <map>
#include <memory>
#include <variant>

namespace CoreEngine {

using OpenPool = std::shared_ptr<const PoolFile>;

/// Key indexes by the name of their space.
using Dictionary = std::map<std::string, KeyIndex, std::less<>>;

/// A place among the children of a record or an array.
struct Iterator {
    Variable parent;
    std::int32_t position = 0;

    Variable Current() const { return parent.Child(position); }
    bool operator==(const Iterator&) const = default;
};

/// Text of 8-bit or 16-bit units. It lies on the heap, so it stays in place when the table grows.
using NativeString = std::vector<char>;

/// Everything that a handle can name, and the text that callers have been pointed to.
///
/// A handle is a slot and that slot's generation. No value is given out twice, so a stale one stays stale.
class HandleTable {
public:
    using Object = std::variant<std::monostate, Variable, Iterator, NativeString, Dictionary, OpenPool>;

    static HandleTable& Instance();

    /// The object lasts until its handle or the owning pool is released. Gives 0 when the table is full.
    NativeHandle Add(const PoolFile* owner, Object object);

    /// Null unless the handle is live and of this kind. Good until the next Add.
    template <class Kind>
    Kind* Find(NativeHandle handle) {
        Slot* const slot = SlotOf(handle);
        return slot ? std::get_if<Kind>(&slot->object) : nullptr;
    }

    /// Does nothing unless the handle is live and of this kind.
    template <class Kind>
    void Release(NativeHandle handle) {
        if (Find<Kind>(handle))
            Release(*SlotOf(handle));
    }

    /// The pool that a live handle came from.
    const PoolFile* OwnerOf(NativeHandle handle);

    bool IsInsideText(const void* pointer, std::size_t size) const;
    std::size_t LiveCount() const { return m_liveCount; }

private:
    struct Slot {
        std::uint32_t generation = 1;
        const PoolFile* owner = nullptr;
        Object object;
    };

    Slot* SlotOf(NativeHandle handle);
    void Release(Slot& slot);
    void Vacate(Slot& slot);

    std::vector<Slot> m_slots;
    std::vector<std::uint32_t> m_vacant;
    std::size_t m_liveCount = 0;
    /// Sizes by address.
    std::map<std::uintptr_t, std::size_t> m_texts;
};

} // namespace CoreEngine
