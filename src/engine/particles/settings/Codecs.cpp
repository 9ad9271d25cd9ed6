/*
 * Turns particle settings into file values and back. The EnumNames overloads pair enumerators with
 * their spellings, while the codecs handle gradients and the two MinMax types. Those two read more
 * forms than they write: Read tells the forms apart by the kind of value and passes nested parts
 * on to other codecs. CurveRecord and GradientRecord lend them a field description for the form
 * with named fields.
 */
#include "engine/particles/settings/Codecs.h"

namespace Engine {

// The unnamed argument only selects the overload; its value is not used. The strings are the
// spellings in files, so changing one affects files that already hold it, while renaming an
// enumerator alone does not.
std::vector<EnumName> EnumNames(SimulationSpace) {
    return {{"Local", SimulationSpace::Local},
            {"World", SimulationSpace::World},
            {"Custom", SimulationSpace::Custom}};
}

// Within this function `using enum` makes the bare name Mesh the enumerator, hiding the class of
// that name.
std::vector<EnumName> EnumNames(ShapeType) {
    using enum ShapeType;
    return {{"Sphere", Sphere},
            {"SphereShell", SphereShell},
            {"Hemisphere", Hemisphere},
            {"HemisphereShell", HemisphereShell},
            {"Cone", Cone},
            {"Box", Box},
            {"Mesh", Mesh},
            {"ConeShell", ConeShell},
            {"ConeVolume", ConeVolume},
            {"ConeVolumeShell", ConeVolumeShell},
            {"Circle", Circle},
            {"CircleEdge", CircleEdge},
            {"SingleSidedEdge", SingleSidedEdge},
            {"MeshRenderer", MeshRenderer},
            {"SkinnedMeshRenderer", SkinnedMeshRenderer},
            {"BoxShell", BoxShell},
            {"BoxEdge", BoxEdge},
            {"Donut", Donut},
            {"Rectangle", Rectangle},
            {"Sprite", Sprite},
            {"SpriteRenderer", SpriteRenderer}};
}

std::vector<EnumName> EnumNames(SpreadMode) {
    using enum SpreadMode;
    return {{"Random", Random}, {"Loop", Loop}, {"PingPong", PingPong}, {"BurstSpread", BurstSpread}};
}

std::vector<EnumName> EnumNames(ScalingMode) {
    using enum ScalingMode;
    return {{"Hierarchy", Hierarchy}, {"Local", Local}, {"Shape", Shape}};
}

std::vector<EnumName> EnumNames(RingBufferMode) {
    using enum RingBufferMode;
    return {{"Disabled", Disabled},
            {"PauseUntilReplaced", PauseUntilReplaced},
            {"LoopUntilReplaced", LoopUntilReplaced}};
}

std::vector<EnumName> EnumNames(StopAction) {
    using enum StopAction;
    return {{"None", None}, {"Disable", Disable}, {"Destroy", Destroy}, {"Callback", Callback}};
}

std::vector<EnumName> EnumNames(TrailMode) {
    return {{"PerParticle", TrailMode::PerParticle}, {"Ribbon", TrailMode::Ribbon}};
}

std::vector<EnumName> EnumNames(InheritVelocityMode) {
    return {{"Initial", InheritVelocityMode::Initial}, {"Current", InheritVelocityMode::Current}};
}

std::vector<EnumName> EnumNames(AnimationTimeMode) {
    using enum AnimationTimeMode;
    return {{"Lifetime", Lifetime}, {"Speed", Speed}, {"FPS", FPS}};
}

std::vector<EnumName> EnumNames(AnimationType) {
    return {{"WholeSheet", AnimationType::WholeSheet}, {"SingleRow", AnimationType::SingleRow}};
}

std::vector<EnumName> EnumNames(CollisionType) {
    return {{"Planes", CollisionType::Planes}, {"World", CollisionType::World}};
}

std::vector<EnumName> EnumNames(SubEmitterType) {
    using enum SubEmitterType;
    return {{"Birth", Birth},
            {"Collision", Collision},
            {"Death", Death},
            {"Trigger", Trigger},
            {"Manual", Manual}};
}

std::vector<EnumName> EnumNames(CustomDataMode) {
    using enum CustomDataMode;
    return {{"Disabled", Disabled}, {"Vector", Vector}, {"Color", Color}};
}

// Constant is listed although Codec<MinMaxCurve>::Write turns that mode into a bare number, so a
// record may still name it when read.
std::vector<EnumName> EnumNames(MinMaxCurve::Mode) {
    using Mode = MinMaxCurve::Mode;
    return {{"Constant", Mode::Constant},
            {"Curve", Mode::Curve},
            {"TwoCurves", Mode::TwoCurves},
            {"TwoConstants", Mode::TwoConstants}};
}

std::vector<EnumName> EnumNames(MinMaxGradient::Mode) {
    using Mode = MinMaxGradient::Mode;
    return {{"Color", Mode::Color},
            {"Gradient", Mode::Gradient},
            {"TwoColors", Mode::TwoColors},
            {"TwoGradients", Mode::TwoGradients},
            {"RandomColor", Mode::RandomColor}};
}

namespace {

// Adds no data to MinMaxCurve, only a description of its fields. With no constructors of its own
// it stays an aggregate, which lets Write build one from a plain curve as `{field}`; reading
// assigns the base part back.
struct CurveRecord : MinMaxCurve {
    static void Describe(TypeBuilder<CurveRecord>& type) {
        type.Field<&MinMaxCurve::mode>("mode")
            .Field<&MinMaxCurve::curveMultiplier>("curveMultiplier")
            .Field<&MinMaxCurve::curveMin>("curveMin")
            .Field<&MinMaxCurve::curveMax>("curveMax")
            .Field<&MinMaxCurve::constantMin>("constantMin")
            .Field<&MinMaxCurve::constantMax>("constantMax");
    }
};

// Does for MinMaxGradient what CurveRecord does for curves, and must stay an aggregate for the
// same reason.
struct GradientRecord : MinMaxGradient {
    static void Describe(TypeBuilder<GradientRecord>& type) {
        type.Field<&MinMaxGradient::mode>("mode")
            .Field<&MinMaxGradient::gradientMin>("gradientMin")
            .Field<&MinMaxGradient::gradientMax>("gradientMax")
            .Field<&MinMaxGradient::colorMin>("colorMin")
            .Field<&MinMaxGradient::colorMax>("colorMax");
    }
};

// Judges a list by its first element alone; mixed lists are left for the later decoding to deal
// with. An empty list is of no kind, so it gives false and front() is not reached.
bool IsListOf(const Value& value, bool (Value::*isKind)() const) {
    return value.IsList() && !value.AsList().empty() && (value.AsList().front().*isKind)();
}

// The result refers into `value`, so it must not outlive it. Any length but two throws, which
// keeps the callers' [0] and [1] in range.
const Value::List& AsPair(const Value& value) {
    if (value.AsList().size() != 2)
        throw FormatError("a list of two expected");
    return value.AsList();
}

} // namespace

// Keys come out in time order, since Gradient sorts them. A gradient without keys becomes an empty
// list, which Read turns back into one without keys.
Value Codec<Gradient>::Write(const Gradient& field) {
    Value::List keys;
    for (const GradientKey& key : field.Keys())
        keys.emplace_back(Value::List{key.time, Codec<Color>::Write(key.color)});
    return keys;
}

void Codec<Gradient>::Read(const Value& value, Gradient& field, References&) {
    std::vector<GradientKey> keys;
    for (const Value& key : value.AsList())
        keys.push_back({AsPair(key)[0].AsFloat(), Decode<Color>(AsPair(key)[1])});
    // Assigned only once all keys are decoded, so a malformed key that throws leaves the field as
    // it was. The constructor sorts the keys and rejects times that are not finite.
    field = Gradient(std::move(keys));
}

// A constant keeps only constantMax; the other fields are not written in that mode. The other
// modes write the whole record, even two constants, which Read would also take as a pair.
Value Codec<MinMaxCurve>::Write(const MinMaxCurve& field) {
    if (field.mode == MinMaxCurve::Mode::Constant)
        return field.constantMax;
    return Codec<CurveRecord>::Write({field});
}

void Codec<MinMaxCurve>::Read(const Value& value, MinMaxCurve& field, References&) {
    // The order matters, because a curve is a list too: [[0, 1], [1, 0]] must be caught before the
    // test for a plain list, which takes [1, 3] as minimum and maximum. An empty list reaches
    // AsPair and throws.
    if (value.IsRecord())
        field = Decode<CurveRecord>(value);
    else if (IsListOf(value, &Value::IsList))
        field = MinMaxCurve(Decode<Curve>(value));
    else if (value.IsList())
        field = {AsPair(value)[0].AsFloat(), AsPair(value)[1].AsFloat()};
    else
        field = value.AsFloat();
}

// Writes the full record in every mode, even for a single colour; the short forms are only read.
Value Codec<MinMaxGradient>::Write(const MinMaxGradient& field) {
    return Codec<GradientRecord>::Write({field});
}

// A list is a gradient if its first element is a list, and a pair of colours if it is a string.
// Whatever is left, such as a lone string, goes to the colour codec.
void Codec<MinMaxGradient>::Read(const Value& value, MinMaxGradient& field, References&) {
    if (value.IsRecord())
        field = Decode<GradientRecord>(value);
    else if (IsListOf(value, &Value::IsList))
        field = MinMaxGradient(Decode<Gradient>(value));
    else if (IsListOf(value, &Value::IsString))
        field = {Decode<Color>(AsPair(value)[0]), Decode<Color>(AsPair(value)[1])};
    else
        field = Decode<Color>(value);
}

} // namespace Engine
