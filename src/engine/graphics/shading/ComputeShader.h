#pragma once

#include "engine/assets/Asset.h"
#include "engine/graphics/shading/PropertyBlock.h"

#include <memory>

namespace Engine {

class GpuProgram;

/// A compute pass, GLSL ES 3.10 without its version line, which writes storage buffers that draws then read.
/// It is compiled on its first dispatch. Main thread only.
class ComputeShader final : public Asset {
public:
    explicit ComputeShader(std::string code);
    ~ComputeShader() override;

    /// Runs this many work groups. Uniforms take their values from the block by name, and each storage
    /// block is bound to the block's buffer of its name. Throws StateError where the device has no compute
    /// passes, ArgumentError while a storage block has no buffer, and FormatError, every time, for code
    /// that does not compile.
    void Dispatch(const PropertyBlock& values, int groupsX, int groupsY = 1, int groupsZ = 1);

private:
    void OnDestroy() override;

    std::string m_code;
    std::unique_ptr<GpuProgram> m_program;
    std::string m_error;
};

} // namespace Engine
