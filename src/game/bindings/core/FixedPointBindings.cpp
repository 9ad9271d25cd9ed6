/*
 * Gives scripts the fixed-point number, the factor and the two vectors as value types in
 * "FIXEDMATH". The function of each type starts with FixedClass, which binds the common part, and
 * chains the type's own members to the result. Names with two leading underscores are Lua's
 * metamethods: they run when a script writes a + b or -a. A name that is bound more than once has
 * several overloads, and a lambda settles the parameter types of one of them.
 */
#include "engine/math/Vector.h"
#include "game/bindings/Bindings.h"
#include "game/core/fixed/FInt3.h"

namespace Game {
namespace {

using Long = std::int64_t;

/// `FInt` and `FFactor` are equal to nothing of another kind; the vectors refuse such a value.
template <class T>
bool EqualsAny(T self, const Value& other) {
    // Unbox gives nothing for a value of another kind, and && then stops before the dereference.
    // An FInt compared with an FFactor is therefore false, even where both stand for the same
    // number.
    const auto same = other.Unbox<T>();
    return same && self == *same;
}

/// What the four types share.
template <class T>
ValueClass<T> FixedClass(Module& module, const char* name) {
    // T needs all the members and operators named here, or the file does not compile. Serialize
    // has an empty text as its default, so a script can leave that argument out. The class is
    // returned so that the caller can go on with the chain, which means that a type's own `__add`
    // or `__eq` joins the one from here and does not stand alone.
    return ValueClass<T>(module, name)
        .template Function<&T::GetHashCode>("GetHashCode")
        .template Function<&T::ToString>("ToString")
        .template Function<&T::Serialize>("Serialize", Defaults(""))
        .template Function<&T::Deserialize>("Deserialize")
        .Function("__add", [](T a, T b) { return a + b; })
        .Function("__sub", [](T a, T b) { return a - b; })
        .Function("__eq", [](T a, T b) { return a == b; })
        .Function("__unm", [](T a) { return -a; })
        .template Variable<&T::zero>("zero");
}

void BindFInt(Module& module) {
    // Equals has an overload for another FInt and one for any value, which answers false for other
    // kinds. Multiplication and division take an FInt or an FFactor on the right. No overload for
    // a plain number is listed, in contrast to FFactor, which has several with Long.
    FixedClass<FInt>(module, "FInt")
        .Constructor<float>()
        .Constructor<Long>()
        .Function("Equals", [](FInt a, FInt b) { return a == b; })
        .Function("Equals", EqualsAny<FInt>)
        .Function<&FInt::CompareTo>("CompareTo")
        .Function<&FInt::Clamp>("Clamp")
        .Function<&FInt::Min>("Min")
        .Function<&FInt::Max>("Max")
        .Function("__mul", [](FInt a, FInt b) { return a * b; })
        .Function("__mul", [](FInt a, FFactor f) { return a * f; })
        .Function("__div", [](FInt a, FInt b) { return a / b; })
        .Function("__div", [](FInt a, FFactor f) { return a / f; })
        .Variable<&FInt::i>("i")
        .Variable<&FInt::type>("type")
        .Variable<&FInt::scalar>("scalar")
        .Variable<&FInt::scalarDouble>("scalarDouble")
        .Variable<&FInt::one>("one");
}

void BindFInt2(Module& module) {
    // Equals takes an FInt2 and has no overload with EqualsAny, which is why a value of another
    // kind is refused and not just unequal. For RotatePoint the kind of the last argument decides
    // the unit: an int of 90 is a quarter turn in degrees, while an FFactor is read as radians.
    // Division of this vector is listed with FFactor.
    FixedClass<FInt2>(module, "FInt2")
        .Constructor<Long, Long>()
        .Function("Equals", [](FInt2 a, FInt2 b) { return a == b; })
        .Function<&FInt2::Normalize>("Normalize")
        .Function<&FInt2::Dot>("Dot")
        .Function<&FInt2::Det>("Det")
        .Function("RotatePoint",
                  [](FInt2 p, FInt2 axis, int degrees) { return FInt2::RotatePoint(p, axis, degrees); })
        .Function("RotatePoint",
                  [](FInt2 p, FInt2 axis, FFactor radians) { return FInt2::RotatePoint(p, axis, radians); })
        .Function<&FInt2::Min>("Min")
        .Function<&FInt2::Max>("Max")
        .Function<&FInt2::FromInt3XZ>("FromInt3XZ")
        .Function<&FInt2::ToInt3XZ>("ToInt3XZ")
        .Function<&FInt2::Parse>("Parse")
        .Function<&FInt2::ClampMagnitude>("ClampMagnitude")
        .Function<&FInt2::Distance>("Distance")
        .Function("__mul", [](FInt2 a, int k) { return a * k; })
        .Variable<&FInt2::x>("x")
        .Variable<&FInt2::y>("y")
        .Variable<&FInt2::sqrMagnitude>("sqrMagnitude")
        .Variable<&FInt2::magnitude>("magnitude")
        .Variable<&FInt2::normalized>("normalized")
        .Variable<&FInt2::vec2>("vec2")
        .Variable<&FInt2::UVinvaild>("UVinvaild")
        .Variable<&FInt2::Precision>("Precision")
        .Variable<&FInt2::FloatPrecision>("FloatPrecision")
        .Variable<&FInt2::PrecisionFactor>("PrecisionFactor");
}

/// Scripts get the operands back after the result, as they do for any argument passed by reference.
template <auto Product>
auto WithOperands(FInt3 a, FInt3 b) {
    // The operands are this function's own copies, so `Dot(a, b)` gives a script three values: the
    // product, a and b. Where the call is the last argument of another call, Lua passes on all
    // three; parentheses around it keep the first. Product is a template argument and must name a
    // function without overloads.
    return std::tuple(Product(a, b), a, b);
}

// The results of RotateY differ in number: with an FFactor in radians a script gets the vector and
// then the angle again, with an int in degrees it gets the vector alone. The first follows the
// same rule as WithOperands. A change to one value would shift whatever a script reads after it.
void BindFInt3(Module& module) {
    // The indexer reads from a copy, but its setter takes the vector by reference, because a write
    // to a copy would be lost. The setter takes a Long and not an FInt. Lerp is bound twice, for
    // an FFactor and for a float, and each lambda keeps its t in the kind it came in. Products
    // exist with an FInt, a double, another FInt3 and a Vector3; the product with an FFactor is
    // listed with that type.
    FixedClass<FInt3>(module, "FInt3")
        .Constructor<Long, Long, Long>()
        .Constructor<const Vector3&>()
        .Function("Equals", [](FInt3 a, FInt3 b) { return a == b; })
        .Function<&FInt3::DivBy2>("DivBy2")
        .Function<&FInt3::Normal2D>("Normal2D")
        .Function<&FInt3::NormalizeTo>("NormalizeTo")
        .Function<&FInt3::NormalizeToNoModify>("NormalizeToNoModify")
        .Function("RotateY", [](FInt3 v, FFactor radians) { return std::pair(v.RotateY(radians), radians); })
        .Function("RotateY", [](FInt3 v, int degrees) { return v.RotateY(degrees); })
        .Function<&FInt3::XZSqrMagnitude>("XZSqrMagnitude")
        .Function<&FInt3::IsEqualXZ>("IsEqualXZ")
        .Function<&FInt3::Angle>("Angle")
        .Function<&FInt3::AngleInt>("AngleInt")
        .Function("Dot", WithOperands<FInt3::Dot>)
        .Function("DotXZ", WithOperands<FInt3::DotXZ>)
        .Function("Cross", WithOperands<FInt3::Cross>)
        .Function<&FInt3::MoveTowards>("MoveTowards")
        .Function<&FInt3::Parse>("Parse")
        .Function("Lerp", [](FInt3 a, FInt3 b, FFactor t) { return FInt3::Lerp(a, b, t); })
        .Function("Lerp", [](FInt3 a, FInt3 b, float t) { return FInt3::Lerp(a, b, t); })
        .Function<&FInt3::RotationAngleXZ2D>("RotationAngleXZ2D")
        .Function<&FInt3::RotationAngleXZ2DRadians>("RotationAngleXZ2DRadians")
        .Indexer([](FInt3 v, int axis) { return v[axis]; },
                 [](FInt3& v, int axis, Long raw) { v[axis] = raw; })
        .Function("__mul", [](FInt3 a, FInt b) { return a * b; })
        .Function("__mul", [](FInt3 a, double s) { return a * s; })
        .Function("__mul", [](FInt3 a, FInt3 b) { return a * b; })
        .Function("__mul", [](FInt3 a, Vector3 w) { return a * w; })
        .Function("__div", [](FInt3 a, double s) { return a / s; })
        .Function("__div", [](FInt3 a, Long k) { return a / k; })
        .Variable<&FInt3::x>("x")
        .Variable<&FInt3::y>("y")
        .Variable<&FInt3::z>("z")
        .Variable<&FInt3::xz>("xz")
        .Variable<&FInt3::magnitude>("magnitude")
        .Variable<&FInt3::magnitude2D>("magnitude2D")
        .Variable<&FInt3::costMagnitude>("costMagnitude")
        .Variable<&FInt3::worldMagnitude>("worldMagnitude")
        .Variable<&FInt3::sqrMagnitude>("sqrMagnitude")
        .Variable<&FInt3::sqrMagnitudeLong>("sqrMagnitudeLong")
        .Variable<&FInt3::sqrMagnitudeLong2D>("sqrMagnitudeLong2D")
        .Variable<&FInt3::unsafeSqrMagnitude>("unsafeSqrMagnitude")
        .Variable<&FInt3::abs>("abs")
        .Variable<&FInt3::vec3>("vec3")
        .Variable<&FInt3::Precision>("Precision")
        .Variable<&FInt3::FloatPrecision>("FloatPrecision")
        .Variable<&FInt3::PrecisionFactor>("PrecisionFactor")
        .Variable<&FInt3::one>("one")
        .Variable<&FInt3::half>("half")
        .Variable<&FInt3::forward>("forward")
        .Variable<&FInt3::up>("up")
        .Variable<&FInt3::right>("right");
}

void BindFFactor(Module& module) {
    // Some operators have the Long on the left. For `3 - f` Lua finds no metamethod on the number
    // and takes the one of f, but keeps the order of the operands, so the number arrives first. It
    // needs an overload of its own, since 3 - f and f - 3 differ, and so do 3 / f and f / 3. The
    // products and quotients of a vector and a factor are here too, with the vector first.
    FixedClass<FFactor>(module, "FFactor")
        .Constructor<Long, Long>()
        .Function("Equals", EqualsAny<FFactor>)
        .Function<&FFactor::CompareTo>("CompareTo")
        .Function<&FFactor::strip>("strip")
        .Function<&FFactor::Parse>("Parse")
        .Function("__add", [](FFactor f, Long k) { return f + k; })
        .Function("__sub", [](FFactor f, Long k) { return f - k; })
        .Function("__sub", [](Long k, FFactor f) { return k - f; })
        .Function("__mul", [](FFactor a, FFactor b) { return a * b; })
        .Function("__mul", [](FFactor f, Long k) { return f * k; })
        .Function("__mul", [](Long k, FFactor f) { return k * f; })
        .Function("__mul", [](FInt3 v, FFactor f) { return v * f; })
        .Function("__mul", [](FInt2 v, FFactor f) { return v * f; })
        .Function("__div", [](FFactor a, FFactor b) { return a / b; })
        .Function("__div", [](FFactor f, Long k) { return f / k; })
        .Function("__div", [](Long k, FFactor f) { return k / f; })
        .Function("__div", [](FInt3 v, FFactor f) { return v / f; })
        .Function("__div", [](FInt2 v, FFactor f) { return v / f; })
        .Function("__eq", [](FFactor f, Long k) { return f == k; })
        .Variable<&FFactor::nom>("nom")
        .Variable<&FFactor::den>("den")
        .Variable<&FFactor::type>("type")
        .Variable<&FFactor::roundInt>("roundInt")
        .Variable<&FFactor::integer>("integer")
        .Variable<&FFactor::single>("single")
        .Variable<&FFactor::d>("d")
        .Variable<&FFactor::IsPositive>("IsPositive")
        .Variable<&FFactor::IsNegative>("IsNegative")
        .Variable<&FFactor::IsZero>("IsZero")
        .Variable<&FFactor::Inverse>("Inverse")
        .Variable<&FFactor::one>("one")
        .Variable<&FFactor::pi>("pi")
        .Variable<&FFactor::twoPi>("twoPi");
}

void Bind(Module& module) {
    // The order of these calls is free, since LuaBinder arranges the classes by the catalogue
    // after all descriptions have run.
    BindFInt(module);
    BindFInt2(module);
    BindFInt3(module);
    BindFFactor(module);
}

// The map in FIntMapBindings.cpp spells its value type "FIXEDMATH.FInt", so this path and that
// name must change together.
const Bindings bindings("FIXEDMATH", Bind);

} // namespace
} // namespace Game
