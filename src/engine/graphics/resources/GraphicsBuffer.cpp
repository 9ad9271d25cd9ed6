/*
 * Holds a fixed-size buffer whose device memory is made only when DeviceId is first called, by a
 * write, a read or a binding. Until then m_id is 0, and the destructor has nothing to delete.
 */
#include "engine/graphics/resources/GraphicsBuffer.h"

#include "base/text/Format.h"
#include "engine/Prelude.h"
#include "engine/graphics/device/GpuBuffer.h"

namespace Engine {

GraphicsBuffer::GraphicsBuffer(unsigned targets, int count, int stride)
    : m_targets(targets), m_count(count), m_stride(stride) {
    if (count <= 0 || stride <= 0)
        throw ArgumentError(Format("a buffer cannot have {0} elements of {1} bytes", count, stride));
}

GraphicsBuffer::~GraphicsBuffer() {
    if (m_id)
        GpuBuffer::Delete(m_id);
}

void GraphicsBuffer::SetData(std::span<const std::byte> bytes) {
    // Checked before DeviceId, so a refused write creates nothing. Three elements of 12 bytes take
    // up to 36 bytes.
    if (bytes.size() > ByteSize())
        throw ArgumentError(Format("a buffer of {0} bytes cannot take {1}", ByteSize(), bytes.size()));
    GpuBuffer::Write(DeviceId(), bytes);
}

std::vector<std::byte> GraphicsBuffer::GetData() const {
    // Has to come before the read, which could otherwise miss what compute passes wrote.
    GpuBuffer::AwaitComputeWrites();
    return GpuBuffer::Read(DeviceId(), ByteSize());
}

unsigned GraphicsBuffer::DeviceId() const {
    if (!m_id)
        m_id = GpuBuffer::Create(ByteSize());
    return m_id;
}

} // namespace Engine
