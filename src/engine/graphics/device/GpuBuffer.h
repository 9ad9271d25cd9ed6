#pragma once

#include <cstddef>
#include <span>
#include <vector>

/// Buffers on the device for GraphicsBuffer, and the compute passes that write them.
namespace Engine::GpuBuffer {

/// A buffer of this many zero bytes.
unsigned Create(std::size_t size);
void Delete(unsigned id);
void Write(unsigned id, std::span<const std::byte> bytes);
std::vector<std::byte> Read(unsigned id, std::size_t size);

/// Makes the writes of compute passes so far visible to what is drawn or read next.
void AwaitComputeWrites();

} // namespace Engine::GpuBuffer
