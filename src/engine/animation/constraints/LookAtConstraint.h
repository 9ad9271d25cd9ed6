#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace Engine {

struct FrameHook;

/// One object that a constraint follows, and how much it counts among the others.
struct ConstraintSource {
    static void Describe(TypeBuilder<ConstraintSource>& type);

    Handle<Transform> sourceTransform;
    float weight = 1;
};

/// Turns its object's +z towards the weighted mean of its sources' positions, after the late updates, so it
/// follows whatever they and the animation did in the frame. At weight 0 the object keeps its own rotation
/// (the rest); between, it turns part of the way. Parents are turned before their children.
///
/// The rest is the rotation that something other than the constraint gave the object last: the animation's,
/// or the one it had when the constraint began.
class LookAtConstraint final : public Behaviour {
public:
    static void Describe(TypeBuilder<LookAtConstraint>& type);

    /// Its index.
    int AddSource(ConstraintSource source);
    /// These throw RangeError for an index outside the list.
    void RemoveSource(int index);
    ConstraintSource GetSource(int index) const;
    void SetSource(int index, ConstraintSource source);
    int SourceCount() const { return static_cast<int>(sources.size()); }

    /// Turns the object now.
    void Evaluate();

    std::vector<ConstraintSource> sources;
    /// In [0, 1].
    float weight = 1;
    /// Off, the object is left alone.
    bool constraintActive = true;
    /// Degrees about the aim.
    float roll = 0;
    /// The up direction of the aim, in world space, unless an up object is given.
    Handle<Transform> worldUpObject;

private:
    static void EvaluateAll();

    void OnEnable() override;
    void OnDisable() override;

    std::size_t CheckedIndex(int index) const;
    std::optional<Vector3> Target() const;

    Quaternion m_rest;
    std::optional<Quaternion> m_written;

    static const FrameHook s_hook;
};

} // namespace Engine
