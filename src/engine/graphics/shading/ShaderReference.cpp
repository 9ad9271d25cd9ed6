#include "engine/graphics/shading/ShaderReference.h"

#include "base/text/Format.h"
#include "engine/assets/Importer.h"
#include "engine/graphics/resources/BuiltIn.h"

namespace Engine {

Handle<Shader> ResolveShader(AssetFile& file, const std::string& reference) {
    const bool isPath = reference.ends_with(".shader") || reference.starts_with(BuiltIn::kPrefix);
    if (Handle<Shader> shader = isPath ? file.Load<Shader>(reference) : Shader::Find(reference))
        return shader;
    throw FormatError(Format("there is no shader {0}", reference));
}

Keywords ReadKeywords(const Value& list) {
    Keywords keywords;
    for (const Value& keyword : list.AsList())
        keywords.EnableKeyword(keyword.AsString());
    return keywords;
}

} // namespace Engine
