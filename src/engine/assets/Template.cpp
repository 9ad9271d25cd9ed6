/*
 * Imports ".prefab" files by letting ObjectReader fill the one object that a new Template creates
 * for itself in the workshop scene.
 */
#include "engine/assets/Template.h"

#include "base/text/Json.h"
#include "engine/assets/ObjectReader.h"
#include "engine/scene/Scenes.h"

namespace Engine {
namespace {

Handle<Asset> Import(AssetFile& file) {
    const Value record = ParseJson(file.bytes);
    const std::string stem = std::filesystem::path(file.path).stem();
    // A record without a "name" takes the file's stem: "props/lamp.prefab" becomes "lamp".
    const auto asset = Asset::Create<Template>(record.MemberOr("name", stem).AsString());
    ObjectReader reader(file);
    reader.Build(record, asset->Root());
    reader.SetFields();
    return asset;
}

const RegisterImporter<Template, Asset> importer({".prefab"}, Import);

} // namespace

// The root is created from a copy of the name, which is moved from only afterwards.
Template::Template(std::string name) : m_root(Scenes::Workshop().CreateObject(name)) {
    SetName(std::move(name));
}

} // namespace Engine
