#pragma once

#include "base/TypeName.h"
#include "base/text/Format.h"
#include "game/core/log/CLogger.h"
#include "game/datapool/records/DataPoolVariableExtensions.h"
#include "game/datapool/records/IDataPoolDStruct.h"
#include "game/datapool/records/IDataPoolElement.h"
#include "game/datapool/records/RecordMembers.h"
#include "game/datapool/records/ValueText.h"

/// Reads typed values and whole records from data-pool variables. Main thread only.
namespace Game::CDataPoolHelper {

/// The member read as an enumeration, 0 when absent. Throws FormatError for an unknown name.
template <class T>
T GetAttributeEnum(const DataPoolVariable& variable, const std::string& name) {
    if constexpr (std::is_enum_v<T>) {
        return ValueText::ToEnum<T>(variable[name]->ToString());
    } else {
        CLogger::LogError(Format("{0} is not an enum type.", ShortTypeName(typeid(T))));
        return T{};
    }
}

/// The named member as a T. An absent one is zero, false, "" or black. Integers of every width come from the
/// member's 32 signed bits. Throws FormatError for a text that is not a T's.
template <class T>
T GetAttribute(const DataPoolVariable& variable, const std::string& name) {
    const auto member = variable[name];
    if constexpr (IntegerKind<T> || std::same_as<T, FInt>)
        return static_cast<T>(member->ToInterger());
    else if constexpr (NumberKind<T>)
        return member->ToFloat();
    else if constexpr (std::same_as<T, bool>)
        return ValueText::ToBool(member->ToString());
    else if constexpr (std::same_as<T, std::string>)
        return member->ToString();
    else if constexpr (std::same_as<T, CSColor>)
        return member->IsValid() ? CSColor::Parse(member->ToString()) : CSColor::black;
    else if constexpr (FixedPointKind<T>)
        return member->IsValid() ? Deserialized<T>(member->ToString()) : T::zero;
    else if constexpr (std::is_enum_v<T>)
        return GetAttributeEnum<T>(variable, name);
    CLogger::LogError("Unsupported type.");
    return T{};
}

inline constexpr auto GetAttributeByte = GetAttribute<std::uint8_t>;
inline constexpr auto GetAttributeI16 = GetAttribute<std::int16_t>;
inline constexpr auto GetAttributeU16 = GetAttribute<std::uint16_t>;
inline constexpr auto GetAttributeI32 = GetAttribute<std::int32_t>;
inline constexpr auto GetAttributeU32 = GetAttribute<std::uint32_t>;
inline constexpr auto GetAttributeI64 = GetAttribute<std::int64_t>;
inline constexpr auto GetAttributeU64 = GetAttribute<std::uint64_t>;
inline constexpr auto GetAttributeF32 = GetAttribute<float>;
inline constexpr auto GetAttributeF64 = GetAttribute<double>;
inline constexpr auto GetAttributeBool = GetAttribute<bool>;
inline constexpr auto GetAttributeStr = GetAttribute<std::string>;
inline constexpr auto GetAttributeFInt = GetAttribute<FInt>;
inline constexpr auto GetAttributeFInt2 = GetAttribute<FInt2>;
inline constexpr auto GetAttributeFInt3 = GetAttribute<FInt3>;
inline constexpr auto GetAttributeFFactor = GetAttribute<FFactor>;
inline constexpr auto GetAttributeCSColor = GetAttribute<CSColor>;

/// Sets each member that carries DataSerializeAttribute from the variable's member of the same name. One of
/// an unsupported kind is logged and left as it is.
template <class Record>
void DeserializeObjectFromDataPoolVariable(const DataPoolVariable& variable, Record& record) {
    RecordMembers::ForEachSerialized<Record>([&]<class Member>(const Member& member) {
        using Kind = typename Member::Kind;
        if constexpr (RecordMembers::kImplements<Kind, IDataPoolElement>)
            return;
        else if constexpr (PlainKind<Kind>)
            member.Set(record, GetAttribute<Kind>(variable, member.name));
        else if constexpr (ICustomSerializer<Kind>)
            RecordMembers::Deserialize(member, record, GetAttributeStr(variable, member.name));
        else
            CLogger::LogError("Unsupported type.");
    });
}

template <std::derived_from<IDataPoolElement> Element>
Element GetObjectFromDataPoolVarialble(const DataPoolVariable& variable) {
    Element element;
    element.LoadData(variable);
    return element;
}

// A nested structure is a variable with two arrays, "primitives" and "substructs". A record's marked fields
// take their elements by position.

template <class T>
constexpr bool IsDStructSupportedPrimitiveType() {
    return AttributeKind<T> && !std::same_as<T, double>;
}

/// Reads the variable's text. Floats are written in thousandths. An unsupported kind is logged and gives
/// nothing.
template <class T>
std::optional<T> ParseWithDataPoolPrimitive(const DataPoolVariable& variable) {
    using namespace DataPoolVariableExtensions;
    if constexpr (!IsDStructSupportedPrimitiveType<T>()) {
        CLogger::LogError("ParseWithDataPoolParam -> unsupport type : " + ShortTypeName(typeid(T)));
        return std::nullopt;
    } else if constexpr (std::same_as<T, std::string>) {
        return ToStringCheckEmpty(variable);
    } else if constexpr (std::same_as<T, bool>) {
        return ToBoolByString(variable);
    } else if constexpr (std::same_as<T, float>) {
        // In double precision, where 1500 comes out as 1.5 exactly.
        return static_cast<float>(ToIntByString(variable) * 0.001);
    } else if constexpr (OneOfKinds<T, std::uint32_t, std::int64_t, std::uint64_t>) {
        return ValueText::NumberOrZero<T>(variable.ToString());
    } else if constexpr (OneOfKinds<T, FInt2, FInt3, FFactor, CSColor>) {
        return T::Parse(ToStringCheckEmpty(variable));
    } else {
        return static_cast<T>(ToIntByString(variable));
    }
}

using DStructReader = std::shared_ptr<IDataPoolDStruct> (*)(const DataPoolVariable&);
void RegisterDStruct(std::string name, DStructReader reader);

/// A new, filled record of the type that the item's "type" member names. Throws RangeError for a name that is
/// not registered.
std::shared_ptr<IDataPoolDStruct> ReadNamedDStruct(const DataPoolVariable& item);

/// Replaces the list's contents. Throws CastError for an item whose type does not belong in the list.
template <class Element>
void ParseWithDataPoolDStructList(std::vector<Element>& list, const DataPoolVariable& variable) {
    constexpr bool isPrimitive = IsDStructSupportedPrimitiveType<Element>();
    const auto items = variable[isPrimitive ? "primitives" : "substructs"];
    list.clear();
    for (std::int32_t index = 0; index < items->GetLength(); ++index) {
        const auto item = items->IndexOf(index);
        if constexpr (isPrimitive) {
            list.push_back(*ParseWithDataPoolPrimitive<Element>(*item));
        } else {
            auto record = std::dynamic_pointer_cast<typename Element::element_type>(ReadNamedDStruct(*item));
            if (!record)
                throw CastError(
                    Format("a \"{0}\" does not belong in this list", GetAttributeStr(*item, "type")));
            list.push_back(std::move(record));
        }
    }
}

/// Fills the fields that carry DataPoolDStructAttribute. A field of another kind takes no position.
template <class Record>
void ParseWithDataPoolDStructs(Record& record, const DataPoolVariable& variable);

/// An empty pointer stays empty.
template <class Record>
void ParseWithDataPoolDStructs(std::shared_ptr<Record>& record, const DataPoolVariable& variable) {
    if (record)
        ParseWithDataPoolDStructs(*record, variable);
}

template <class Record>
void ParseWithDataPoolDStructs(Record& record, const DataPoolVariable& variable) {
    const auto primitives = variable["primitives"];
    const auto substructs = variable["substructs"];
    std::int32_t nextPrimitive = 0;
    std::int32_t nextSubstruct = 0;
    RecordMembers::ForEachOfGroup<Record, DataPoolDStructAttribute, false>(
        [&]<class Member>(const Member& member) {
            using Kind = typename Member::Kind;
            Kind& field = record.*member.field;
            if constexpr (IsDStructSupportedPrimitiveType<Kind>())
                field = *ParseWithDataPoolPrimitive<Kind>(*primitives->IndexOf(nextPrimitive++));
            else if constexpr (RecordMembers::kImplements<Kind, IDataPoolDStruct>)
                ParseWithDataPoolDStructs(field, *substructs->IndexOf(nextSubstruct++));
            else if constexpr (requires { ParseWithDataPoolDStructList(field, variable); })
                ParseWithDataPoolDStructList(field, *substructs->IndexOf(nextSubstruct++));
        });
}

/// Lets the items of a list name this record type.
template <std::derived_from<IDataPoolDStruct> Record>
void RegisterDStruct(std::string name) {
    RegisterDStruct(std::move(name), [](const DataPoolVariable& item) -> std::shared_ptr<IDataPoolDStruct> {
        const auto record = std::make_shared<Record>();
        ParseWithDataPoolDStructs(*record, item);
        return record;
    });
}

} // namespace Game::CDataPoolHelper
