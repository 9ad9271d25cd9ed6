#pragma once

#include "engine/graphics/shading/Shader.h"

#include <span>

namespace Engine {

/// One variant of a shader's pass on the device.
class GpuProgram {
public:
    /// The blocks that a draw takes its values from; the first that has a value gives it. May hold nullptr.
    using Values = std::span<const PropertyBlock* const>;

    /// The variant for the material's keywords and the global ones. nullptr if it does not compile. A
    /// procedural variant, which reads its vertices from storage buffers, is GLSL ES 3.10.
    static GpuProgram* Of(Shader& shader, int pass, const Keywords& keywords, bool skinned,
                          bool instanced = false, bool procedural = false);
    /// A compute pass of GLSL ES 3.10. Throws FormatError with the compiler's message.
    static std::unique_ptr<GpuProgram> Compute(const std::string& code);

    GpuProgram();
    GpuProgram(const GpuProgram&) = delete;
    GpuProgram& operator=(const GpuProgram&) = delete;
    ~GpuProgram();

    /// Makes this the current program and sets all its uniforms. May change the bound framebuffer.
    void Use(Values values, std::span<const Matrix4x4> bones,
             std::span<const Matrix4x4> instances = {}) const;
    /// Whether every storage block that the program reads has a buffer among the values, which are bound
    /// by the block's name when it is used.
    bool HasBuffers(Values values) const;
    /// Uses the program and runs this many work groups of its compute pass.
    void Dispatch(Values values, int groupsX, int groupsY, int groupsZ) const;

private:
    struct Uniform {
        PropertyId id;
        int location;
        unsigned type;
        int count;
        /// Without a value: the tiling that changes nothing for "<texture>_ST", else zero.
        Vector4 fallback;
        /// For "<texture>_TexelSize".
        std::optional<PropertyId> sizeOf;
    };

    struct Sampler {
        PropertyId id;
        ShaderSource::Blank blank;
    };

    struct StorageBlock {
        PropertyId id;
        int binding;
    };

    /// Throws FormatError with the compiler's message.
    void Link(const ShaderSource& source, int pass, std::uint64_t keywordBits);
    void Attach(unsigned stage, const std::string& code);
    void ListUniforms(const ShaderSource* source);
    void ListStorageBlocks();
    static void Set(const Uniform& uniform, Values values);

    unsigned m_id;
    std::vector<Uniform> m_uniforms;
    /// By texture unit.
    std::vector<Sampler> m_samplers;
    std::vector<StorageBlock> m_storageBlocks;
};

} // namespace Engine
