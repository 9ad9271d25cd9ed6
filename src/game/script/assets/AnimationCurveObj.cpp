/*
 * Reads the "curve" member of a JSON file into a new AnimationCurveObj, and registers the type and
 * its ".asset" importer during static initialisation, before anything asks for such a file.
 */
#include "game/script/assets/AnimationCurveObj.h"

#include "base/text/Json.h"
#include "engine/assets/Importer.h"
#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {

Handle<Asset> Import(AssetFile& file) {
    Curve curve = Decode<Curve>(ParseJson(file.bytes).Member("curve"));
    const auto asset = Asset::Create<AnimationCurveObj>();
    asset->curve = std::move(curve);
    return asset;
}

const RegisterType<AnimationCurveObj, Asset> registered("AnimationCurveObj");
const RegisterImporter<AnimationCurveObj> importer({".asset"}, Import);

} // namespace
} // namespace Game
