/*
 * Loads a profile from a JSON file. Import creates the asset and sets each entry of the document
 * through the type's field table, whose names Describe supplies, so renaming a field there changes
 * the file format.
 */
#include "game/gameplay/school/FlockGfxProfile.h"

#include "base/text/Json.h"
#include "engine/assets/Importer.h"
#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {

Handle<Asset> Import(AssetFile& file) {
    const Value document = ParseJson(file.bytes);
    const auto profile = Asset::Create<FlockGfxProfile>();
    const TypeInfo& type = TypeInfo::Of(*profile);
    // Fields that the document leaves out keep their defaults, such as both shadow switches on.
    for (const auto& [field, value] : document.AsRecord())
        type.SetField(static_cast<Object*>(profile.Get()), field, value, file);
    return profile;
}

const RegisterType<FlockGfxProfile, Asset> registered("FlockGfxProfile");
const RegisterImporter<FlockGfxProfile> importer({".asset"}, Import);

} // namespace

void FlockGfxProfile::Describe(TypeBuilder<FlockGfxProfile>& type) {
    type.Field<&FlockGfxProfile::prefab>("prefab")
        .Field<&FlockGfxProfile::mesh>("mesh")
        .Field<&FlockGfxProfile::material>("material")
        .Field<&FlockGfxProfile::castShadows>("castShadows")
        .Field<&FlockGfxProfile::receiveShadows>("receiveShadows");
}

} // namespace Game
