/*
 * Packs a particle set's fields into columns inside one heap block, and converts between that
 * layout and whole Particle values. ForEachColumn is the one list of the packed columns, and the
 * growing, shifting and compacting code goes through it, so a field missing there would get no
 * memory. Add and Read name the fields themselves and must list the same ones. Trails own memory
 * and so sit in a separate vector, which is changed alongside the block to keep one index meaning
 * one particle.
 */
#include "engine/particles/ParticleArrays.h"

#include <algorithm>
#include <cstring>

namespace Engine {
namespace {

/// Each column starts on a boundary that vector loads like.
constexpr std::size_t kColumnAlignment = 16;

// Rounds up to a multiple of 16: 12 flags of one byte take 16 bytes, 12 floats take 48 as they
// are, and 0 stays 0.
std::size_t Aligned(std::size_t bytes) {
    return (bytes + kColumnAlignment - 1) / kColumnAlignment * kColumnAlignment;
}

} // namespace

template <class Visit>
void ParticleArrays::ForEachColumn(Visit visit) {
    for (Axes* axes : {&position, &velocity, &animatedVelocity, &startSizeAxes, &forceChance})
        visit(axes->x), visit(axes->y), visit(axes->z);
    visit(age), visit(lifetime), visit(startSize), visit(rotation), visit(spin), visit(startColor);
    visit(gravityModifier), visit(sizeChance), visit(colorChance), visit(seed), visit(noiseSize);
    visit(trailLifetime), visit(killed);
}

void ParticleArrays::Reserve(std::size_t count) {
    if (count <= m_capacity)
        return;
    // Growing by half keeps repeated Add calls from copying the block each time: the first
    // particle gives room for 8, the ninth for max(9, 12, 8) = 12.
    const std::size_t capacity = std::max({count, m_capacity + m_capacity / 2, std::size_t{8}});
    std::size_t bytes = 0;
    ForEachColumn([&](auto& column) { bytes += Aligned(capacity * sizeof(*column.data())); });
    // Every column's type is trivially copyable, and new[] gives at least 16-byte alignment.
    auto block = std::make_unique<std::byte[]>(bytes);
    std::size_t offset = 0;
    // This walk must give each column the same number of bytes as the sum above, or the last ones
    // would run past the block. The old block stays owned by m_block until all columns are copied
    // out of it.
    ForEachColumn([&](auto& column) {
        using T = std::remove_pointer_t<decltype(column.m_values)>;
        auto* values = reinterpret_cast<T*>(block.get() + offset);
        if (m_size > 0)
            std::memcpy(values, column.m_values, m_size * sizeof(T));
        column.m_values = values;
        offset += Aligned(capacity * sizeof(T));
    });
    m_block = std::move(block);
    m_capacity = capacity;
}

void ParticleArrays::Clear() {
    m_size = 0;
    trail.clear();
}

void ParticleArrays::Add(Particle particle) {
    // Has to come before the writes, since growth moves the columns. The size goes up last, so
    // that Reserve copies only the particles that were there before.
    Reserve(m_size + 1);
    const std::size_t at = m_size;
    position.Set(at, particle.position);
    velocity.Set(at, particle.velocity);
    animatedVelocity.Set(at, particle.animatedVelocity);
    age[at] = particle.age;
    lifetime[at] = particle.lifetime;
    startSize[at] = particle.startSize;
    startSizeAxes.Set(at, particle.startSizeAxes);
    rotation[at] = particle.rotation;
    spin[at] = particle.spin;
    startColor[at] = particle.startColor;
    gravityModifier[at] = particle.gravityModifier;
    forceChance.Set(at, particle.forceChance);
    sizeChance[at] = particle.sizeChance;
    colorChance[at] = particle.colorChance;
    seed[at] = particle.seed;
    noiseSize[at] = particle.noiseSize;
    trailLifetime[at] = particle.trailLifetime;
    killed[at] = particle.killed;
    trail.push_back(std::move(particle.trail));
    ++m_size;
}

void ParticleArrays::RemoveFirst(std::size_t count) {
    count = std::min(count, m_size);
    if (count == 0)
        return;
    ForEachColumn([&](auto& column) {
        // The source and target overlap whenever more particles stay than go, which memmove allows
        // and memcpy does not.
        std::memmove(column.m_values, column.m_values + count, (m_size - count) * sizeof(*column.m_values));
    });
    trail.erase(trail.begin(), trail.begin() + static_cast<std::ptrdiff_t>(count));
    m_size -= count;
}

// Particles of one lifetime die oldest first, so the dead are mostly the first few, which one move of each
// column drops.
void ParticleArrays::Keep(const std::vector<std::uint8_t>& keep) {
    std::size_t first = 0;
    while (first < m_size && keep[first])
        ++first;
    if (first == m_size)
        return;
    // Now `first` is the first dead particle and `next` the first living one after it. Flags 0 0 1
    // 1 give 0 and 2, a plain RemoveFirst(2); flags 1 0 1 0 1 give 1 and 2 and go on to the
    // compaction below.
    std::size_t next = first;
    while (next < m_size && !keep[next])
        ++next;
    if (first == 0 &&
        std::all_of(keep.begin() + static_cast<std::ptrdiff_t>(next),
                    keep.begin() + static_cast<std::ptrdiff_t>(m_size), [](auto kept) { return kept; })) {
        RemoveFirst(next);
        return;
    }
    // Slides the kept entries down in order and answers the new count. With 1 0 1 0 1, entry 2
    // goes to 1 and entry 4 to 2, leaving 3. m_size must hold its old value until every column and
    // the trails have been through this.
    const auto close = [&](auto& values) {
        std::size_t to = first;
        for (std::size_t from = next; from < m_size; ++from) {
            if (keep[from])
                values[to++] = std::move(values[from]);
        }
        return to;
    };
    ForEachColumn(close);
    const std::size_t kept = close(trail);
    trail.resize(kept);
    m_size = kept;
}

void ParticleArrays::Read(std::size_t index, Particle& into) const {
    into.position = position[index];
    into.velocity = velocity[index];
    into.animatedVelocity = animatedVelocity[index];
    into.age = age[index];
    into.lifetime = lifetime[index];
    into.startSize = startSize[index];
    into.startSizeAxes = startSizeAxes[index];
    into.rotation = rotation[index];
    into.spin = spin[index];
    into.startColor = startColor[index];
    into.gravityModifier = gravityModifier[index];
    into.forceChance = forceChance[index];
    into.sizeChance = sizeChance[index];
    into.colorChance = colorChance[index];
    into.seed = seed[index];
    into.noiseSize = noiseSize[index];
    into.trailLifetime = trailLifetime[index];
    into.trail = trail[index];
    into.killed = killed[index] != 0;
}

} // namespace Engine
