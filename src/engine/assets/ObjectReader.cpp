/*
 * Turns the records of a scene or template into objects in two passes. Build creates an object,
 * its components and its descendants, noting each built object by name and each component with its
 * record. SetFields then fills in the components, and by that time a "#" reference can reach an
 * object that stands later in the file. Both passes hand this reader to SetField as the resolver,
 * and it sends references without a "#" on to the file.
 */
#include "engine/assets/ObjectReader.h"

#include "base/text/Format.h"
#include "engine/assets/Template.h"
#include "engine/scene/Layers.h"

namespace Engine {
namespace {

// A number is taken as the layer itself; a string is looked up by name, where a negative result
// means that no layer has it.
int ReadLayer(const Value& value) {
    if (!value.IsString())
        return value.AsInt();
    if (const int layer = Layers::Find(value.AsString()); layer >= 0)
        return layer;
    throw FormatError(Format("there is no layer {0}", value));
}

} // namespace

void ObjectReader::Build(const Value& record, SceneObject& object) {
    try {
        m_byName.emplace(object.Name(), &object);
        // The template is copied in before the record's own members are read, so that those are
        // applied on top of the copy.
        if (const Value* path = record.Find("template")) {
            const Handle<Template> original = m_file.Load<Template>(path->AsString());
            if (!original)
                throw FormatError(Format("{0} is no template", *path));
            CopyTree(original->Root(), object);
        }
        for (const auto& [name, value] : record.AsRecord())
            ReadMember(name, value, object);
    } catch (const Error& error) {
        // Each level of nesting puts its name in front, so a fault in a child reads "Car: Wheel:
        // reason".
        throw FormatError(Format("{0}: {1}", object.Name(), error.what()));
    }
}

void ObjectReader::ReadMember(std::string_view name, const Value& value, SceneObject& object) {
    if (name == "tag") {
        object.SetTag(value.AsString());
    } else if (name == "layer") {
        object.SetLayer(ReadLayer(value));
    } else if (name == "active") {
        object.SetActive(value.AsBool());
    } else if (name == "components") {
        for (const Value& component : value.AsList())
            AddComponent(component, object);
    } else if (name == "children") {
        for (const Value& child : value.AsList())
            Build(child, *SceneObject::Create(child.Member("name").AsString(), object.GetTransform()));
    } else if (name != "name" && name != "template") {
        // Whatever is left is a field of the transform. It is set at once, not in SetFields, so a
        // "#" reference here finds only what has been built so far.
        Object& transform = object.GetTransform();
        TypeInfo::Of(transform).SetField(&transform, name, value, *this);
    }
}

void ObjectReader::AddComponent(const Value& record, SceneObject& object) {
    const TypeInfo* type = TypeInfo::Find(record.Member("type").AsString());
    if (!type || type->type == typeid(Transform))
        throw FormatError(Format("there is no component {0} to add", record.Member("type")));
    // Only a reference to the record is kept, which is why the parsed document must stay alive and
    // unmoved until SetFields is done.
    m_pending.push_back({object.AddComponent(type->Create()), record});
}

void ObjectReader::SetFields() {
    for (const auto& [component, record] : m_pending) {
        const TypeInfo& type = TypeInfo::Of(component);
        try {
            for (const auto& [name, value] : record.AsRecord()) {
                // The "type" member chose the component in AddComponent and is no field of it.
                if (name != "type")
                    type.SetField(static_cast<Object*>(&component), name, value, *this);
            }
        } catch (const Error& error) {
            throw FormatError(Format("{0}: {1}: {2}", component.Name(), type.name, error.what()));
        }
    }
}

Handle<Object> ObjectReader::Resolve(const Value& reference, const Wanted& wanted) {
    if (!reference.IsString() || !reference.AsString().starts_with('#'))
        return m_file.Resolve(reference, wanted);
    SceneObject& object = FindObject(std::string_view(reference.AsString()).substr(1));
    // The object itself is preferred; otherwise its first component that the field accepts is
    // taken, in the order of Components.
    if (wanted.accepts(object))
        return object;
    for (const auto& component : object.Components()) {
        if (wanted.accepts(*component))
            return *component;
    }
    throw FormatError(Format("{0} has no component of the field's type", reference));
}

// Splits "Car/Wheel/Hub" into the name "Car", looked up among the built objects, and "Wheel/Hub",
// followed down from each of them. Objects copied from a template are not in m_byName, so they are
// reached through the object that received the copy.
SceneObject& ObjectReader::FindObject(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view rest = slash == path.npos ? "" : path.substr(slash + 1);
    std::vector<Handle<Transform>> found;
    for (auto [entry, end] = m_byName.equal_range(path.substr(0, slash)); entry != end; ++entry) {
        if (const Handle<Transform> target = entry->second->GetTransform().Find(rest))
            found.push_back(target);
    }
    // Names may repeat as long as the whole path fits one object: with two objects named Car,
    // "Car/Wheel" resolves if just one of them has a Wheel. No match and several matches are both
    // errors.
    if (found.size() != 1)
        throw FormatError(Format("#{0} names {1} objects", path, found.size()));
    return found.front()->Owner();
}

} // namespace Engine
