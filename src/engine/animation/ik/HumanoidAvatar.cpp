/*
 * Reads an avatar's JSON into one path for each role, and registers the type and its importer
 * under the file's ending.
 */
#include "engine/animation/ik/HumanoidAvatar.h"

#include "base/text/Format.h"
#include "base/text/Json.h"
#include "engine/assets/Importer.h"
#include "engine/scene/types/RegisterType.h"

namespace Engine {
namespace {

Handle<Asset> Import(AssetFile& file) {
    const Value document = ParseJson(file.bytes);
    const auto avatar = Asset::Create<HumanoidAvatar>();
    // Only roles named in the file are written, so the others keep the empty path that marks them
    // as absent.
    for (const auto& [role, path] : document.Member("bones").AsRecord()) {
        const std::optional<HumanBodyBones> bone = HumanBoneByName(role);
        if (!bone)
            throw FormatError(Format("no humanoid bone is called {0}", role));
        avatar->paths[static_cast<std::size_t>(*bone)] = path.AsString();
    }
    return avatar;
}

const RegisterType<HumanoidAvatar, Asset> registered("HumanoidAvatar");
const RegisterImporter<HumanoidAvatar, Asset> importer({".avatar"}, Import);

} // namespace
} // namespace Engine
