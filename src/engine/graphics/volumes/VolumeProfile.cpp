#include "engine/graphics/volumes/VolumeProfile.h"

#include "base/text/Format.h"
#include "base/text/Json.h"
#include "engine/assets/Importer.h"

namespace Engine {
namespace {

std::unique_ptr<VolumeComponent> ReadComponent(const Value& entry, AssetFile& file) {
    const std::string& typeName = entry.Member("type").AsString();
    const VolumeComponentType* type = VolumeComponentType::Find(typeName);
    if (!type)
        throw FormatError(Format("no volume component is called {0}", typeName));
    auto component = type->create();
    for (const auto& [field, value] : entry.AsRecord()) {
        if (field == "active")
            component->active = value.AsBool();
        else if (field != "type")
            type->setField(*component, field, value, file);
    }
    return component;
}

Handle<Asset> Import(AssetFile& file) {
    const Value document = ParseJson(file.bytes);
    const auto profile = Asset::Create<VolumeProfile>();
    for (const Value& entry : document.Member("components").AsList())
        profile->Add(ReadComponent(entry, file));
    return profile;
}

const RegisterType<VolumeProfile, Asset> registered("VolumeProfile");
const RegisterImporter<VolumeProfile, Asset> importer({".volume"}, Import);

} // namespace

void VolumeProfile::Add(std::unique_ptr<VolumeComponent> component) {
    const VolumeComponent& added = *component;
    std::erase_if(m_components, [&](const auto& other) { return typeid(*other) == typeid(added); });
    m_components.push_back(std::move(component));
    ++m_revision;
}

} // namespace Engine
