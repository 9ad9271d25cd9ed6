/*
 * Keeps a shared list of the enabled look-at constraints and turns their objects once per
 * Constraints stage. OnEnable and OnDisable maintain the list; EvaluateAll drops dead entries,
 * orders the rest by depth in the hierarchy and evaluates each. Evaluate blends from the rest
 * rotation to the aim that Target yields, and remembers what it wrote to tell its own result from
 * a rotation set elsewhere.
 */
#include "engine/animation/constraints/LookAtConstraint.h"

#include "base/Log.h"
#include "base/NeverDestroyed.h"
#include "base/text/Format.h"
#include "engine/host/Frame.h"
#include "engine/math/Math.h"
#include "engine/scene/types/RegisterType.h"

namespace Engine {
namespace {

struct Entry {
    Handle<LookAtConstraint> constraint;
    int depth = 0;
};

struct State {
    std::vector<Entry> enabled;
};

// A root has depth 0, its child 1.
int Depth(const Transform& transform) {
    int depth = 0;
    for (Handle<Transform> parent = transform.Parent(); parent; parent = parent->Parent())
        ++depth;
    return depth;
}

const RegisterType<LookAtConstraint, Behaviour> registered("LookAtConstraint");

} // namespace

const FrameHook LookAtConstraint::s_hook(FrameStage::Constraints, EvaluateAll);

void ConstraintSource::Describe(TypeBuilder<ConstraintSource>& type) {
    type.Field<&ConstraintSource::sourceTransform>("sourceTransform")
        .Field<&ConstraintSource::weight>("weight");
}

void LookAtConstraint::Describe(TypeBuilder<LookAtConstraint>& type) {
    type.Field<&LookAtConstraint::sources>("sources")
        .Field<&LookAtConstraint::weight>("weight")
        .Field<&LookAtConstraint::constraintActive>("constraintActive")
        .Field<&LookAtConstraint::roll>("roll")
        .Field<&LookAtConstraint::worldUpObject>("worldUpObject");
}

int LookAtConstraint::AddSource(ConstraintSource source) {
    sources.push_back(std::move(source));
    return SourceCount() - 1;
}

// Later sources move down by one, so indices that AddSource returned for them no longer fit.
void LookAtConstraint::RemoveSource(int index) {
    sources.erase(sources.begin() + static_cast<std::ptrdiff_t>(CheckedIndex(index)));
}

ConstraintSource LookAtConstraint::GetSource(int index) const {
    return sources[CheckedIndex(index)];
}

void LookAtConstraint::SetSource(int index, ConstraintSource source) {
    sources[CheckedIndex(index)] = std::move(source);
}

void LookAtConstraint::Evaluate() {
    Transform& transform = GetTransform();
    // A rotation other than the last one written came from elsewhere and becomes the new rest.
    // Taking our own result as the rest would creep: at weight 0.5 the object would go half the
    // way, then three quarters, and so on.
    if (!m_written || !Quaternion::Identical(transform.LocalRotation(), *m_written))
        m_rest = transform.LocalRotation();
    if (!constraintActive)
        return;

    // Stays the result when no source counts, so the object returns to its rest.
    Quaternion local = m_rest;
    if (const std::optional<Vector3> target = Target()) {
        const Vector3 up = worldUpObject ? worldUpObject->Up() : Vector3::Up();
        // The roll is the right-hand factor, so it turns about the aim's own forward axis and
        // leaves the direction alone.
        const Quaternion aim = Quaternion::LookRotation(*target - transform.Position(), up) *
                               Quaternion::AngleAxis(roll, Vector3::Forward());
        const Handle<Transform> parent = transform.Parent();
        // The aim is in world space, while the rest and the rotation written are relative to the
        // parent.
        const Quaternion aimLocal = parent ? parent->Rotation().Inverse() * aim : aim;
        local = Quaternion::Slerp(m_rest, aimLocal, Math::Clamp01(weight));
    }
    transform.SetLocalRotation(local);
    m_written = transform.LocalRotation();
}

void LookAtConstraint::EvaluateAll() {
    std::vector<Entry>& enabled = NeverDestroyed<State>().enabled;
    // Has to come first, as the depth loop dereferences every handle.
    std::erase_if(enabled, [](const Entry& entry) { return !entry.constraint; });
    // Measured on every pass, since an object may have changed parents.
    for (Entry& entry : enabled)
        entry.depth = Depth(entry.constraint->GetTransform());
    // Insertion order is nearly always the answer already; this keeps it without allocating.
    for (std::size_t next = 1; next < enabled.size(); ++next) {
        // Swapping only on a strictly greater depth keeps constraints of equal depth in the order
        // they were enabled.
        for (std::size_t at = next; at > 0 && enabled[at - 1].depth > enabled[at].depth; --at)
            std::swap(enabled[at - 1], enabled[at]);
    }
    for (std::size_t index = 0; index < enabled.size(); ++index) {
        // The index and the copied handle remain usable even if the list changes during an
        // evaluation.
        const Handle<LookAtConstraint> constraint = enabled[index].constraint;
        if (constraint && constraint->IsActiveAndEnabled())
            Guarded([&] { constraint->Evaluate(); });
    }
}

void LookAtConstraint::OnEnable() {
    NeverDestroyed<State>().enabled.push_back({Handle<LookAtConstraint>(this)});
}

void LookAtConstraint::OnDisable() {
    std::erase_if(NeverDestroyed<State>().enabled,
                  [this](const Entry& entry) { return entry.constraint.Get() == this; });
}

std::size_t LookAtConstraint::CheckedIndex(int index) const {
    if (index < 0 || index >= SourceCount())
        throw RangeError(Format("a look-at constraint has no source {0} of {1}", index, SourceCount()));
    return static_cast<std::size_t>(index);
}

// Sources without a transform or with no positive weight are skipped. Positions 0 and 4 on an
// axis, weighted 1 and 3, give 12 / 4 = 3.
std::optional<Vector3> LookAtConstraint::Target() const {
    Vector3 sum;
    float total = 0;
    for (const ConstraintSource& source : sources) {
        if (source.sourceTransform && source.weight > 0) {
            sum += source.sourceTransform->Position() * source.weight;
            total += source.weight;
        }
    }
    // Nothing counted, so there is no mean, and dividing would be by zero.
    if (total <= 0)
        return std::nullopt;
    return sum / total;
}

} // namespace Engine
