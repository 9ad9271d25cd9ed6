#pragma once

#include "engine/graphics/shading/PropertyBlock.h"
#include "engine/graphics/shading/RenderState.h"

#include <functional>

namespace Engine {

/// A shader file taken apart; docs/graphics.md gives the format.
struct ShaderSource {
    /// The tag of the passes that cameras draw.
    static constexpr std::string_view kForwardTag = "Forward";
    static constexpr std::size_t kMaxKeywords = 31;

    struct Pass {
        std::string tag;
        RenderState state;
        /// GLSL ES 3.00 without the version line.
        std::string vertex;
        std::string fragment;
    };

    /// What a texture property shows while no texture is set.
    enum class Blank { White, Black, FlatNormal };

    /// Gives the text of an included file by its name.
    using Include = std::function<std::string(std::string_view)>;

    /// Throws FormatError with the line.
    static ShaderSource Parse(std::string_view text, const Include& include = {});

    std::string name;
    int queue = RenderQueue::kGeometry;
    PropertyBlock defaults;
    std::vector<std::pair<PropertyId, Blank>> blanks;
    std::vector<PropertyId> keywords;
    std::vector<Pass> passes;
};

} // namespace Engine
