#pragma once

#include "base/OrderedMap.h"
#include "base/text/Json.h"
#include "game/core/Prelude.h"
#include "game/platform/records/JsonField.h"

namespace Game {

/// Writes the platform SDK's records as compact JSON, and reads them back.
///
/// Lists and maps are encoded twice, as the SDK expects: each element is a JSON string that holds its own
/// JSON. Reading ignores unknown keys and nulls, and takes a number for a text and a text of digits for a
/// number. Whatever else does not fit throws FormatError, which never quotes the text.
class JsonTool {
public:
    template <JsonRecord T>
    static std::string Object2Json(const T& record) {
        return ToJson(Write(record));
    }
    static std::string Object2Json(const Value& value);

    template <class T>
    static std::string List2Json(const std::vector<T>& datas) {
        Value::List texts;
        for (const T& element : datas)
            texts.emplace_back(Object2Json(element));
        return ToJson(texts);
    }

    /// Takes any sequence of key-and-value pairs.
    template <class Map>
    static std::string Dictionary2Json(const Map& datas) {
        Value::Record texts;
        for (const auto& [key, element] : datas)
            texts.emplace_back(key, Object2Json(element));
        return ToJson(texts);
    }

    template <JsonRecord T>
    static T Json2Object(std::string_view json) {
        return ReadRecord<T>(Parse(json));
    }

    /// These two give nothing for an empty text, or JSON of another kind. An element may also be a plain
    /// object.
    template <JsonRecord T>
    static std::vector<T> Json2List(std::string_view jsonData) {
        std::vector<T> records;
        if (const Value list = ParseOrNull(jsonData); list.IsList()) {
            for (const Value& element : list.AsList())
                records.push_back(ReadElement<T>(element));
        }
        return records;
    }

    template <JsonRecord T>
    static OrderedMap<std::string, T> Json2Dictionary(std::string_view jsonData) {
        OrderedMap<std::string, T> records;
        if (const Value map = ParseOrNull(jsonData); map.IsRecord()) {
            for (const auto& [key, element] : map.AsRecord())
                records[key] = ReadElement<T>(element);
        }
        return records;
    }

private:
    template <class T>
    static Value Write(const T& held) {
        if constexpr (JsonRecord<T>) {
            return std::apply(
                [&](auto... field) {
                    return Value::Record{{field.key, Write(held.*field.member)}...};
                },
                T::kFields);
        } else {
            return held;
        }
    }

    template <JsonRecord T>
    static T ReadElement(const Value& element) {
        return element.IsString() ? Json2Object<T>(element.AsString()) : ReadRecord<T>(element);
    }

    template <JsonRecord T>
    static T ReadRecord(const Value& object) {
        if (!object.IsRecord())
            throw FormatError("a JSON object was expected");
        T record;
        std::apply([&](auto... field) { (ReadMember(object, field.key, record.*field.member), ...); },
                   T::kFields);
        return record;
    }

    template <class T>
    static void ReadMember(const Value& object, const char* key, T& held) {
        const Value* value = object.Find(key);
        if (!value || value->IsNull())
            return;
        if constexpr (JsonRecord<T>)
            held = ReadRecord<T>(*value);
        else if (!Read(*value, held))
            throw FormatError(std::string("the JSON member \"") + key + "\" is of the wrong kind");
    }

    static bool Read(const Value& value, std::string& text);
    static bool Read(const Value& value, std::int32_t& number);
    static bool Read(const Value& value, std::int64_t& number);
    static bool Read(const Value& value, bool& flag);

    static Value Parse(std::string_view json);
    static Value ParseOrNull(std::string_view json) { return json.empty() ? Value() : Parse(json); }
};

} // namespace Game
