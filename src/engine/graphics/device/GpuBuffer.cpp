/*
 * Creates, fills, reads back and deletes device buffers by their GL names. Create() opens a
 * context if there is none, and the other calls rely on it.
 */
#include "engine/graphics/device/GpuBuffer.h"

#include "engine/graphics/device/Device.h"

#include <GLES3/gl31.h>
#include <cstring>

namespace Engine::GpuBuffer {

// GL_COPY_WRITE_BUFFER is bound for these, which no draw uses, so that no binding of the draws is disturbed.

unsigned Create(std::size_t size) {
    Device::Require();
    GLuint id = 0;
    glGenBuffers(1, &id);
    glBindBuffer(GL_COPY_WRITE_BUFFER, id);
    // Without data, glBufferData would leave the contents undefined.
    const std::vector<std::byte> zeros(size);
    glBufferData(GL_COPY_WRITE_BUFFER, static_cast<GLsizeiptr>(size), zeros.data(), GL_DYNAMIC_DRAW);
    return id;
}

void Delete(unsigned id) {
    glDeleteBuffers(1, &id);
}

void Write(unsigned id, std::span<const std::byte> bytes) {
    glBindBuffer(GL_COPY_WRITE_BUFFER, id);
    // Starts at byte 0 and cannot grow the buffer: more bytes than Create() reserved make GL
    // refuse the whole write.
    glBufferSubData(GL_COPY_WRITE_BUFFER, 0, static_cast<GLsizeiptr>(bytes.size()), bytes.data());
}

std::vector<std::byte> Read(unsigned id, std::size_t size) {
    std::vector<std::byte> bytes(size);
    glBindBuffer(GL_COPY_WRITE_BUFFER, id);
    // If the mapping fails, the answer is still of the full size, all zeros.
    if (const void* mapped =
            glMapBufferRange(GL_COPY_WRITE_BUFFER, 0, static_cast<GLsizeiptr>(size), GL_MAP_READ_BIT)) {
        std::memcpy(bytes.data(), mapped, size);
        glUnmapBuffer(GL_COPY_WRITE_BUFFER);
    }
    return bytes;
}

void AwaitComputeWrites() {
    // Compute passes and glMemoryBarrier came with 3.1, so below it there is nothing to wait for.
    if (Device::Version() >= 310)
        glMemoryBarrier(GL_SHADER_STORAGE_BARRIER_BIT | GL_ELEMENT_ARRAY_BARRIER_BIT |
                        GL_VERTEX_ATTRIB_ARRAY_BARRIER_BIT | GL_BUFFER_UPDATE_BARRIER_BIT);
}

} // namespace Engine::GpuBuffer
