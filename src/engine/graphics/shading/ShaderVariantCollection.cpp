#include "engine/graphics/shading/ShaderVariantCollection.h"

#include "base/text/Json.h"
#include "engine/assets/Importer.h"
#include "engine/graphics/shading/ShaderReference.h"
#include "engine/scene/types/RegisterType.h"

namespace Engine {
namespace {

Handle<Asset> Import(AssetFile& file) {
    const Value document = ParseJson(file.bytes);
    const auto collection = Asset::Create<ShaderVariantCollection>();
    for (const Value& variant : document.AsList()) {
        collection->variants.push_back({ResolveShader(file, variant.Member("shader").AsString()),
                                        ReadKeywords(variant.MemberOr("keywords", Value::List()))});
    }
    return collection;
}

const RegisterType<ShaderVariantCollection, Asset> registered("ShaderVariantCollection");
const RegisterImporter<ShaderVariantCollection, Asset> importer({".shadervariants"}, Import);

} // namespace
} // namespace Engine
