/*
 * Keeps the process-wide registry of types and answers lookups by type id, by name and by a live
 * engine object. Entries are made on first request, bound or not, and gain their traits and script
 * names later. They live in a deque that only grows at its end, so pointers and references to them
 * stay valid.
 */
#include "runtime/tether/binding/Type.h"

#include "base/NeverDestroyed.h"
#include "runtime/tether/stack/Objects.h"

#include <cxxabi.h>

#include <typeindex>

namespace Tether {
namespace {

struct Types {
    std::deque<Type> all;
    std::unordered_map<std::type_index, Type*> byId;
    std::unordered_map<const std::type_info*, const Type*> nearestBound;
};

std::string ReadableName(const std::type_info& id) {
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(id.name(), nullptr, nullptr, nullptr), std::free);
    // Falls back to the raw name when demangling fails.
    return name ? name.get() : id.name();
}

int Depth(const Type& type) {
    return type.base ? 1 + Depth(*type.base) : 0;
}

const Type& SearchNearestBound(Engine::Object& object) {
    // Type::Of may append an entry to the deque, so it has to run before the loop starts
    // iterating.
    if (const Type& exact = Type::Of(typeid(object)); exact.IsBound())
        return exact;
    const Type* nearest = &TypeOf<Engine::Object>();
    for (const Type& type : NeverDestroyed<Types>().all) {
        // The deepest bound class that the object belongs to wins; at equal depth, the later entry
        // does.
        if (type.IsBound() && type.traits.isEngineObject && type.traits.fromEngineObject(&object) &&
            Depth(type) >= Depth(*nearest))
            nearest = &type;
    }
    return *nearest;
}

} // namespace

Type& Type::Of(const Traits& traits) {
    Type& type = Of(*traits.id);
    // The entry may exist already with nothing but its id, so the traits are filled in on each
    // call.
    type.traits = traits;
    return type;
}

Type& Type::Of(const std::type_info& id) {
    Type*& type = NeverDestroyed<Types>().byId[id];
    if (!type) {
        type = &Anonymous();
        type->traits.id = &id;
        type->name = type->fullName = ReadableName(id);
    }
    return *type;
}

const Type* Type::Named(std::string_view name) {
    const Type* found = nullptr;
    for (const Type& type : NeverDestroyed<Types>().all) {
        // A full name beats a plain one wherever it stands: it replaces an earlier plain match,
        // and a later plain match cannot replace it.
        if (type.IsBound() && (type.fullName == name || (!found && type.name == name)))
            found = &type;
    }
    return found;
}

Type& Type::Anonymous() {
    auto& all = NeverDestroyed<Types>().all;
    all.emplace_back();
    all.back().index = all.size() - 1;
    return all.back();
}

const Type& Type::OfEngineObject(Engine::Object& object) {
    const Type*& nearest = NeverDestroyed<Types>().nearestBound[&typeid(object)];
    // The answer is kept per dynamic type, so a class bound afterwards does not change it.
    if (!nearest)
        nearest = &SearchNearestBound(object);
    return *nearest;
}

void* Type::Cast(void* object, const Type& wanted) const {
    if (this == &wanted)
        return object;
    for (const Ancestor& ancestor : ancestors) {
        // Each step converts the pointer to the ancestor's own, since a base may lie at another
        // address within the object. The search is depth first and gives nullptr when no path
        // leads to the wanted type.
        if (void* cast = ancestor.type->Cast(ancestor.cast(object), wanted))
            return cast;
    }
    return nullptr;
}

const Member* Type::Find(std::string_view memberName, Member::Role role) const {
    // The role must match too, as a getter and a setter can share a name.
    const auto found = std::ranges::find_if(
        members, [&](const Member& member) { return member.role == role && member.name == memberName; });
    return found == members.end() ? nullptr : &*found;
}

} // namespace Tether
