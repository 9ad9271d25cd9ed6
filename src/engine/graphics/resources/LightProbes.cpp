/*
 * Reads light probes from a JSON list and blends their colours for a position by inverse squared
 * distance.
 */
#include "engine/graphics/resources/LightProbes.h"

#include "base/text/Json.h"
#include "engine/assets/Importer.h"
#include "engine/scene/types/RegisterType.h"

namespace Engine {
namespace {

Handle<Asset> Import(AssetFile& file) {
    std::vector<LightProbes::Probe> probes;
    const Value document = ParseJson(file.bytes);
    for (const Value& probe : document.AsList())
        probes.push_back({Decode<Vector3>(probe.Member("position")), Decode<Color>(probe.Member("color"))});
    return Asset::Create<LightProbes>(std::move(probes));
}

const RegisterType<LightProbes, Asset> registered("LightProbes");
const RegisterImporter<LightProbes, Asset> importer({".probes"}, Import);

} // namespace

LightProbes::LightProbes(std::vector<Probe> probes) : m_probes(std::move(probes)) {
    // Sample falls back on the first probe, so there must be one.
    if (m_probes.empty())
        throw ArgumentError("a set of light probes cannot be empty");
}

Color LightProbes::Sample(Vector3 position) const {
    Color sum;
    float total = 0;
    for (const Probe& probe : m_probes) {
        // The addend keeps the weight finite at a probe itself: about 10000 there, against about 1
        // for a probe one unit away.
        const float weight = 1 / ((probe.position - position).SqrMagnitude() + 1e-4f);
        sum += probe.color * weight;
        total += weight;
    }
    // Distances whose squares overflow to infinity give weights of 0, and a sum of those cannot be
    // divided by.
    return total > 0 ? sum / total : m_probes.front().color;
}

} // namespace Engine
