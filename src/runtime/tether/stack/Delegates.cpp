/*
 * Lets scripts hold, call, combine and compare delegates, and converts them to and from C++ ones.
 * A delegate is a chain of entries, each a script function with an optional self or a native
 * delegate with its operations, tagged by a shape that must match when chains meet. ReadEntries is
 * the common entry check and PushChain the common exit, and combining builds a new chain and
 * leaves the operands alone. Events record changes for a later assignment instead of calling
 * anything.
 */
#include "runtime/tether/stack/Delegates.h"

#include "runtime/tether/binding/Class.h"
#include "runtime/tether/modules/Modules.h"
#include "runtime/tether/stack/DelegateObject.h"
#include "runtime/tether/stack/Instance.h"

namespace Tether {
namespace {

const DelegateObject* DelegateAt(lua_State* L, int index) {
    const Instance* instance = Instance::At(L, index);
    return instance && instance->type == &TypeOf<DelegateObject>()
               ? static_cast<const DelegateObject*>(instance->object)
               : nullptr;
}

/// The entries of a function, or of a delegate object of the shape.
std::vector<DelegateEntry> ReadEntries(lua_State* L, int index, std::string_view shape) {
    if (lua_isfunction(L, index))
        return {{.script = {.function = LuaBaseRef(L, index)}}};
    const DelegateObject* object = DelegateAt(L, index);
    // Nil passes this test and gives no entries, so adding or removing nil changes nothing.
    if (!IsDelegate(L, index, shape))
        FailType(L, index, object ? "a delegate with other parameters" : "function");
    return object ? object->entries : std::vector<DelegateEntry>();
}

int PushChain(lua_State* L, DelegateObject chain) {
    // An empty chain becomes nil, so a script that removes the last handler sees no delegate at
    // all.
    if (chain.entries.empty())
        lua_pushnil(L);
    else
        Stack<DelegateObject>::Push(L, std::move(chain));
    return 1;
}

int Join(lua_State* L) {
    // Lua runs the metamethod when either operand has it, so a bare function may stand on the
    // left. The shape then comes from the right operand.
    DelegateObject chain{.shape = Stack<DelegateObject>::Read(L, DelegateAt(L, 1) ? 1 : 2).shape};
    for (const int operand : {1, 2})
        std::ranges::move(ReadEntries(L, operand, chain.shape), std::back_inserter(chain.entries));
    return PushChain(L, std::move(chain));
}

/// A bare function also removes an entry that was made of it and a table.
int Remove(lua_State* L) {
    DelegateObject chain = Stack<DelegateObject>::Read(L, 1);
    const bool anySelf = lua_isfunction(L, 2);
    for (const DelegateEntry& removed : ReadEntries(L, 2, chain.shape)) {
        // Each removed entry takes out at most the first match: {a, b, a} minus a leaves {b, a}.
        // An entry that is not found is ignored.
        const auto found = std::ranges::find_if(chain.entries, [&](const DelegateEntry& entry) {
            return anySelf ? entry.script.function == removed.script.function : entry == removed;
        });
        if (found != chain.entries.end())
            chain.entries.erase(found);
    }
    return PushChain(L, std::move(chain));
}

void CallScript(lua_State* L, const ScriptTarget& target, int top) {
    ReserveStack(L, top);
    target.function.Push(L);
    if (target.withSelf)
        target.self.Push(L);
    // Position 1 holds the delegate itself, so the arguments start at 2. They are copied because
    // the next entry needs them again.
    for (int index = 2; index <= top; ++index)
        lua_pushvalue(L, index);
    // The flag counts as one more argument: with top 4 and a self, 3 + 1 are passed.
    lua_call(L, top - 1 + target.withSelf, LUA_MULTRET);
}

/// Calls every entry; the results are the last one's.
int CallChain(lua_State* L) {
    const DelegateObject& chain = Stack<DelegateObject>::Read(L, 1);
    const int given = lua_gettop(L);
    // Pads missing arguments with nil up to the shape's length: a shape of three characters called
    // with one argument has given 2 and top 3. A shape ending in '*' keeps the count as given.
    const int top =
        chain.shape.ends_with('*') ? given : std::max(given, static_cast<int>(chain.shape.size()));
    for (const DelegateEntry& entry : chain.entries) {
        // Drops the previous entry's results and restores the padded arguments, so what lies above
        // top at the end comes from the last entry.
        lua_settop(L, top);
        if (entry.native.delegate)
            entry.native.operations->call(L, entry.native.delegate.get());
        else
            CallScript(L, entry.script, top);
    }
    return lua_gettop(L) - top;
}

template <EventObject::Op Op>
int ChangeEvent(lua_State* L) {
    EventObject event = Stack<EventObject>::Read(L, 1);
    // Called for its check alone: a handler of the wrong kind fails at the + or - and not later at
    // the assignment.
    ReadEntries(L, 2, event.shape);
    event.changes.push_back({Op, LuaBaseRef(L, 2)});
    Stack<EventObject>::Push(L, std::move(event));
    return 1;
}

} // namespace

bool NativeDelegate::operator==(const NativeDelegate& other) const {
    // Two empty delegates are equal; an empty one never equals a set one.
    if (!delegate || !other.delegate)
        return delegate == other.delegate;
    // The types must be compared first, since equal receives untyped pointers and relies on both
    // being of its own type.
    return *operations->type == *other.operations->type &&
           operations->equal(delegate.get(), other.delegate.get());
}

bool IsDelegate(lua_State* L, int index, std::string_view shape) {
    const DelegateObject* object = DelegateAt(L, index);
    // Nil fits any shape. A plain function does not count here; ReadEntries accepts it beforehand.
    return object ? object->shape == shape : IsNil(L, index);
}

DelegateEntry ReadDelegate(lua_State* L, int index, std::string_view shape, const std::type_info& type) {
    auto entries = ReadEntries(L, index, shape);
    if (entries.empty())
        return {};
    const NativeDelegate& native = entries.front().native;
    // A lone script entry, or a native one of exactly the wanted C++ type, is handed over
    // directly, so a delegate that came from C++ returns without a script wrapper.
    if (entries.size() == 1 && (!native.delegate || *native.operations->type == type))
        return std::move(entries.front());
    // Anything else is called through the script object, which checks each entry's arguments.
    return {.script = {.function = LuaBaseRef(L, index)}};
}

void PushDelegate(lua_State* L, std::string_view shape, const ScriptTarget& target) {
    target.function.Push(L);
    // When the reference no longer yields a function, the value just pushed stays as the result.
    // Either path leaves one value on the stack.
    if (!lua_isfunction(L, -1))
        return;
    lua_pop(L, 1);
    PushChain(L, {std::string(shape), {{.script = target}}});
}

void PushDelegate(lua_State* L, std::string_view shape, NativeDelegate native) {
    PushChain(L, {std::string(shape), {{.native = std::move(native)}}});
}

int ConstructDelegate(lua_State* L) {
    // Counts arguments instead of testing for nil, so an explicit nil as self is an error and not
    // the same as leaving it out.
    const bool withSelf = lua_gettop(L) > 1;
    if (!lua_isfunction(L, 1))
        FailType(L, 1, "function");
    if (withSelf && !lua_istable(L, 2))
        FailType(L, 2, "table");
    PushDelegate(L, ReadText(L, lua_upvalueindex(1)), ScriptTarget{{L, 1}, {L, 2}, withSelf});
    return 1;
}

// Equality compares entries in order, so a + b differs from b + a when a and b differ. An event's
// op shows its latest change alone.
void DescribeDelegateClasses(Module& module) {
    Class<DelegateObject>(module, "Delegate")
        .Raw("__call", CallChain)
        .Raw("__add", Join)
        .Raw("__sub", Remove)
        .Function("__eq", [](const DelegateObject& a, const DelegateObject& b) {
            return a.shape == b.shape && a.entries == b.entries;
        });

    Class<EventObject>(module, "EventObject")
        .Raw("__add", ChangeEvent<EventObject::Op::Add>)
        .Raw("__sub", ChangeEvent<EventObject::Op::Sub>)
        .Variable("op", [](const EventObject& event) {
            return event.changes.empty() ? EventObject::Op::None : event.changes.back().op;
        });
}

} // namespace Tether
