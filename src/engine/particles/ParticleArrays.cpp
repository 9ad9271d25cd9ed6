#include "engine/particles/ParticleArrays.h"

namespace Engine {

template <class Visit>
void ParticleArrays::ForEach(Visit visit) {
    for (Axes* axes : {&position, &velocity, &animatedVelocity, &startSizeAxes, &forceChance})
        visit(axes->x), visit(axes->y), visit(axes->z);
    visit(age), visit(lifetime);
    visit(startSize), visit(rotation), visit(spin), visit(startColor);
    visit(gravityModifier), visit(sizeChance), visit(colorChance), visit(seed);
    visit(noiseSize), visit(trailLifetime), visit(trail), visit(killed);
}

void ParticleArrays::Clear() {
    ForEach([](auto& values) { values.clear(); });
}

void ParticleArrays::Add(Particle particle) {
    const auto add = [](Axes& axes, Vector3 value) {
        axes.x.push_back(value.x);
        axes.y.push_back(value.y);
        axes.z.push_back(value.z);
    };
    add(position, particle.position);
    add(velocity, particle.velocity);
    add(animatedVelocity, particle.animatedVelocity);
    age.push_back(particle.age);
    lifetime.push_back(particle.lifetime);
    startSize.push_back(particle.startSize);
    add(startSizeAxes, particle.startSizeAxes);
    rotation.push_back(particle.rotation);
    spin.push_back(particle.spin);
    startColor.push_back(particle.startColor);
    gravityModifier.push_back(particle.gravityModifier);
    add(forceChance, particle.forceChance);
    sizeChance.push_back(particle.sizeChance);
    colorChance.push_back(particle.colorChance);
    seed.push_back(particle.seed);
    noiseSize.push_back(particle.noiseSize);
    trailLifetime.push_back(particle.trailLifetime);
    trail.push_back(std::move(particle.trail));
    killed.push_back(particle.killed);
}

void ParticleArrays::RemoveFirst() {
    ForEach([](auto& values) { values.erase(values.begin()); });
}

void ParticleArrays::Keep(const std::vector<std::uint8_t>& keep) {
    const std::size_t size = Size();
    std::size_t first = 0;
    while (first < size && keep[first])
        ++first;
    if (first == size)
        return;
    ForEach([&](auto& values) {
        std::size_t to = first;
        for (std::size_t from = first + 1; from < size; ++from) {
            if (keep[from])
                values[to++] = std::move(values[from]);
        }
        values.resize(to);
    });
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
