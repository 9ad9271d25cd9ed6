#pragma once

#include "game/datapool/records/MemberAttributes.h"

#include <functional>
#include <tuple>

/// A record type lists its members once, for all readers and writers:
///
///     static auto Members() {
///         using namespace RecordMembers;
///         return std::tuple(Field("id", &Buoy::id, DataSerializeAttribute()),
///                           Property("depth", &Buoy::Depth, &Buoy::SetDepth, DataSerializeAttribute()));
///     }
///
/// A derived record puts its base's list after its own, with std::tuple_cat.
namespace Game::RecordMembers {

template <class... Attributes>
struct Descriptor {
    template <class Attribute>
    static constexpr bool kHas = (std::is_same_v<Attribute, Attributes> || ...);

    std::string name;
    std::tuple<Attributes...> attributes;
};

template <class Record, class T, class... Attributes>
struct Field : Descriptor<Attributes...> {
    using Kind = T;
    static constexpr bool kIsProperty = false;

    Field(std::string name, T Record::*field, Attributes... attributes)
        : Descriptor<Attributes...>{std::move(name), {std::move(attributes)...}}, field(field) {}

    const T& Get(const Record& record) const { return record.*field; }
    void Set(Record& record, T value) const { record.*field = std::move(value); }

    T Record::*field;
};

template <class Record, class Result, class Argument, class... Attributes>
struct Property : Descriptor<Attributes...> {
    using Kind = std::remove_cvref_t<Result>;
    static constexpr bool kIsProperty = true;

    Property(std::string name, Result (Record::*getter)() const, void (Record::*setter)(Argument),
             Attributes... attributes)
        : Descriptor<Attributes...>{std::move(name), {std::move(attributes)...}}, getter(getter),
          setter(setter) {}

    Result Get(const Record& record) const { return (record.*getter)(); }
    void Set(Record& record, Kind value) const { (record.*setter)(std::move(value)); }

    Result (Record::*getter)() const;
    void (Record::*setter)(Argument);
};

/// Visits the fields, or the properties, that carry the attribute, in the order of the list.
template <class Record, class Attribute, bool properties, class Visit>
void ForEachOfGroup(Visit visit) {
    const auto visitIfMarked = [&]<class Member>(const Member& member) {
        if constexpr (Member::template kHas<Attribute> && Member::kIsProperty == properties)
            visit(member);
    };
    std::apply([&](const auto&... members) { (visitIfMarked(members), ...); }, Record::Members());
}

/// Visits the members that carry DataSerializeAttribute: the fields, then the properties.
template <class Record, class Visit>
void ForEachSerialized(Visit visit) {
    ForEachOfGroup<Record, DataSerializeAttribute, false>(visit);
    ForEachOfGroup<Record, DataSerializeAttribute, true>(visit);
}

/// Has a member that is a custom-text value read a text, starting from what it holds.
template <class Member, class Record>
void Deserialize(const Member& member, Record& record, std::string_view text) {
    auto value = member.Get(record);
    value.Deserialize(text);
    member.Set(record, std::move(value));
}

template <class T, class Interface>
inline constexpr bool kImplements = std::is_base_of_v<Interface, T>;
/// A shared pointer counts as what it points to.
template <class T, class Interface>
inline constexpr bool kImplements<std::shared_ptr<T>, Interface> = kImplements<T, Interface>;

} // namespace Game::RecordMembers
