#include "engine/scene/types/Codec.h"

#include "base/text/Format.h"

#include <charconv>
#include <cmath>

namespace Engine {
namespace {

/// Elements from `least` on may be left out, and keep the values given here.
template <std::size_t Count>
std::array<float, Count> Numbers(const Value& value, std::size_t least = Count,
                                 std::array<float, Count> numbers = {}) {
    const Value::List& list = value.AsList();
    if (list.size() < least || list.size() > Count)
        throw FormatError(Format("{0} numbers expected, got {1}", Count, list.size()));
    std::ranges::transform(list, numbers.begin(), &Value::AsFloat);
    return numbers;
}

Color ParseColor(std::string_view text) {
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        throw FormatError(Format("\"{0}\" is not a colour", text));
    if (text.size() == 7)
        bits = bits << 8 | 255;
    return Color(bits >> 24, bits >> 16 & 255, bits >> 8 & 255, bits & 255) / 255;
}

void ReadPlain(const Value& value, bool& field) {
    field = value.AsBool();
}
void ReadPlain(const Value& value, float& field) {
    field = value.AsFloat();
}
void ReadPlain(const Value& value, double& field) {
    field = value.AsDouble();
}
void ReadPlain(const Value& value, std::string& field) {
    field = value.AsString();
}
void ReadPlain(const Value& value, Value& field) {
    field = value;
}
void ReadPlain(const Value& value, Vector2& field) {
    field = std::make_from_tuple<Vector2>(Numbers<2>(value));
}
void ReadPlain(const Value& value, Vector3& field) {
    field = std::make_from_tuple<Vector3>(Numbers<3>(value));
}
void ReadPlain(const Value& value, Vector4& field) {
    field = std::make_from_tuple<Vector4>(Numbers<4>(value));
}
void ReadPlain(const Value& value, Rect& field) {
    field = std::make_from_tuple<Rect>(Numbers<4>(value));
}
void ReadPlain(const Value& value, Matrix4x4& field) {
    field.values = Numbers<16>(value);
}

void ReadPlain(const Value& value, Quaternion& field) {
    field = value.AsList().size() == 3 ? Quaternion::Euler(Decode<Vector3>(value))
                                       : std::make_from_tuple<Quaternion>(Numbers<4>(value));
}

void ReadPlain(const Value& value, Color& field) {
    field = value.IsString() ? ParseColor(value.AsString())
                             : std::make_from_tuple<Color>(Numbers<4>(value, 3, {0, 0, 0, 1}));
}

void ReadPlain(const Value& value, Bounds& field) {
    const auto n = Numbers<6>(value);
    field = {{n[0], n[1], n[2]}, Vector3(n[3], n[4], n[5]) / 2};
}

CurveWrapMode ReadWrapMode(const Value& record, std::string_view name) {
    static constexpr EnumName kModes[] = {{"Default", CurveWrapMode::Default},
                                          {"Once", CurveWrapMode::Once},
                                          {"Loop", CurveWrapMode::Loop},
                                          {"PingPong", CurveWrapMode::PingPong},
                                          {"ClampForever", CurveWrapMode::ClampForever}};
    const Value* mode = record.Find(name);
    return mode ? static_cast<CurveWrapMode>(ReadEnum(*mode, kModes)) : CurveWrapMode::Default;
}

Keyframe ReadKey(const Value& value) {
    const auto n = Numbers<7>(value, 2, {0, 0, 0, 0, 1.0f / 3, 1.0f / 3, 0});
    if (n[6] < 0 || n[6] > 3 || n[6] != std::floor(n[6]))
        throw FormatError(Format("{0} is no weighted mode", n[6]));
    return {n[0], n[1], n[2], n[3], n[4], n[5], static_cast<WeightedMode>(n[6])};
}

void ReadPlain(const Value& value, Curve& field) {
    const Value& list = value.IsRecord() ? value.Member("keys") : value;
    std::vector<Keyframe> keys;
    for (const Value& key : list.AsList())
        keys.push_back(ReadKey(key));
    field = Curve(std::move(keys));
    if (value.IsRecord()) {
        field.preWrapMode = ReadWrapMode(value, "preWrapMode");
        field.postWrapMode = ReadWrapMode(value, "postWrapMode");
    }
}

Value WritePlain(const Value& field) {
    return field;
}
Value WritePlain(Vector2 v) {
    return Value::List{v.x, v.y};
}
Value WritePlain(Vector3 v) {
    return Value::List{v.x, v.y, v.z};
}
Value WritePlain(Vector4 v) {
    return Value::List{v.x, v.y, v.z, v.w};
}
Value WritePlain(Quaternion q) {
    return Value::List{q.x, q.y, q.z, q.w};
}
Value WritePlain(Color c) {
    return Value::List{c.r, c.g, c.b, c.a};
}
Value WritePlain(Rect r) {
    return Value::List{r.x, r.y, r.width, r.height};
}
Value WritePlain(const Matrix4x4& m) {
    return Value::List(m.values.begin(), m.values.end());
}

Value WritePlain(const Bounds& bounds) {
    const Vector3 size = bounds.Size();
    return Value::List{bounds.center.x, bounds.center.y, bounds.center.z, size.x, size.y, size.z};
}

Value WritePlain(const Curve& curve) {
    Value::List keys;
    for (const Keyframe& key : curve.Keys()) {
        Value::List numbers{key.time, key.value, key.inTangent, key.outTangent};
        if (key.weightedMode != WeightedMode::None || key.inWeight != Keyframe().inWeight ||
            key.outWeight != Keyframe().outWeight)
            numbers.insert(numbers.end(), {key.inWeight, key.outWeight, static_cast<int>(key.weightedMode)});
        keys.emplace_back(std::move(numbers));
    }
    if (curve.preWrapMode == CurveWrapMode::Default && curve.postWrapMode == CurveWrapMode::Default)
        return keys;
    return Value::Record{{"keys", std::move(keys)},
                         {"preWrapMode", static_cast<int>(curve.preWrapMode)},
                         {"postWrapMode", static_cast<int>(curve.postWrapMode)}};
}

} // namespace

// Each plain type's pair is specialised by name, which every compiler matches to its declaration.
#define PLAIN_CODEC(T)                                                                                       \
    template <>                                                                                              \
    Value Codec<T>::Write(const T& field) {                                                                  \
        return WritePlain(field);                                                                            \
    }                                                                                                        \
    template <>                                                                                              \
    void Codec<T>::Read(const Value& value, T& field, References&) {                                         \
        ReadPlain(value, field);                                                                             \
    }

PLAIN_CODEC(bool)
PLAIN_CODEC(float)
PLAIN_CODEC(double)
PLAIN_CODEC(std::string)
PLAIN_CODEC(Value)
PLAIN_CODEC(Vector2)
PLAIN_CODEC(Vector3)
PLAIN_CODEC(Vector4)
PLAIN_CODEC(Quaternion)
PLAIN_CODEC(Color)
PLAIN_CODEC(Rect)
PLAIN_CODEC(Bounds)
PLAIN_CODEC(Matrix4x4)
PLAIN_CODEC(Curve)

#undef PLAIN_CODEC

int ReadEnum(const Value& value, std::span<const EnumName> names) {
    for (const EnumName& entry : names) {
        if (value.IsString() ? entry.name == value.AsString() : entry.value == value.AsInt())
            return entry.value;
    }
    throw FormatError(Format("{0} is not one of the choices", value));
}

} // namespace Engine
