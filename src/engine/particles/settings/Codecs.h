#pragma once

#include "engine/particles/settings/ParticleSettings.h"
#include "engine/scene/types/RegisterType.h"

/// How particle settings are written in files.
namespace Engine {

std::vector<EnumName> EnumNames(SimulationSpace);
std::vector<EnumName> EnumNames(ShapeType);
std::vector<EnumName> EnumNames(SpreadMode);
std::vector<EnumName> EnumNames(ScalingMode);
std::vector<EnumName> EnumNames(RingBufferMode);
std::vector<EnumName> EnumNames(StopAction);
std::vector<EnumName> EnumNames(TrailMode);
std::vector<EnumName> EnumNames(InheritVelocityMode);
std::vector<EnumName> EnumNames(AnimationTimeMode);
std::vector<EnumName> EnumNames(AnimationType);
std::vector<EnumName> EnumNames(CollisionType);
std::vector<EnumName> EnumNames(SubEmitterType);
std::vector<EnumName> EnumNames(CustomDataMode);

/// A list of [time, colour].
template <>
struct Codec<Gradient> {
    static Value Write(const Gradient& field);
    static void Read(const Value& value, Gradient& field, References&);
};

/// A number, [min, max], a curve, or a record of the fields.
template <>
struct Codec<MinMaxCurve> {
    static Value Write(const MinMaxCurve& field);
    static void Read(const Value& value, MinMaxCurve& field, References&);
};

/// A colour, ["#min", "#max"], a gradient, or a record of the fields.
template <>
struct Codec<MinMaxGradient> {
    static Value Write(const MinMaxGradient& field);
    static void Read(const Value& value, MinMaxGradient& field, References&);
};

/// To name a module is to switch it on, unless its record says otherwise.
template <Described T>
requires std::derived_from<T, ParticleModule>
struct Codec<T> {
    static Value Write(const T& field) { return Info().GetFields(&field); }

    static void Read(const Value& value, T& field, References& references) {
        field.enabled = true;
        for (const auto& [name, member] : value.AsRecord())
            Info().SetField(&field, name, member, references);
    }

    static const TypeInfo& Info() {
        static const TypeInfo info = DescriptionOf<T>("");
        return info;
    }
};

} // namespace Engine
