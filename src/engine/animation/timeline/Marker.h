#pragma once

#include "engine/scene/types/RegisterType.h"

namespace Engine {

/// A cue at one time of a timeline. Derived classes add what it says, as fields of their `Describe`.
struct Marker {
    using Reader = std::shared_ptr<Marker> (*)(const Value& fields, References& references);

    virtual ~Marker() = default;

    static void Register(std::string_view type, Reader read);
    /// From a record with "type", "time" and the type's fields. Throws FormatError for an unknown type.
    static std::shared_ptr<Marker> Read(const Value& record, References& references);

    /// In seconds.
    double time = 0;
};

/// Implemented by components that want the markers of the track that their object is bound to.
class IMarkerReceiver {
public:
    virtual void OnNotify(const Marker& marker) = 0;

protected:
    ~IMarkerReceiver() = default;
};

/// Stands at namespace scope: `const RegisterMarker<Thunder> registered("Thunder");`
template <std::derived_from<Marker> T>
struct RegisterMarker {
    explicit RegisterMarker(std::string_view type) {
        Marker::Register(type, [](const Value& fields, References& references) -> std::shared_ptr<Marker> {
            const auto marker = std::make_shared<T>();
            Codec<T>::Read(fields, *marker, references);
            return marker;
        });
    }
};

} // namespace Engine
