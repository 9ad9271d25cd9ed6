#pragma once

#include "engine/graphics/shading/Keywords.h"
#include "engine/graphics/shading/ShaderSource.h"

#include <map>

namespace Engine {

class GpuProgram;

struct ShaderGlobals : PropertyBlock, Keywords {};

/// Passes of GLSL ES. Each variant is compiled when it is first drawn; one that does not compile is logged
/// once, by the shader's name, and draws nothing. Files end in ".shader".
class Shader final : public Asset {
public:
    explicit Shader(ShaderSource source);
    /// From a shader file's text. Throws FormatError.
    explicit Shader(std::string_view text) : Shader(ShaderSource::Parse(text)) {}

    /// By the name on its "#shader" line: among the engine's own, the loaded ones and those of the open
    /// bundles, and last as the package's "Shaders/<name>.shader". Empty when there is none.
    static Handle<Shader> Find(std::string_view name);

    /// The values and keywords that every shader sees.
    static ShaderGlobals& Globals();

    const ShaderSource& Source() const { return m_source; }
    int PassCount() const { return static_cast<int>(m_source.passes.size()); }
    /// The first pass with the tag, or -1.
    int FindPass(std::string_view tag) const;

private:
    friend class GpuProgram;

    void OnDestroy() override;

    ShaderSource m_source;
    /// By pass and keyword bits; empty for a variant that failed.
    std::map<std::pair<int, std::uint64_t>, std::shared_ptr<GpuProgram>> m_variants;
};

} // namespace Engine
