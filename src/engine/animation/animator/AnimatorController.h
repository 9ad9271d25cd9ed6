#pragma once

#include "engine/animation/clips/AnimationClip.h"

#include <optional>

namespace Engine {

enum class ParameterKind { Float, Int, Bool, Trigger };

/// A controller's contents. States and parameters refer to each other by their index.
struct ControllerData {
    /// The CRC-32 of the text's bytes, as a signed number. Scripts name states and parameters by it.
    static int NameHash(std::string_view name);

    struct Parameter {
        std::string name;
        ParameterKind kind = ParameterKind::Float;
        /// A flag or a trigger is 0 or 1.
        double initial = 0;
    };

    struct State {
        std::string name;
        Handle<AnimationClip> clip;
        float speed = 1;
        /// A float parameter that holds the state at that share of its clip, clamped to [0, 1], instead of
        /// letting it play: a pose picked by a number, such as how far a rod bends.
        std::optional<std::size_t> timeParameter;
    };

    struct Condition {
        enum class Test { Equal, NotEqual, Less, Greater };

        std::size_t parameter = 0;
        Test test = Test::NotEqual;
        double operand = 0;

        bool Holds(double value) const;
    };

    struct Transition {
        /// Absent for one that leaves any other state.
        std::optional<std::size_t> from;
        std::size_t to = 0;
        /// Of the cross-fade, in seconds.
        float duration = 0;
        /// How long the state must have played, in lengths of its clip.
        std::optional<float> exitTime;
        std::vector<Condition> conditions;
    };

    /// Both throw ArgumentError for an unknown name.
    std::size_t StateIndex(std::string_view name) const;
    std::size_t ParameterIndex(std::string_view name) const;
    /// The same by the hash of the name (Animator::StringToHash).
    std::size_t StateIndex(int nameHash) const;
    std::size_t ParameterIndex(int nameHash) const;

    std::vector<Parameter> parameters;
    /// Never empty; an animator starts in the first.
    std::vector<State> states;
    std::vector<Transition> transitions;
};

/// The states of an Animator and the ways between them. Files end in ".controller"; see docs/animation.md.
class AnimatorController final : public Asset {
public:
    explicit AnimatorController(ControllerData data) : m_data(std::move(data)) {}

    /// Shares the clips.
    Handle<AnimatorController> Copy() const;

    const ControllerData& Data() const { return m_data; }

private:
    ControllerData m_data;
};

} // namespace Engine
