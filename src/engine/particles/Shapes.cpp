/*
 * Picks a random start and direction for a particle from a shape's settings. SampleShape is the
 * way in: SampleUnplaced chooses a sampler by shape type, which works around the shape's own
 * origin, and SampleShape then bends and jitters the result and places it by the shape's scale,
 * rotation and position. Spread and RandomReach turn random draws into shares of an arc, a line or
 * a radius for the samplers. All draws come from the caller's generator, and how many are made
 * depends on the settings.
 */
#include "engine/particles/Shapes.h"

#include "base/Log.h"
#include "base/Numeric.h"
#include "engine/animation/models/SkinnedMeshRenderer.h"
#include "engine/graphics/components/MeshFilter.h"
#include "engine/math/Random.h"
#include "engine/particles/settings/ParticleSettings.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

// The exchange sets the flag and hands back its old value, so only the first call with a given
// flag reaches the log.
void SayOnce(bool& said, std::string_view text) {
    if (!std::exchange(said, true))
        Log::Warning(text);
}

/// A share from 0 to 1 along an arc or a radius, by the spread mode.
float Spread(SpreadMode mode, float spread, const MinMaxCurve& speed, Random& random,
             const ShapeMoment& moment) {
    // Drawn in every mode, because sweeps() passes it to the speed curve. The lambda captures it
    // by reference, so both calls in an expression must run before share is overwritten.
    float share = random.Unit();
    const auto sweeps = [&] { return moment.time * speed.Evaluate(moment.time / moment.duration, share); };
    switch (mode) {
    case SpreadMode::Loop:
        // Taking off the floor keeps the share from 0 to 1 for negative speeds too: 2.3 sweeps
        // give 0.3, and -0.3 give 0.7.
        share = sweeps() - std::floor(sweeps());
        break;
    case SpreadMode::PingPong:
        // Rises over one sweep and falls over the next: 0.25 sweeps give 0.25, 1 gives 1, and 1.75
        // give 0.25 again.
        share = 1 - std::abs(sweeps() - 2 * std::floor(sweeps() / 2) - 1);
        break;
    case SpreadMode::BurstSpread:
        // The cast keeps this from being a whole-number division: index 3 in a burst of 4 gives
        // 0.75. An empty burst gives 0.
        share = moment.count > 0 ? static_cast<float>(moment.index) / moment.count : 0;
        break;
    default:
        break;
    }
    // Snaps down to a multiple of the spread: 0.6 with a spread of 0.25 becomes 0.5. A spread of 0
    // leaves the share continuous.
    if (spread > 0)
        share = std::floor(share / spread) * spread;
    return Math::Clamp01(share);
}

/// A share of the radius that fills a ring (2 dimensions) or a shell (3) evenly; a shell type is its rim.
float RandomReach(const ShapeModule& shape, float dimensions, bool shell, Random& random) {
    if (shell)
        return 1;
    // Area grows with the square of the radius and volume with its cube, so the draw is made in
    // that power and its root taken. In 2 dimensions a thickness of 0.5 gives a hollow of 0.25 and
    // reaches from 0.5 to 1; a thickness of 0 leaves only the rim.
    const float hollow = std::pow(1 - Math::Clamp01(shape.radiusThickness), dimensions);
    return std::pow(random.Range(hollow, 1.0f), 1 / dimensions);
}

Vector3 Spoke(const ShapeModule& shape, Random& random, const ShapeMoment& moment) {
    const float share = Spread(shape.arcMode, shape.arcSpread, shape.arcSpeed, random, moment);
    const float angle = share * shape.arc * Math::kDegToRad;
    return {std::cos(angle), std::sin(angle), 0};
}

Ray SampleBall(const ShapeModule& shape, Random& random) {
    const ShapeType type = shape.shapeType;
    Vector3 outward = random.OnUnitSphere();
    if (type == ShapeType::Hemisphere || type == ShapeType::HemisphereShell)
        outward.z = std::abs(outward.z);
    const bool shell = type == ShapeType::SphereShell || type == ShapeType::HemisphereShell;
    return {outward * (shape.radius * RandomReach(shape, 3, shell, random)), outward};
}

Ray SampleCone(const ShapeModule& shape, Random& random, const ShapeMoment& moment) {
    const ShapeType type = shape.shapeType;
    const bool shell = type == ShapeType::ConeShell || type == ShapeType::ConeVolumeShell;
    const Vector3 spoke = Spoke(shape, random, moment);
    const float reach = RandomReach(shape, 2, shell, random);
    // The lean grows with the distance from the axis: with an angle of 30, a start halfway out
    // leans 15 degrees and one at the centre goes straight along +z.
    const float tilt = shape.angle * reach * Math::kDegToRad;
    const Vector3 direction = spoke * std::sin(tilt) + Vector3::Forward() * std::cos(tilt);
    Vector3 origin = spoke * (shape.radius * reach);
    // Dividing by the cosine spreads the starts evenly in height up to `length`, not along the
    // slanted path. The lower bound keeps the quotient finite as the tilt nears 90 degrees.
    if (type == ShapeType::ConeVolume || type == ShapeType::ConeVolumeShell)
        origin += direction * (shape.length * random.Unit() / std::max(std::cos(tilt), 1e-3f));
    return {origin, direction};
}

Ray SampleCircle(const ShapeModule& shape, Random& random, const ShapeMoment& moment) {
    const Vector3 spoke = Spoke(shape, random, moment);
    return {spoke * (shape.radius * RandomReach(shape, 2, shape.shapeType == ShapeType::CircleEdge, random)),
            spoke};
}

Ray SampleDonut(const ShapeModule& shape, Random& random, const ShapeMoment& moment) {
    const Vector3 spoke = Spoke(shape, random, moment);
    const float around = random.Unit() * 2 * Math::kPi;
    // The spoke and +z span the tube's cross-section, whose centre lies `radius` out along the
    // spoke.
    const Vector3 outward = spoke * std::cos(around) + Vector3::Forward() * std::sin(around);
    const float reach = shape.donutRadius * RandomReach(shape, 2, false, random);
    return {spoke * shape.radius + outward * reach, outward};
}

/// A box of the unit size, scaled later; its shell and edges lie on its faces and along its twelve edges.
Ray SampleBox(const ShapeModule& shape, Random& random) {
    Vector3 point{random.Unit() - 0.5f, random.Unit() - 0.5f, random.Unit() - 0.5f};
    if (shape.shapeType == ShapeType::Box)
        return {point, Vector3::Forward()};
    const int face = random.Range(0, 3);
    const float side = random.Unit() < 0.5f ? -0.5f : 0.5f;
    // Measures inward from the face: a thickness of 0 stays at 0.5, and a thickness of 1 may reach
    // the middle.
    const float depth = 0.5f - Math::Clamp01((&shape.boxThickness.x)[face]) * 0.5f * random.Unit();
    (&point.x)[face] = side < 0 ? -depth : depth;
    if (shape.shapeType == ShapeType::BoxEdge) {
        // Adding 1 or 2 before the remainder picks an axis other than `face`: face 2 with a draw
        // of 1 gives 4 % 3 = 1. The third axis keeps its random place along the edge.
        const int other = (face + 1 + random.Range(0, 2)) % 3;
        (&point.x)[other] = random.Unit() < 0.5f ? -0.5f : 0.5f;
    }
    return {point, Vector3::Forward()};
}

// The mesh is borrowed, not owned. Null stands for a missing renderer, component or mesh, and
// SampleMesh checks for it.
const Mesh* ShapeMesh(const ShapeModule& shape) {
    if (shape.shapeType == ShapeType::Mesh)
        return shape.mesh.Get();
    if (!shape.meshRenderer)
        return nullptr;
    if (shape.shapeType == ShapeType::SkinnedMeshRenderer) {
        const auto renderer = shape.meshRenderer->Owner().GetComponent<SkinnedMeshRenderer>();
        return renderer ? renderer->sharedMesh.Get() : nullptr;
    }
    const auto filter = shape.meshRenderer->Owner().GetComponent<MeshFilter>();
    return filter ? filter->sharedMesh.Get() : nullptr;
}

Ray SampleMesh(const ShapeModule& shape, Random& random, const ShapeMoment& moment) {
    static bool saidEmpty = false;
    const Mesh* mesh = ShapeMesh(shape);
    if (!mesh || mesh->Data().vertices.empty()) {
        SayOnce(saidEmpty, "A particle system's shape has no mesh to emit from; it emits from its origin");
        return {{}, Vector3::Forward()};
    }
    const MeshData& data = mesh->Data();
    const auto normalOf = [&](std::uint32_t vertex) {
        return data.normals.empty() ? Vector3::Forward() : data.normals[vertex];
    };
    const auto vertices = static_cast<int>(data.vertices.size());
    // Only the first submesh is emitted from. Without one whole triangle in it, the vertices are
    // used whatever the mesh shape type.
    const std::vector<std::uint32_t>* triangles = data.subMeshes.empty() ? nullptr : &data.subMeshes.front();
    Ray start;
    if (shape.meshShapeType == MeshShapeType::Vertex || !triangles || triangles->size() < 3) {
        const float share =
            Spread(shape.meshSpawnMode, shape.meshSpawnSpread, shape.meshSpawnSpeed, random, moment);
        // A share of 1 would land one past the end: with 8 vertices the floor gives 8, and the
        // minimum brings it back to 7.
        const auto vertex = static_cast<std::uint32_t>(std::min(FloorToInt(share * vertices), vertices - 1));
        start = {data.vertices[vertex], normalOf(vertex)};
    } else {
        const int triangle = random.Range(0, static_cast<int>(triangles->size() / 3));
        const std::uint32_t a = (*triangles)[3 * triangle], b = (*triangles)[3 * triangle + 1],
                            c = (*triangles)[3 * triangle + 2];
        float u = random.Unit(), v = random.Unit();
        // With v at 0, c has no weight and the point lies on the side from a to b. Otherwise draws
        // beyond the triangle are folded back into it: 0.8 and 0.6 become 0.2 and 0.4, leaving 0.4
        // for w.
        if (shape.meshShapeType == MeshShapeType::Edge)
            v = 0;
        else if (u + v > 1)
            u = 1 - u, v = 1 - v;
        const float w = 1 - u - v;
        start = {data.vertices[a] * w + data.vertices[b] * u + data.vertices[c] * v,
                 (normalOf(a) * w + normalOf(b) * u + normalOf(c) * v).Normalized()};
    }
    start.origin += start.direction * shape.normalOffset;
    return start;
}

Ray SampleUnplaced(const ShapeModule& shape, Random& random, const ShapeMoment& moment) {
    static bool saidSprite = false;
    switch (shape.shapeType) {
    case ShapeType::Sphere:
    case ShapeType::SphereShell:
    case ShapeType::Hemisphere:
    case ShapeType::HemisphereShell:
        return SampleBall(shape, random);
    case ShapeType::Box:
    case ShapeType::BoxShell:
    case ShapeType::BoxEdge:
        return SampleBox(shape, random);
    case ShapeType::Circle:
    case ShapeType::CircleEdge:
        return SampleCircle(shape, random, moment);
    case ShapeType::SingleSidedEdge: {
        const float share = Spread(shape.radiusMode, shape.radiusSpread, shape.radiusSpeed, random, moment);
        // Maps shares 0 to 1 onto x from -radius to +radius, so a share of 0.75 lies half the
        // radius to the right.
        return {Vector3::Right() * (shape.radius * (2 * share - 1)), Vector3::Up()};
    }
    case ShapeType::Donut:
        return SampleDonut(shape, random, moment);
    case ShapeType::Rectangle:
        return {{random.Unit() - 0.5f, random.Unit() - 0.5f, 0}, Vector3::Forward()};
    case ShapeType::Mesh:
    case ShapeType::MeshRenderer:
    case ShapeType::SkinnedMeshRenderer:
        return SampleMesh(shape, random, moment);
    case ShapeType::Sprite:
    case ShapeType::SpriteRenderer:
        SayOnce(saidSprite, "Particle systems cannot emit from sprites here; they emit from their origin");
        return {{}, Vector3::Forward()};
    default:
        return SampleCone(shape, random, moment);
    }
}

} // namespace

Ray SampleShape(const ShapeModule& shape, Random& random, const ShapeMoment& moment) {
    if (!shape.enabled)
        return {};
    Ray start = SampleUnplaced(shape, random, moment);
    // Comes before the position is jittered, so outward is measured from the sampled point. A
    // start at the origin has no outward direction and keeps its own.
    if (shape.sphericalDirectionAmount > 0 && start.origin != Vector3())
        start.direction =
            Vector3::Slerp(start.direction, start.origin.Normalized(), shape.sphericalDirectionAmount);
    if (shape.randomDirectionAmount > 0)
        start.direction = Vector3::Slerp(start.direction, random.OnUnitSphere(), shape.randomDirectionAmount);
    if (shape.randomPositionAmount > 0)
        start.origin += random.OnUnitSphere() * (shape.randomPositionAmount * random.Unit());
    // Scale acts before rotation, along the shape's own axes, and stretches the jitter too: x =
    // 0.5 on a box scaled by 4 lies 2 from its centre. The direction is turned but not scaled.
    const Quaternion rotation = Quaternion::Euler(shape.rotation);
    return {shape.position + rotation * Vector3::Scale(start.origin, shape.scale),
            rotation * start.direction};
}

} // namespace Engine
