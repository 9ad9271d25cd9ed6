#include "engine/particles/Shapes.h"

#include "engine/math/Random.h"
#include "engine/particles/settings/ParticleSettings.h"

namespace Engine {
namespace {

/// A share of the radius that fills a ring (2 dimensions) or a shell (3) evenly.
float RandomReach(const ShapeModule& shape, float dimensions, Random& random) {
    const float hollow = std::pow(1 - Math::Clamp01(shape.radiusThickness), dimensions);
    return std::pow(random.Range(hollow, 1.0f), 1 / dimensions);
}

Vector3 RandomSpoke(const ShapeModule& shape, Random& random) {
    const float angle = random.Unit() * shape.arc * Math::kDegToRad;
    return {std::cos(angle), std::sin(angle), 0};
}

Ray SampleBall(const ShapeModule& shape, Random& random) {
    Vector3 outward = random.OnUnitSphere();
    if (shape.shapeType == ShapeType::Hemisphere)
        outward.z = std::abs(outward.z);
    return {outward * (shape.radius * RandomReach(shape, 3, random)), outward};
}

Ray SampleDisc(const ShapeModule& shape, Random& random) {
    const Vector3 spoke = RandomSpoke(shape, random);
    const float reach = RandomReach(shape, 2, random);
    const float tilt = (shape.shapeType == ShapeType::Cone ? shape.angle * reach : 90) * Math::kDegToRad;
    return {spoke * (shape.radius * reach), spoke * std::sin(tilt) + Vector3::Forward() * std::cos(tilt)};
}

Ray SampleUnplaced(const ShapeModule& shape, Random& random) {
    switch (shape.shapeType) {
    case ShapeType::Sphere:
    case ShapeType::Hemisphere:
        return SampleBall(shape, random);
    case ShapeType::Box:
        return {Vector3{random.Unit(), random.Unit(), random.Unit()} - Vector3::One() / 2};
    case ShapeType::SingleSidedEdge:
        return {Vector3::Right() * (shape.radius * random.Range(-1.0f, 1.0f)), Vector3::Up()};
    default:
        return SampleDisc(shape, random);
    }
}

} // namespace

Ray SampleShape(const ShapeModule& shape, Random& random) {
    if (!shape.enabled)
        return {};
    Ray start = SampleUnplaced(shape, random);
    if (shape.randomDirectionAmount > 0)
        start.direction = Vector3::Slerp(start.direction, random.OnUnitSphere(), shape.randomDirectionAmount);
    const Quaternion rotation = Quaternion::Euler(shape.rotation);
    return {shape.position + rotation * Vector3::Scale(start.origin, shape.scale),
            rotation * start.direction};
}

} // namespace Engine
