#pragma once

#include "base/TypeName.h"
#include "base/text/Format.h"
#include "game/core/log/CLogger.h"
#include "game/datapool/records/IXmlElement.h"
#include "game/datapool/records/RecordMembers.h"
#include "game/datapool/records/ValueKinds.h"
#include "game/datapool/records/ValueText.h"

/// Keeps records as XML elements, one attribute to a member. Main thread only.
namespace Game::CXmlHelper {

/// The value as it stands; nothing when the element has no such attribute.
std::optional<std::string> FindAttribute(const pugi::xml_node& element, const std::string& name);
/// An attribute that is already there keeps its place.
void SetAttribute(pugi::xml_node& element, const std::string& name, const std::string& value);

/// The attribute read as an enumeration, 0 when absent. Throws FormatError for an unknown name.
template <class T>
T GetAttributeEnum(const pugi::xml_node& element, const std::string& name) {
    if constexpr (std::is_enum_v<T>) {
        return ValueText::ToEnum<T>(FindAttribute(element, name).value_or(""));
    } else {
        CLogger::LogError(Format("{0} is not an enum type.", ShortTypeName(typeid(T))));
        return T{};
    }
}

/// The attribute as a T. An absent one is zero, false, "" or black. Throws FormatError for a text that is not
/// a T's, and RangeError for an integer that does not fit.
template <class T>
T GetAttribute(const pugi::xml_node& element, const std::string& name) {
    const auto text = FindAttribute(element, name);
    if constexpr (NumberKind<T>)
        return ValueText::ToNumber<T>(text.value_or(""));
    else if constexpr (std::same_as<T, bool>)
        return ValueText::ToBool(text.value_or(""));
    else if constexpr (std::same_as<T, std::string>)
        return text.value_or("");
    else if constexpr (std::same_as<T, CSColor>)
        return text ? CSColor::Parse(*text) : CSColor::black;
    else if constexpr (FixedPointKind<T>)
        return text ? Deserialized<T>(*text) : T::zero;
    else if constexpr (std::is_enum_v<T>)
        return GetAttributeEnum<T>(element, name);
    CLogger::LogError("Unsupported type : " + ShortTypeName(typeid(T)));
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
FFloat GetAttributeFFloat(const pugi::xml_node& element, const std::string& name);

/// A value's attribute text. Empty for an empty text, a fixed-point zero, and a kind that has no text.
template <class T>
std::string ToAttributeText(const T& value) {
    if constexpr (ICustomSerializer<T>)
        return value.Serialize("");
    else if constexpr (std::is_enum_v<T>)
        return ValueText::FromEnum(value);
    else if constexpr (OneOfKinds<T, bool, float, double, std::string>)
        return Value(value).ToString();
    else if constexpr (std::integral<T>)
        return std::to_string(value);
    else if constexpr (requires { value.ToString(); })
        return value.ToString();
    else
        return {};
}

/// Writes each member that carries DataSerializeAttribute and has a text. No attribute is ever removed.
template <class Record>
void SerializeObjectDataToXml(pugi::xml_node& element, const Record& record) {
    RecordMembers::ForEachSerialized<Record>([&]<class Member>(const Member& member) {
        if constexpr (!RecordMembers::kImplements<typename Member::Kind, IXmlElement>) {
            if (const std::string text = ToAttributeText(member.Get(record)); !text.empty())
                SetAttribute(element, member.name, text);
        }
    });
}

/// Sets each member that carries DataSerializeAttribute from the attribute of its name. One of an unsupported
/// kind is logged and left as it is.
template <class Record>
void DeserializeObjectFromXml(const pugi::xml_node& element, Record& record) {
    RecordMembers::ForEachSerialized<Record>([&]<class Member>(const Member& member) {
        using Kind = typename Member::Kind;
        if constexpr (RecordMembers::kImplements<Kind, IXmlElement>)
            return;
        else if constexpr (AttributeKind<Kind>)
            member.Set(record, GetAttribute<Kind>(element, member.name));
        else if constexpr (ICustomSerializer<Kind>)
            RecordMembers::Deserialize(member, record, GetAttributeStr(element, member.name));
        else if constexpr (Member::kIsProperty)
            CLogger::LogError("Unsupported type.");
        else
            CLogger::LogError("Unsupported type: " + ShortTypeName(typeid(Kind)));
    });
}

} // namespace Game::CXmlHelper
