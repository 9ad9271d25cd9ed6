#pragma once

#include "engine/graphics/shading/Shader.h"

namespace Engine {

/// The shader variants that some content needs; it keeps their shaders loaded. Files end in
/// ".shadervariants".
class ShaderVariantCollection final : public Asset {
public:
    struct Variant {
        Handle<Shader> shader;
        Keywords keywords;
    };

    std::vector<Variant> variants;
};

} // namespace Engine
