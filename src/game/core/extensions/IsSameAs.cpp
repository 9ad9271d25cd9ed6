#include "game/core/extensions/IsSameAs.h"

#include "engine/scene/types/Codec.h"

#include <algorithm>
#include <set>

namespace Game {
namespace {

template <class T>
bool HoldSame(const Value& one, const Value& another) {
    const auto a = one.Unbox<T>();
    const auto b = another.Unbox<T>();
    return a && b && Codec<T>::Write(*a) == Codec<T>::Write(*b);
}

template <class... Types>
bool HoldSameOfAny(const Value& one, const Value& another) {
    return (HoldSame<Types>(one, another) || ...);
}

bool IsEmpty(const Value& value) {
    return value.IsNull() || value == Value("") || value == Value(Value::List());
}

class Comparison {
public:
    bool Values(const Value& one, const Value& another) {
        if (another.IsNull())
            return IsEmpty(one);
        if (one.GetKind() != another.GetKind())
            return false;
        if (one.IsList()) {
            return std::ranges::equal(one.AsList(), another.AsList(),
                                      [&](const Value& a, const Value& b) { return Values(a, b); });
        }
        if (one.IsRecord()) {
            return std::ranges::equal(one.AsRecord(), another.AsRecord(), [&](const auto& a, const auto& b) {
                return a.first == b.first && Values(a.second, b.second);
            });
        }
        return one == another || (one.IsBox() && Boxes(one, another));
    }

private:
    bool Boxes(const Value& one, const Value& another) {
        const auto a = Handle<Object>::From(one);
        const auto b = Handle<Object>::From(another);
        if (a && b)
            return Objects(*a, *b);
        return HoldSameOfAny<Vector2, Vector3, Vector4, Quaternion, Color, Rect, Bounds, Matrix4x4, Curve>(
            one, another);
    }

    bool Objects(const Object& a, const Object& b) {
        // A pair that is met again counts as the same: any difference shows where it was first met.
        if (&a == &b || !m_met.emplace(&a, &b).second)
            return true;
        const TypeInfo* type = TypeInfo::Find(typeid(a));
        if (!type || typeid(a) != typeid(b))
            return false;
        const auto fields = FindInspectorFields(*type);
        return !fields.empty() && std::ranges::all_of(fields, [&](const FieldInfo* field) {
            return Values(field->get(&a), field->get(&b));
        });
    }

    std::set<std::pair<const Object*, const Object*>> m_met;
};

} // namespace

bool IsSameAs(const Value& one, const Value& another) {
    return Comparison().Values(one, another);
}

std::vector<const FieldInfo*> FindInspectorFields(const TypeInfo& type) {
    std::vector<const FieldInfo*> fields;
    if (const TypeInfo* base = type.BaseInfo())
        fields = FindInspectorFields(*base);
    for (const FieldInfo& field : type.fields)
        fields.push_back(&field);
    return fields;
}

} // namespace Game
