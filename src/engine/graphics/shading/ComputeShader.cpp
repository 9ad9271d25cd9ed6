/*
 * Runs a compute pass, compiling its code on the first dispatch and keeping either the program or
 * the error text for later ones. The device checks come before compilation, so a missing device
 * feature is not recorded as an error of the code.
 */
#include "engine/graphics/shading/ComputeShader.h"

#include "engine/graphics/Graphics.h"
#include "engine/graphics/device/Device.h"
#include "engine/graphics/device/GpuProgram.h"
#include "engine/scene/types/RegisterType.h"

namespace Engine {
namespace {

const RegisterType<ComputeShader, Asset> registered("ComputeShader");

} // namespace

ComputeShader::ComputeShader(std::string code) : m_code(std::move(code)) {}

// Defined here because deleting the program needs the complete GpuProgram, which the header only
// declares.
ComputeShader::~ComputeShader() = default;

void ComputeShader::Dispatch(const PropertyBlock& values, int groupsX, int groupsY, int groupsZ) {
    Device::Require();
    if (!Graphics::SupportsComputeShaders())
        throw StateError("this device has no compute passes");
    // Code that failed once is not compiled again; each later dispatch throws the kept text.
    if (!m_error.empty())
        throw FormatError(m_error);
    if (!m_program) {
        try {
            m_program = GpuProgram::Compute(m_code);
        } catch (const FormatError& error) {
            m_error = error.what();
            throw;
        }
    }
    const PropertyBlock* const blocks[] = {&values};
    if (!m_program->HasBuffers(blocks))
        throw ArgumentError("a storage block of the compute pass has no buffer");
    m_program->Dispatch(blocks, groupsX, groupsY, groupsZ);
    // Reached only when nothing above threw, so refused dispatches are not counted.
    ++Graphics::Stats().dispatches;
}

void ComputeShader::OnDestroy() {
    m_program.reset();
}

} // namespace Engine
