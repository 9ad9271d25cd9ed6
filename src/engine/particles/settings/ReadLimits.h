#pragma once

#include "base/Log.h"
#include "base/Numeric.h"
#include "base/Value.h"
#include "base/text/Format.h"

#include <algorithm>
#include <cmath>
#include <vector>

/// Bounds on the counts that a file may give a particle system, which a damaged or hostile file could
/// otherwise make large enough to stop the frame or wrap the arithmetic. They apply only when a file is read:
/// scripts may still set any count, and the simulation copes with it.
namespace Engine::ParticleReadLimits {

inline constexpr int kMaxTiles = 1024;
inline constexpr std::size_t kMaxBursts = 1024;

/// A field's name as a template argument.
template <std::size_t N>
struct FieldName {
    constexpr FieldName(const char (&text)[N]) { std::copy_n(text, N, name); }
    char name[N];
};

template <auto member>
struct MemberOf;

template <class C, class M, M C::*member>
struct MemberOf<member> {
    using Class = C;
    using Type = M;
};

/// The getter of a limited list field, for TypeBuilder::Property.
template <auto member>
const typename MemberOf<member>::Type& Get(const typename MemberOf<member>::Class& object) {
    return object.*member;
}

/// The getter of a limited integer field, which is written as the integer it is.
template <auto member>
Value GetNumber(const typename MemberOf<member>::Class& object) {
    return object.*member;
}

/// The setter of an integer field read within [least, most]. Any number is taken, a fraction or one too
/// large for an integer too, and one outside is moved to the nearer end (NaN to `least`) with a warning that
/// names the field.
template <auto member, int least, int most, FieldName field>
void SetWithin(typename MemberOf<member>::Class& object, const Value& value) {
    const double read = value.AsDouble();
    const double bounded = std::isnan(read) ? least : std::clamp(read, double{least}, double{most});
    const int limited = Base::RoundToInt(bounded);
    if (bounded != read)
        Base::Log::Warning(Base::Format("{0} {1} is outside {2} to {3}, so {4} is used", field.name,
                                        value.ToString(), least, most, limited));
    object.*member = limited;
}

/// The setter of a list field read with at most `most` entries; the rest are dropped with a warning.
template <auto member, std::size_t most, FieldName field>
void SetAtMost(typename MemberOf<member>::Class& object, typename MemberOf<member>::Type list) {
    if (list.size() > most) {
        Base::Log::Warning(Base::Format("{0} has {1} entries, so only the first {2} are kept", field.name,
                                        static_cast<std::int64_t>(list.size()),
                                        static_cast<std::int64_t>(most)));
        list.resize(most);
    }
    object.*member = std::move(list);
}

} // namespace Engine::ParticleReadLimits
