/*
 * Turns a JSON renderer file into a RendererData and switches its features on and off as a group.
 * Import only builds and stores the features, with their fields set; their Create waits for
 * CreateFeatures. One flag, m_created, ties Add, CreateFeatures and DisposeFeatures together.
 */
#include "engine/graphics/pipeline/RendererData.h"

#include "base/Log.h"
#include "base/text/Format.h"
#include "base/text/Json.h"
#include "engine/assets/Importer.h"
#include "engine/graphics/pipeline/FeatureType.h"

namespace Engine {
namespace {

std::unique_ptr<RendererFeature> ReadFeature(const Value& entry, AssetFile& file) {
    const std::string& typeName = entry.Member("type").AsString();
    const FeatureType* type = FeatureType::Find(typeName);
    // An unknown type ends the whole import, not just this entry.
    if (!type)
        throw FormatError(Format("no renderer feature is called {0}", typeName));
    auto feature = type->create();
    // Without a "name", the entry is called after its type.
    feature->name = entry.MemberOr("name", typeName).AsString();
    for (const auto& [field, value] : entry.AsRecord()) {
        if (field == "active")
            feature->isActive = value.AsBool();
        else if (field != "type" && field != "name")
            type->setField(*feature, field, value, file);
    }
    return feature;
}

Handle<Asset> Import(AssetFile& file) {
    const Value document = ParseJson(file.bytes);
    const auto renderer = Asset::Create<RendererData>();
    for (const Value& entry : document.Member("features").AsList())
        renderer->Add(ReadFeature(entry, file));
    return renderer;
}

const RegisterType<RendererData, Asset> registered("RendererData");
const RegisterImporter<RendererData, Asset> importer({".renderer"}, Import);

} // namespace

void RendererData::Add(std::unique_ptr<RendererFeature> feature) {
    // A renderer already in use will not run CreateFeatures again, so a late feature is created
    // here.
    if (m_created)
        Guarded([&] { feature->Create(); });
    m_features.push_back(std::move(feature));
}

void RendererData::CreateFeatures() {
    if (std::exchange(m_created, true))
        return;
    for (const auto& feature : m_features)
        Guarded([&] { feature->Create(); });
}

void RendererData::DisposeFeatures() {
    // SetRenderer and OnDestroy may both get here; the second call finds the flag down and does
    // nothing.
    if (!std::exchange(m_created, false))
        return;
    for (const auto& feature : m_features)
        Guarded([&] { feature->Dispose(); });
}

} // namespace Engine
