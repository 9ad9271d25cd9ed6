#pragma once

#include "engine/graphics/shading/Shader.h"

namespace Engine {

class AssetFile;

/// The shader that a file names, by its path or by its name. Throws FormatError when there is none.
Handle<Shader> ResolveShader(AssetFile& file, const std::string& reference);

/// A file's list of keywords.
Keywords ReadKeywords(const Value& list);

} // namespace Engine
