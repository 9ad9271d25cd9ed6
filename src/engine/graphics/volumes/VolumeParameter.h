#pragma once

#include "engine/scene/types/Codec.h"

namespace Engine {

/// One setting of a volume component: a value, and whether a profile sets it. In a file it is the value
/// alone, which overrides, or {"override": false, "value": ...}.
class VolumeParameterBase {
public:
    virtual ~VolumeParameterBase() = default;

    /// Moves the value `weight` of the way (0 to 1) to the other's, which is of the same type.
    virtual void Blend(const VolumeParameterBase& other, float weight) = 0;
    virtual void Take(const VolumeParameterBase& other) = 0;
    virtual Value Write() const = 0;
    virtual void Read(const Value& value, References& references) = 0;

    bool overrideState = false;
};

/// Numbers and colours blend smoothly; anything else switches to the other's value once the weight is above
/// 0.
template <class T>
class VolumeParameter : public VolumeParameterBase {
public:
    explicit VolumeParameter(T initial = {}, bool overrides = false) : value(initial) {
        overrideState = overrides;
    }

    void Blend(const VolumeParameterBase& other, float weight) override {
        const T& to = static_cast<const VolumeParameter&>(other).value;
        if constexpr (std::is_floating_point_v<T> || std::same_as<T, Color> || std::same_as<T, Vector4>)
            value = value + (to - value) * weight;
        else if (weight > 0)
            value = to;
        Constrain();
    }

    void Take(const VolumeParameterBase& other) override {
        value = static_cast<const VolumeParameter&>(other).value;
        overrideState = other.overrideState;
    }

    Value Write() const override {
        return Value::Record{{"override", overrideState}, {"value", Codec<T>::Write(value)}};
    }

    void Read(const Value& stored, References& references) override {
        if (stored.Find("value")) {
            overrideState = stored.MemberOr("override", true).AsBool();
            Codec<T>::Read(stored.Member("value"), value, references);
        } else {
            overrideState = true;
            Codec<T>::Read(stored, value, references);
        }
        Constrain();
    }

    T value;

protected:
    virtual void Constrain() {}
};

/// A number kept in [min, max].
class ClampedFloatParameter final : public VolumeParameter<float> {
public:
    ClampedFloatParameter(float initial, float min, float max, bool overrides = false)
        : VolumeParameter(initial, overrides), min(min), max(max) {}

    const float min, max;

private:
    void Constrain() override { value = std::clamp(value, min, max); }
};

template <std::derived_from<VolumeParameterBase> T>
struct Codec<T> {
    static Value Write(const T& field) { return field.Write(); }
    static void Read(const Value& value, T& field, References& references) { field.Read(value, references); }
};

} // namespace Engine
