/*
 * Reads ".mask" files, whose required "paths" list becomes the mask's paths as it stands, without
 * being matched against a skeleton, so a path that names no object still loads.
 */
#include "engine/animation/clips/AvatarMask.h"

#include "base/text/Json.h"
#include "engine/assets/Importer.h"
#include "engine/scene/types/RegisterType.h"

namespace Engine {
namespace {

Handle<Asset> Import(AssetFile& file) {
    auto paths = Decode<std::vector<std::string>>(ParseJson(file.bytes).Member("paths"));
    const auto mask = Asset::Create<AvatarMask>();
    mask->paths = std::move(paths);
    return mask;
}

const RegisterType<AvatarMask, Asset> registered("AvatarMask");
const RegisterImporter<AvatarMask, Asset> importer({".mask"}, Import);

} // namespace
} // namespace Engine
