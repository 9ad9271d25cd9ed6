/*
 * Gives scripts the engine's mathematics: vectors, colours, rotations, matrices, shapes, curves
 * and random numbers. Most types are bound as value classes, with operators supplied under Lua's
 * metamethod names such as __add and __mul. VectorClass registers what the vectors and Color
 * share, and each type then adds its own constructor, components and named values to the builder
 * it gets back. Bind runs the four binders, starting with the vectors that the later types take
 * and return.
 */
#include "base/text/Format.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Geometry.h"
#include "engine/math/Random.h"
#include "engine/math/Rect.h"
#include "game/bindings/Bindings.h"

namespace Game {
namespace {

/// What vectors of every size, and colours, have.
template <class V>
ValueClass<V> VectorClass(Module& module, const char* name) {
    // Any V used here must offer each function and operator named below, or the template will not
    // compile. Lua passes operands in the order written, so v * 2 and 2 * v need separate __mul
    // entries; a vector times a vector goes to V::Scale. Clone takes and returns by value, which
    // gives the script a separate copy. Zero is whatever V's default constructor makes.
    return ValueClass<V>(module, name)
        .Function("Dot", V::Dot)
        .Function("Scale", V::Scale)
        .Function("Min", V::Min)
        .Function("Max", V::Max)
        .Function("Distance", V::Distance)
        .Function("Lerp", Math::Lerp<V>)
        .Function("LerpUnclamped", Math::LerpUnclamped<V>)
        .Function("Clone", [](V v) { return v; })
        .Function("__add", [](V a, V b) { return a + b; })
        .Function("__sub", [](V a, V b) { return a - b; })
        .Function("__mul", [](V v, float factor) { return v * factor; })
        .Function("__mul", [](float factor, V v) { return v * factor; })
        .Function("__mul", V::Scale)
        .Function("__div", [](V v, float divisor) { return v / divisor; })
        .Function("__eq", [](V a, V b) { return a == b; })
        .Function("__unm", [](V v) { return -v; })
        .Variable("magnitude", [](V v) { return v.Magnitude(); })
        .Variable("sqrMagnitude", [](V v) { return v.SqrMagnitude(); })
        .Variable("normalized", [](V v) { return v.Normalized(); })
        .Variable("zero", [] { return V(); });
}

void BindVectors(Module& module) {
    // Both components are required, since no default is given.
    VectorClass<Vector2>(module, "Vector2")
        .Constructor<float, float>()
        .Function("ToString", [](Vector2 v) { return Format("({0}, {1})", v.x, v.y); })
        .Variable<&Vector2::x>("x")
        .Variable<&Vector2::y>("y")
        .Variable<&Vector2::One>("one");

    // The last component may be left out: Vector3(1, 2) gives (1, 2, 0). The entries from one to
    // forward are engine functions bound as variables, so scripts write Vector3.up without a call.
    VectorClass<Vector3>(module, "Vector3")
        .Constructor<float, float, float>(Defaults(0.0f))
        .Function<&Vector3::Cross>("Cross")
        .Function<&Vector3::Angle>("Angle")
        .Function<&Vector3::Slerp>("Slerp")
        .Function<&Vector3::Project>("Project")
        .Function<&Vector3::ProjectOnPlane>("ProjectOnPlane")
        .Function("ToString", [](Vector3 v) { return Format("({0}, {1}, {2})", v.x, v.y, v.z); })
        .Variable<&Vector3::x>("x")
        .Variable<&Vector3::y>("y")
        .Variable<&Vector3::z>("z")
        .Variable<&Vector3::XY>("xy")
        .Variable<&Vector3::One>("one")
        .Variable<&Vector3::Right>("right")
        .Variable<&Vector3::Up>("up")
        .Variable<&Vector3::Forward>("forward");

    // All four components must be given, unlike for Vector3 and Color, whose last one has a
    // default.
    VectorClass<Vector4>(module, "Vector4")
        .Constructor<float, float, float, float>()
        .Function("ToString", [](Vector4 v) { return Format("({0}, {1}, {2}, {3})", v.x, v.y, v.z, v.w); })
        .Variable<&Vector4::x>("x")
        .Variable<&Vector4::y>("y")
        .Variable<&Vector4::z>("z")
        .Variable<&Vector4::w>("w");

    // Alpha defaults to 1, so Color(1, 0, 0) is an opaque red. Color is built by VectorClass too,
    // so it can be added, scaled and interpolated like a vector.
    VectorClass<Color>(module, "Color")
        .Constructor<float, float, float, float>(Defaults(1.0f))
        .Function<&Color::WithAlpha>("WithAlpha")
        .Function("ToString", [](Color c) { return Format("RGBA({0}, {1}, {2}, {3})", c.r, c.g, c.b, c.a); })
        .Variable<&Color::r>("r")
        .Variable<&Color::g>("g")
        .Variable<&Color::b>("b")
        .Variable<&Color::a>("a")
        .Variable<&Color::White>("white")
        .Variable<&Color::Black>("black");
}

void BindRotations(Module& module) {
    // Euler exists twice, told apart by its arguments: a single Vector3, or three numbers.
    // LookRotation uses Vector3::Up() when the script names no up direction. For __mul the right
    // operand decides: a quaternion combines two rotations, and a Vector3 is rotated. There is no
    // entry with the vector on the left.
    ValueClass<Quaternion>(module, "Quaternion")
        .Constructor<float, float, float, float>()
        .Function<&Quaternion::Euler>("Euler")
        .Function("Euler",
                  [](float x, float y, float z) {
                      // The three numbers are packed into one vector, so Euler(0, 90, 0) and
                      // Euler(Vector3(0, 90, 0)) reach the same function.
                      return Quaternion::Euler({x, y, z});
                  })
        .Function<&Quaternion::AngleAxis>("AngleAxis")
        .Function<&Quaternion::LookRotation>("LookRotation", Defaults(Vector3::Up()))
        .Function<&Quaternion::FromToRotation>("FromToRotation")
        .Function<&Quaternion::Lerp>("Lerp")
        .Function<&Quaternion::Slerp>("Slerp")
        .Function<&Quaternion::Angle>("Angle")
        .Function<&Quaternion::Dot>("Dot")
        .Function<&Quaternion::Inverse>("Inverse")
        .Function<&Quaternion::ToAngleAxis>("ToAngleAxis")
        .Function("ToString", [](Quaternion q) { return Format("({0}, {1}, {2}, {3})", q.x, q.y, q.z, q.w); })
        .Function("__mul", [](Quaternion a, Quaternion b) { return a * b; })
        .Function("__mul", [](Quaternion q, Vector3 v) { return q * v; })
        .Function("__eq", [](Quaternion a, Quaternion b) { return a == b; })
        .Variable<&Quaternion::x>("x")
        .Variable<&Quaternion::y>("y")
        .Variable<&Quaternion::z>("z")
        .Variable<&Quaternion::w>("w")
        .Variable<&Quaternion::EulerAngles>("eulerAngles")
        .Variable<&Quaternion::Normalized>("normalized")
        .Variable("identity", [] { return Quaternion(); });

    // No constructor is bound, so scripts start from a function such as TRS or from a matrix that
    // the engine returns. The operators take matrices by reference, where the vector types above
    // are passed by value. Only a Vector4 can stand to the right of a matrix; a Vector3 has to go
    // through MultiplyPoint or MultiplyVector.
    ValueClass<Matrix4x4>(module, "Matrix4x4")
            .Function<&Matrix4x4::TRS>("TRS")
            .Function<&Matrix4x4::MultiplyPoint>("MultiplyPoint")
            .Function<&Matrix4x4::MultiplyVector>("MultiplyVector")
            .Function("__mul", [](const Matrix4x4& a, const Matrix4x4& b) { return a * b; })
            .Function("__mul", [](const Matrix4x4& matrix, Vector4 v) { return matrix * v; })
            .Function <
        &Matrix4x4::operator==>("__eq").Variable<&Matrix4x4::values>("values").Variable<&Matrix4x4::Inverse>(
            "inverse");
}

void BindShapes(Module& module) {
    // The lower-case members are the stored fields. The capitalised ones are functions bound
    // without a setter, so a script moves or resizes a Rect through x, y, width and height, and
    // not through min or center.
    ValueClass<Rect>(module, "Rect")
            .Constructor<float, float, float, float>()
            .Function<&Rect::Contains>("Contains")
            .Function < &Rect::operator==>("__eq")
                             .Variable<&Rect::x>("x")
                             .Variable<&Rect::y>("y")
                             .Variable<&Rect::width>("width")
                             .Variable<&Rect::height>("height")
                             .Variable<&Rect::Min>("min")
                             .Variable<&Rect::Max>("max")
                             .Variable<&Rect::Size>("size")
                             .Variable<&Rect::Center>("center");

    ValueClass<Bounds>(module, "Bounds")
        .Constructor([](Vector3 center, Vector3 size) {
            // Scripts pass the full size, but Bounds stores half of it: a size of (2, 4, 6)
            // becomes extents of (1, 2, 3). Whoever writes extents directly must halve the size
            // themselves.
            return Bounds{center, size / 2};
        })
        .Function<&Bounds::Encapsulate>("Encapsulate")
        .Variable<&Bounds::center>("center")
        .Variable<&Bounds::extents>("extents")
        .Variable<&Bounds::Min>("min")
        .Variable<&Bounds::Max>("max")
        .Variable<&Bounds::Size>("size");

    ValueClass<Ray>(module, "Ray")
        .Constructor([](Vector3 origin, Vector3 direction) {
            // The direction is brought to length 1 on construction: (0, 0, 5) is stored as (0, 0,
            // 1). Assigning direction afterwards writes the field itself and skips this step.
            return Ray{origin, direction.Normalized()};
        })
        .Function<&Ray::At>("GetPoint")
        .Variable<&Ray::origin>("origin")
        .Variable<&Ray::direction>("direction");

    // Scripts make a plane with Through, as no constructor is bound.
    ValueClass<Plane>(module, "Plane")
        .Function<&Plane::Through>("Through")
        .Function<&Plane::DistanceTo>("DistanceTo")
        .Function<&Plane::Raycast>("Raycast")
        .Variable<&Plane::normal>("normal")
        .Variable<&Plane::distance>("distance");
}

void BindNumbers(Module& module) {
    Enum<WeightedMode>(module, "WeightedMode",
                       {{"None", WeightedMode::None},
                        {"In", WeightedMode::In},
                        {"Out", WeightedMode::Out},
                        {"Both", WeightedMode::Both}});
    // The name differs from WrapMode because GraphicsAssetBindings.cpp already binds that one, for
    // textures, in the same module.
    Enum<CurveWrapMode>(module, "CurveWrapMode",
                        {{"Default", CurveWrapMode::Default},
                         {"Once", CurveWrapMode::Once},
                         {"Loop", CurveWrapMode::Loop},
                         {"PingPong", CurveWrapMode::PingPong},
                         {"ClampForever", CurveWrapMode::ClampForever}});

    Record<Keyframe>(module, "Keyframe")
        .Variable<&Keyframe::time>("time")
        .Variable<&Keyframe::value>("value")
        .Variable<&Keyframe::inTangent>("inTangent")
        .Variable<&Keyframe::outTangent>("outTangent")
        .Variable<&Keyframe::inWeight>("inWeight")
        .Variable<&Keyframe::outWeight>("outWeight")
        .Variable<&Keyframe::weightedMode>("weightedMode");

    // The constructor takes a list of Keyframe records. Keys has a getter only, so a script
    // changes a curve with AddKey or builds a new one.
    ValueClass<Curve>(module, "Curve")
        .Constructor<std::vector<Keyframe>>()
        .Function<&Curve::Linear>("Linear")
        .Function<&Curve::Evaluate>("Evaluate")
        .Function<&Curve::AddKey>("AddKey")
        .Variable<&Curve::Keys>("keys")
        .Variable<&Curve::preWrapMode>("preWrapMode")
        .Variable<&Curve::postWrapMode>("postWrapMode");

    // Clamp works in double, while Lerp works in float. A whole number such as 16777217 comes out
    // of Clamp intact, where a float would round it to 16777216.
    Library(module, "Math")
        .Function("Clamp", Math::Clamp<double>)
        .Function("Clamp01", Math::Clamp01)
        .Function("Lerp", Math::Lerp<float>)
        .Function("InverseLerp", Math::InverseLerp)
        .Function("Repeat", Math::Repeat)
        .Function("DeltaAngle", Math::DeltaAngle);

    // Both functions draw from the generator that Random::Shared() returns, so each draw by a
    // script moves on the sequence for everyone else who uses it. Range is bound for floats alone,
    // and a script that wants a whole number has to round the result.
    Library(module, "Random")
        .Function("Range", [](float min, float max) { return Random::Shared().Range(min, max); })
        .Function("OnUnitSphere", [] { return Random::Shared().OnUnitSphere(); });
}

void Bind(Module& module) {
    BindVectors(module);
    BindRotations(module);
    BindShapes(module);
    BindNumbers(module);
}

const Bindings bindings("Engine", Bind);

} // namespace
} // namespace Game
