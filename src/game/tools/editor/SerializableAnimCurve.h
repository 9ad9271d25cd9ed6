#pragma once

#include "engine/math/Curve.h"
#include "game/core/Prelude.h"
#include "game/datapool/records/IXmlElement.h"

namespace Game::Tools {

/// A curve as an XML element: "preWrapMode" and "postWrapMode" as integers, and a "KeyFrame" child for each
/// key with "time", "value", "inTangent", "outTangent", "inWeight", "outWeight" and "weightedMode". Numbers
/// are written in their shortest round-trip form.
class SerializableAnimCurve : public IXmlElement {
public:
    /// Adds the element's keys to the curve, which refuses a time that it has already; every child counts,
    /// whatever its name. Throws FormatError at a missing or malformed number, or a child that is no element,
    /// keeping what was read before it.
    void LoadData(const pugi::xml_node& element) override;
    /// Writes into an element that the caller has made and named.
    void ExportData(pugi::xml_node& element) const override;

    Curve curve;
};

} // namespace Game::Tools
