/*
 * Turns a Member into a Lua closure and runs it when a script calls it. PushMember picks the
 * runner once, from the member's role and forms, so that simple members skip the work of choosing
 * an overload. A runner finds its Member through the closure's first upvalue, brings the stack to
 * what the form expects and hands over to Invoke, which calls the signature's code. RunAccessor
 * builds its own error text, while the other runners here are wrapped in Native. The closures hold
 * bare pointers, so a Member must stay at its address for as long as a script can call it.
 */
#include "runtime/tether/binding/Dispatch.h"

#include "base/text/Format.h"
#include "runtime/tether/stack/DelegateObject.h"
#include "runtime/tether/stack/Instance.h"
#include "runtime/tether/vm/Vm.h"

namespace Tether {
namespace {

using Role = Member::Role;
using Overload = Member::Overload;

/// How messages name the operators.
constexpr std::pair<std::string_view, std::string_view> kOperatorNames[] = {
    {"__add", "op_Addition"}, {"__sub", "op_Subtraction"}, {"__mul", "op_Multiply"},
    {"__div", "op_Division"}, {"__eq", "op_Equality"},     {"__unm", "op_UnaryNegation"},
};

const Member& RunningMember(lua_State* L) {
    return *static_cast<const Member*>(lua_touserdata(L, lua_upvalueindex(1)));
}

[[noreturn, gnu::cold]] void FailNoForm(const Member& member) {
    const auto* op =
        std::ranges::find(kOperatorNames, member.name, [](const auto& row) { return row.first; });
    const char* kind = member.role == Role::Constructor ? "ctor "
                       : member.role == Role::Function  ? ""
                                                        : "operator ";
    // An operator is shown by its second name in the table, so "__add" becomes "op_Addition"; a
    // name without a row is shown as it is.
    throw LuaException(Format("invalid arguments to {0}method: {1}.{2}", kind, member.owner->ShownName(),
                              op == std::end(kOperatorNames) ? member.name : op->second));
}

bool ChangesValue(const Form& form) {
    return form.mayChangeReceiver && form.receiver->kind == Type::Kind::Value;
}

/// A value that the member fails on halfway keeps what it was.
[[gnu::noinline]] int InvokeOnCopy(lua_State* L, const Form& form) {
    const Type& type = *form.receiver;
    const std::size_t size = type.traits.plainSize;
    std::array<std::byte, 128> before;
    // Only a value whose plain size is 1 to 128 bytes is saved; for other sizes the call runs
    // without a snapshot.
    if (size == 0 || size > before.size())
        return form.signature->invoke(L, form);
    // The call works on the script's own value and the copy is only kept aside, so success needs
    // no copying back.
    void* value = ReadObject(L, 1, type);
    std::memcpy(before.data(), value, size);
    try {
        return form.signature->invoke(L, form);
    } catch (const std::exception&) {
        std::memcpy(value, before.data(), size);
        throw;
    }
}

int Invoke(lua_State* L, const Form& form) {
    return ChangesValue(form) ? InvokeOnCopy(L, form) : form.signature->invoke(L, form);
}

// Defaults lower the least count: arity 3 with 2 defaults takes 1 to 3 arguments, and a variadic
// form has no upper limit.
bool TakesCount(const Overload& form, int count) {
    const Signature& signature = *form.signature;
    return count >= signature.arity - std::ssize(form.defaults) &&
           (signature.variadic || count <= signature.arity);
}

bool TakesTypes(lua_State* L, const Overload& form, int count) {
    // Only arguments that were given and have a parameter of their own are tested, so omitted
    // defaults and variadic extras are passed over. A null test marks the receiver, which is
    // checked against the form's class instead.
    for (int index = 1; index <= std::min(count, form.signature->arity); ++index) {
        const Signature::Test test = form.signature->tests[index - 1];
        if (!(test ? test(L, index) : IsObject(L, index, *form.receiver)))
            return false;
    }
    return true;
}

/// Types are tested only where the count leaves a choice.
const Overload& ChooseForm(lua_State* L, const Member& member, int count) {
    const auto takesCount = [count](const Overload& form) { return TakesCount(form, count); };
    // A lone candidate by count is taken untested, which leaves its types to the reading of the
    // arguments. Among several, the first whose tests pass wins, so the order of the forms
    // matters.
    const bool contested = std::ranges::count_if(member.forms, takesCount) > 1;
    for (const Overload& form : member.forms) {
        if (takesCount(form) && (!contested || TakesTypes(L, form, count)))
            return form;
    }
    FailNoForm(member);
}

int RunSingleForm(lua_State* L) {
    const Form& form = RunningMember(L).forms.front();
    // The stack height includes the receiver, as arity does, and must match exactly because this
    // form has no defaults to fill a gap.
    if (const int count = lua_gettop(L); count != form.signature->arity)
        FailCount(count);
    return Invoke(L, form);
}

int RunAnyForm(lua_State* L) {
    const int count = lua_gettop(L);
    const Overload& form = ChooseForm(L, RunningMember(L), count);
    // Defaults belong to the last parameters, so they are counted from the end. With arity 3, two
    // defaults and 1 argument, missing runs 2, 1 and pushes defaults[0], then defaults[1]; with 2
    // arguments only defaults[1] is pushed. Extra variadic arguments make missing negative and the
    // loop is skipped.
    for (int missing = form.signature->arity - count; missing > 0; --missing)
        Stack<Value>::Push(L, form.defaults[form.defaults.size() - missing]);
    return Invoke(L, form);
}

int RunVariadic(lua_State* L) {
    const Form& form = RunningMember(L).forms.front();
    // Pads missing fixed parameters with nil but drops nothing: with arity 2, one argument becomes
    // two, while five stay five.
    lua_settop(L, std::max(lua_gettop(L), form.signature->arity));
    return Invoke(L, form);
}

/// For members that ignore what else they are given, as unary minus must its second operand.
int RunTrimmed(lua_State* L) {
    const Form& form = RunningMember(L).forms.front();
    lua_settop(L, form.signature->arity);
    return Invoke(L, form);
}

int RunEventReader(lua_State* L) {
    Stack<EventObject>::Push(L, {.shape = std::string(RunningMember(L).shape)});
    return 1;
}

int RunEventWriter(lua_State* L) {
    const Member& event = RunningMember(L);
    // Called only for its check that slot 1 holds an object of the owner, so that a bad receiver
    // fails even when there are no changes to apply.
    if (!event.IsStatic())
        ReadObject(L, 1, *event.owner);
    if (lua_type(L, 2) != LUA_TUSERDATA) {
        throw LuaException(
            Format("The event '{0}.{1}' can only appear on the left hand side of += or -= when "
                   "used outside of the type '{0}'",
                   event.owner->ShownName(), event.name));
    }
    // The changes are held in a local because the loop's first lua_settop takes the event object
    // off the stack.
    const auto changes = Stack<EventObject>::Read(L, 2).changes;
    for (const EventObject::Change& change : changes) {
        // Each pass starts again from slot 1 alone, so the handler lands in slot 2, where the
        // assigned value was. Form 0 adds and form 1 removes.
        lua_settop(L, 1);
        change.handler.Push(L);
        Invoke(L, event.forms[change.op == EventObject::Op::Add ? 0 : 1]);
    }
    return 0;
}

bool LacksReceiver(lua_State* L) {
    const Instance* instance = Instance::At(L, 1);
    return instance ? !instance->IsAlive() : IsNil(L, 1);
}

int RunAccessor(lua_State* L) {
    try {
        return Invoke(L, RunningMember(L).forms.front());
    } catch (const std::exception& error) {
        PushAccessError(L, error);
    }
    // Raised after the catch block has ended, because lua_error does not return and a jump out of
    // the handler could leave the caught exception unreleased.
    return lua_error(L);
}

bool IsTrimmed(const Member& member) {
    return member.name == "__unm" || member.name == "__len";
}

/// An entry of the member's own, when it has one, serves a call of the only form as RunSingleForm would.
bool RunsByEntry(const Member& member) {
    // Members that change a value need the snapshot made in Invoke, and trimmed ones need the
    // stack cut first, so neither may use the direct entry.
    const Overload& only = member.forms.front();
    return member.forms.size() == 1 && only.defaults.empty() && only.direct && !only.signature->variadic &&
           !ChangesValue(only) && !IsTrimmed(member);
}

/// A member of one form that needs none of the shared dispatch runs by its signature's own entry.
bool RunsBySignature(const Member& member) {
    const Overload& only = member.forms.front();
    return member.role == Role::Function && member.forms.size() == 1 && only.defaults.empty() &&
           !only.direct && only.signature->runOnly && !ChangesValue(only) && !IsTrimmed(member);
}

lua_CFunction RunnerOf(const Member& member) {
    const Overload& first = member.forms.front();
    // The checks for functions go from the most special to the most general: own entry, variadic,
    // trimmed, exact count. Whatever has several forms or defaults ends at RunAnyForm, as do both
    // index roles.
    const bool single = member.forms.size() == 1 && first.defaults.empty();
    switch (member.role) {
    case Role::Getter:
        return RunsByEntry(member) ? first.direct : RunAccessor;
    case Role::Setter:
        return RunAccessor;
    case Role::Event:
        return Native<RunEventWriter>;
    case Role::Constructor:
        return single && member.owner->kind == Type::Kind::Value ? Native<RunTrimmed> : Native<RunAnyForm>;
    case Role::Function:
        if (RunsByEntry(member))
            return first.direct;
        if (single && first.signature->variadic)
            return Native<RunVariadic>;
        if (single)
            return IsTrimmed(member) ? Native<RunTrimmed> : Native<RunSingleForm>;
        break;
    case Role::IndexRead:
    case Role::IndexWrite:
        break;
    }
    return Native<RunAnyForm>;
}

void PushRunner(lua_State* L, const Member& member, lua_CFunction runner) {
    lua_pushlightuserdata(L, const_cast<Member*>(&member));
    lua_pushcclosure(L, runner, 1);
}

} // namespace

void FailCount(int count) {
    throw LuaException(Format("no overload for method takes '{0}' arguments", count));
}

// Must run inside a closure made by PushRunner, with the first argument still in slot 1, since it
// reads both the upvalue and that slot.
void PushAccessError(lua_State* L, const std::exception& error) {
    const Member& member = RunningMember(L);
    PushErrorText(L, !member.IsStatic() && LacksReceiver(L)
                         ? "attempt to index " + member.name + " on a nil value"
                         : error.what());
}

void PushMember(lua_State* L, const Member& member) {
    // The two paths store different upvalues: runOnly expects a Form, the runners a Member. An
    // entry paired with the wrong one would read the pointer as the wrong type.
    if (!RunsBySignature(member))
        return PushRunner(L, member, RunnerOf(member));
    const Form& only = member.forms.front();
    lua_pushlightuserdata(L, const_cast<Form*>(&only));
    lua_pushcclosure(L, only.signature->runOnly, 1);
}

void PushEventReader(lua_State* L, const Member& event) {
    PushRunner(L, event, Native<RunEventReader>);
}

} // namespace Tether
