#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

namespace Engine {

/// Memory on the graphics device that shaders read and compute passes write: a storage buffer, which is
/// also an index or a vertex buffer. Its size is fixed; what it holds lives on the device only. Main thread
/// only; it needs a device from the first write.
///
/// Held by `shared_ptr`: the mesh or renderer that makes one keeps it, and a drawer may keep it too.
class GraphicsBuffer {
public:
    /// What it may be bound as; a shader reads a `Raw` buffer as a plain array of floats or uints.
    enum Target : unsigned { Vertex = 1, Index = 2, Structured = 4, Raw = 8 };

    /// `count` elements of `stride` bytes, all zero. Throws ArgumentError for sizes that are not positive.
    GraphicsBuffer(unsigned targets, int count, int stride);
    GraphicsBuffer(const GraphicsBuffer&) = delete;
    GraphicsBuffer& operator=(const GraphicsBuffer&) = delete;
    ~GraphicsBuffer();

    unsigned Targets() const { return m_targets; }
    int Count() const { return m_count; }
    int Stride() const { return m_stride; }
    std::size_t ByteSize() const { return static_cast<std::size_t>(m_count) * m_stride; }

    /// From the first byte. Throws ArgumentError for more than the buffer holds.
    void SetData(std::span<const std::byte> bytes);
    template <class T>
    void SetData(std::span<const T> values) {
        SetData(std::as_bytes(values));
    }
    /// Reads the device's copy back, for checks and tests; slow.
    std::vector<std::byte> GetData() const;
    template <class T>
    std::vector<T> GetData() const {
        const std::vector<std::byte> bytes = GetData();
        std::vector<T> values(bytes.size() / sizeof(T));
        std::memcpy(values.data(), bytes.data(), values.size() * sizeof(T));
        return values;
    }

    /// The device's name for it, made on the first call. Graphics only.
    unsigned DeviceId() const;

private:
    unsigned m_targets;
    int m_count;
    int m_stride;
    mutable unsigned m_id = 0;
};

} // namespace Engine
