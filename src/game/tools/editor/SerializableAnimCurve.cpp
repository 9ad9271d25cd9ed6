/*
 * Reads and writes a curve with the same attribute names in both directions, so a name changed on
 * one side must change on the other. Enumerations travel as integers. Reading fills the curve as
 * it goes, so an error leaves it partly loaded.
 */
#include "game/tools/editor/SerializableAnimCurve.h"

#include "base/text/Format.h"
#include "base/text/NumberText.h"

#include <pugixml.hpp>

namespace Game::Tools {
namespace {

template <class T>
T Number(const pugi::xml_node& element, const char* name) {
    const pugi::xml_attribute attribute = element.attribute(name);
    // A missing attribute would otherwise read as empty text; checking here lets the error name
    // both the element and the attribute.
    if (!attribute)
        throw FormatError(Format("the element \"{0}\" has no \"{1}\"", element.name(), name));
    return Parse<T>(attribute.value());
}

// Appends without looking for an attribute of that name, so the element should come without those
// written here.
void Write(pugi::xml_node& element, const char* name, const std::string& text) {
    element.append_attribute(name).set_value(text.c_str());
}

Keyframe ReadKey(const pugi::xml_node& node) {
    // Text between the keys is a child node too, and is refused here.
    if (node.type() != pugi::node_element)
        throw FormatError("a curve holds only key elements");
    // Starting values only; each of them is overwritten below.
    Keyframe key{0, 0, 0, 0, 0, 0, WeightedMode::None};
    key.time = Number<float>(node, "time");
    key.value = Number<float>(node, "value");
    key.inTangent = Number<float>(node, "inTangent");
    key.outTangent = Number<float>(node, "outTangent");
    key.inWeight = Number<float>(node, "inWeight");
    key.outWeight = Number<float>(node, "outWeight");
    key.weightedMode = static_cast<WeightedMode>(Number<std::int32_t>(node, "weightedMode"));
    return key;
}

} // namespace

void SerializableAnimCurve::LoadData(const pugi::xml_node& element) {
    curve.preWrapMode = static_cast<CurveWrapMode>(Number<std::int32_t>(element, "preWrapMode"));
    curve.postWrapMode = static_cast<CurveWrapMode>(Number<std::int32_t>(element, "postWrapMode"));
    // Each key joins the curve before the next is read: when the third is malformed, the wrap
    // modes and the first two keys stay.
    for (const pugi::xml_node& child : element.children())
        curve.AddKey(ReadKey(child));
}

void SerializableAnimCurve::ExportData(pugi::xml_node& element) const {
    Write(element, "preWrapMode", std::to_string(static_cast<int>(curve.preWrapMode)));
    Write(element, "postWrapMode", std::to_string(static_cast<int>(curve.postWrapMode)));
    for (const Keyframe& key : curve.Keys()) {
        pugi::xml_node frame = element.append_child("KeyFrame");
        // The first pair sets the type for the braces after it, so this table holds only floats
        // and the integer mode is written apart. NumberToText keeps small values that
        // std::to_string, with its six decimals, would lose: 0.0000001 would become 0.000000.
        for (const auto& [name, number] : {std::pair("time", key.time),
                                           {"value", key.value},
                                           {"inTangent", key.inTangent},
                                           {"outTangent", key.outTangent},
                                           {"inWeight", key.inWeight},
                                           {"outWeight", key.outWeight}})
            Write(frame, name, NumberToText(number));
        Write(frame, "weightedMode", std::to_string(static_cast<int>(key.weightedMode)));
    }
}

} // namespace Game::Tools
