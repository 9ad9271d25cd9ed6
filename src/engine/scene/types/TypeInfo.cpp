/*
 * Keeps the registry of described classes and answers lookups, reads and writes by name from it.
 * Register fills two maps that the Find functions read. Member lookups and the field functions
 * begin at one class's entry and climb through BaseInfo, which looks the base up afresh each time.
 * A base without an entry therefore ends the climb without an error.
 */
#include "engine/scene/types/TypeInfo.h"

#include "base/NeverDestroyed.h"
#include "base/text/Format.h"

#include <typeindex>
#include <unordered_map>

namespace Engine {
namespace {

struct Registry {
    std::unordered_map<std::type_index, TypeInfo> byType;
    // Points into byType, whose elements keep their addresses when the map grows. The keys are
    // views, so a registered name must outlive the registry.
    std::unordered_map<std::string_view, const TypeInfo*> byName;
};

template <class Member>
const Member* FindMember(const TypeInfo* type, std::vector<Member> TypeInfo::*list, std::string_view name) {
    // The class itself comes before its bases, so a member hides one of the same name further up.
    for (; type; type = type->BaseInfo()) {
        if (const auto found = std::ranges::find(type->*list, name, &Member::name);
            found != (type->*list).end())
            return &*found;
    }
    return nullptr;
}

} // namespace

Handle<Object> References::Resolve(const Value& reference, const Wanted&) {
    if (!reference.IsNull() && !reference.Unbox<Handle<Object>>())
        throw CastError(Format("object expected, got {0}", reference.KindName()));
    return Handle<Object>::From(reference);
}

void TypeInfo::Register(TypeInfo info) {
    Registry& registry = NeverDestroyed<Registry>();
    const TypeInfo& stored = registry.byType.emplace(info.type, std::move(info)).first->second;
    // Registering one class twice ends here as well: the first emplace then returns the old entry,
    // whose name is already taken.
    if (!registry.byName.emplace(stored.name, &stored).second)
        throw ArgumentError(Format("two classes are registered as {0}", stored.name));
}

const TypeInfo* TypeInfo::Find(std::string_view name) {
    const auto& byName = NeverDestroyed<Registry>().byName;
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

const TypeInfo* TypeInfo::Find(const std::type_info& type) {
    const auto& byType = NeverDestroyed<Registry>().byType;
    const auto found = byType.find(type);
    return found == byType.end() ? nullptr : &found->second;
}

const TypeInfo& TypeInfo::Of(const Object& object) {
    if (const TypeInfo* info = Find(typeid(object)))
        return *info;
    throw CastError(Format("the class {0} of {1} is not registered", typeid(object).name(), object.Name()));
}

bool TypeInfo::IsA(const std::type_info& other) const {
    // The direct base is compared by type alone, which works even when that base has no entry.
    return type == other || (base && *base == other) || (BaseInfo() && BaseInfo()->IsA(other));
}

std::unique_ptr<Component> TypeInfo::Create() const {
    if (!create)
        throw ArgumentError(Format("a {0} cannot be added to an object", name));
    return create();
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    return FindMember(this, &TypeInfo::fields, fieldName);
}

const MessageInfo* TypeInfo::FindMessage(std::string_view messageName) const {
    return FindMember(this, &TypeInfo::messages, messageName);
}

Value TypeInfo::GetFields(const void* instance) const {
    Value record = BaseInfo() ? BaseInfo()->GetFields(instance) : Value::Record();
    for (const FieldInfo& field : fields)
        record.Set(field.name, field.get(instance));
    return record;
}

void TypeInfo::SetField(void* instance, std::string_view fieldName, const Value& value,
                        References& references) const {
    try {
        const FieldInfo* field = FindField(fieldName);
        if (!field)
            throw FormatError("there is no such field");
        field->set(instance, value, references);
    } catch (const Error& error) {
        // Errors from the setter get the field's name in front too. A missing "speed" reads
        // "speed: there is no such field".
        throw FormatError(Format("{0}: {1}", fieldName, error.what()));
    }
}

void TypeInfo::CopyFields(const Object& from, Object& to, References& references) const {
    if (const TypeInfo* baseInfo = BaseInfo())
        baseInfo->CopyFields(from, to, references);
    // Each value passes through the field's setter, so that `references` can decide which object a
    // copied reference leads to.
    for (const FieldInfo& field : fields)
        field.set(&to, field.get(&from), references);
}

} // namespace Engine
