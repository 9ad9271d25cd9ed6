/*
 * Turns the particles of the ParticleSystem on the same object into mesh geometry for a camera.
 * PrepareGeometry begins the mesh, orders the particles, adds a square, streak or model for each,
 * and then adds the trails. WorldView hides which space the system simulates in, so the code after
 * it works in world units. Order, AddParticle and Limited read the eye or the view axes from
 * m_mesh, so they must run after its Begin. m_order points into the system's particle list, which
 * must not change until the geometry is built.
 */
#include "engine/particles/ParticleSystemRenderer.h"

#include "engine/graphics/components/Camera.h"
#include "engine/graphics/resources/BuiltIn.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/types/RegisterType.h"

namespace Engine {

std::vector<EnumName> EnumNames(ParticleRenderMode) {
    using enum ParticleRenderMode;
    return {{"Billboard", Billboard},
            {"Stretch", Stretch},
            {"HorizontalBillboard", HorizontalBillboard},
            {"VerticalBillboard", VerticalBillboard},
            {"Mesh", Mesh},
            {"None", None}};
}

std::vector<EnumName> EnumNames(ParticleSortMode) {
    using enum ParticleSortMode;
    return {{"None", None},
            {"Distance", Distance},
            {"OldestInFront", OldestInFront},
            {"YoungestInFront", YoungestInFront},
            {"Depth", Depth},
            {"DistanceReverse", DistanceReverse},
            {"DepthReverse", DepthReverse}};
}

std::vector<EnumName> EnumNames(ParticleAlignment) {
    using enum ParticleAlignment;
    return {{"View", View}, {"World", World}, {"Local", Local}, {"Facing", Facing}, {"Velocity", Velocity}};
}

namespace {

const RegisterType<ParticleSystemRenderer, Renderer> registered("ParticleSystemRenderer");

/// Salts of Particle::Chance.
enum Salt : std::uint32_t { kFlipX = 31, kFlipY };

/// A system's particles as they appear in the world.
class WorldView {
public:
    // A local system's particles are held relative to the object and need its matrix and scale.
    // Otherwise the matrix keeps its default and the scale stays 1, since the positions are
    // already in the world.
    explicit WorldView(const ParticleSystem& system) : m_system(system) {
        if (system.main.simulationSpace == SimulationSpace::Local) {
            m_toWorld = system.GetTransform().LocalToWorld();
            m_scale = ParticleScale(system.GetTransform(), system.main.scalingMode);
        }
    }

    Vector3 PositionOf(const Particle& particle) const { return m_toWorld.MultiplyPoint(particle.position); }
    // A velocity is a direction, so the matrix's translation is left out.
    Vector3 VelocityOf(const Particle& particle) const {
        return m_toWorld.MultiplyVector(particle.TotalVelocity());
    }
    float SizeOf(const Particle& particle) const { return m_system.SizeOf(particle) * m_scale; }
    Vector3 Size3DOf(const Particle& particle) const { return m_system.Size3DOf(particle) * m_scale; }

    // Fills the ribbon from the particle back to its oldest mark; the marks are stored oldest
    // first. `along` runs from 0 at the particle to 1 at that mark: with an oldest age of 2
    // seconds, a mark aged 0.5 gets 0.25.
    void TraceTrail(const Particle& particle, std::vector<RibbonPoint>& ribbon) const {
        ribbon.clear();
        const auto& marks = particle.trail.Marks();
        if (marks.empty())
            return;
        const float oldest = marks.front().age;
        const TrailModule& trails = m_system.trails;
        const float size = trails.sizeAffectsWidth ? SizeOf(particle) : 1;
        Color color = trails.inheritParticleColor ? m_system.ColorOf(particle) : Color::White();
        color = color * trails.colorOverLifetime.Evaluate(particle.Progress(), particle.colorChance);
        const auto add = [&](Vector3 position, float along) {
            ribbon.push_back({m_toWorld.MultiplyPoint(position),
                              size * trails.widthOverTrail.Evaluate(along, particle.sizeChance),
                              color * trails.colorOverTrail.Evaluate(along, particle.colorChance), along});
        };
        // The head is added only when the newest mark lies elsewhere, so the ribbon does not begin
        // with two equal points.
        if (marks.back().position != particle.position)
            add(particle.position, 0);
        for (auto mark = marks.rbegin(); mark != marks.rend(); ++mark)
            add(mark->position, Math::InverseLerp(0, oldest, mark->age));
    }

    /// One ribbon from the youngest particle to the oldest.
    void TraceRibbon(std::vector<RibbonPoint>& ribbon) const {
        ribbon.clear();
        const auto& particles = m_system.Particles();
        const TrailModule& trails = m_system.trails;
        // The list runs oldest first, so it is walked backwards; testing before the decrement lets
        // the unsigned index stop after 0.
        for (std::size_t index = particles.size(); index-- > 0;) {
            const Particle& particle = particles[index];
            // Of 5 particles, index 4 gets 0, index 2 gets 0.5 and index 0 gets 1. A single
            // particle takes 0, which avoids dividing by zero.
            const float along =
                particles.size() > 1 ? 1 - static_cast<float>(index) / (particles.size() - 1) : 0;
            const float size = trails.sizeAffectsWidth ? SizeOf(particle) : 1;
            const Color color = trails.inheritParticleColor ? m_system.ColorOf(particle) : Color::White();
            ribbon.push_back({PositionOf(particle),
                              size * trails.widthOverTrail.Evaluate(along, particle.sizeChance),
                              color * trails.colorOverTrail.Evaluate(along, particle.colorChance), along});
        }
    }

private:
    const ParticleSystem& m_system;
    Matrix4x4 m_toWorld;
    float m_scale = 1;
};

// `flip` holds the share of particles to mirror on each axis, and 0 mirrors none. A negative width
// reads the same tile backwards: x 0.25 with width 0.25 becomes x 0.5 with width -0.25.
Rect Flipped(Rect uv, const Particle& particle, Vector3 flip) {
    if (flip.x > 0 && particle.Chance(kFlipX) < flip.x)
        uv = {uv.x + uv.width, uv.y, -uv.width, uv.height};
    if (flip.y > 0 && particle.Chance(kFlipY) < flip.y)
        uv = {uv.x, uv.y + uv.height, uv.width, -uv.height};
    return uv;
}

} // namespace

void ParticleSystemRenderer::Describe(TypeBuilder<ParticleSystemRenderer>& type) {
    type.Field<&ParticleSystemRenderer::renderMode>("renderMode")
        .Field<&ParticleSystemRenderer::sortMode>("sortMode")
        .Field<&ParticleSystemRenderer::alignment>("alignment")
        .Field<&ParticleSystemRenderer::velocityScale>("velocityScale")
        .Field<&ParticleSystemRenderer::lengthScale>("lengthScale")
        .Field<&ParticleSystemRenderer::cameraVelocityScale>("cameraVelocityScale")
        .Field<&ParticleSystemRenderer::minParticleSize>("minParticleSize")
        .Field<&ParticleSystemRenderer::maxParticleSize>("maxParticleSize")
        .Field<&ParticleSystemRenderer::pivot>("pivot")
        .Field<&ParticleSystemRenderer::flip>("flip")
        .Field<&ParticleSystemRenderer::mesh>("mesh")
        .Field<&ParticleSystemRenderer::normalDirection>("normalDirection")
        .Field<&ParticleSystemRenderer::allowRoll>("allowRoll")
        .Field<&ParticleSystemRenderer::sortingFudge>("sortingFudge");
}

// Gathers the positions of particles and trail points, then pads the whole box by the widest of
// them, so a single large particle enlarges it on every side. With no particles it is a point at
// the transform.
Bounds ParticleSystemRenderer::WorldBounds() const {
    const auto system = Owner().GetComponent<ParticleSystem>();
    if (!system || system->Particles().empty())
        return {GetTransform().Position()};

    const WorldView view(*system);
    Bounds bounds{view.PositionOf(system->Particles().front())};
    float widest = 0;
    const auto include = [&](Vector3 position, float width) {
        bounds.Encapsulate(position);
        widest = std::max(widest, std::abs(width));
    };
    float reach = 1 + pivot.Magnitude();
    if (renderMode == ParticleRenderMode::Mesh && mesh)
        reach *= mesh->GetBounds().extents.Magnitude() * 2;
    for (const Particle& particle : system->Particles()) {
        const Vector3 size = view.Size3DOf(particle);
        float width = std::max(std::abs(size.x), std::abs(size.y)) * reach;
        if (renderMode == ParticleRenderMode::Stretch)
            width =
                width * std::max(1.0f, lengthScale) + view.VelocityOf(particle).Magnitude() * velocityScale;
        include(view.PositionOf(particle), width);
        view.TraceTrail(particle, m_ribbon);
        for (const RibbonPoint& point : m_ribbon)
            include(point.position, point.width);
    }
    // Half the diagonal of a unit square is about 0.70711, rounded up here, because a square may
    // be turned by any angle. A widest of 2 adds about 1.41 to each extent.
    constexpr float kHalfDiagonal = 0.7072f;
    bounds.extents += Vector3::One() * (widest * kHalfDiagonal);
    return bounds;
}

void ParticleSystemRenderer::OnCreate() {
    if (SharedMaterials().empty())
        SetSharedMaterial(BuiltIn::GetMaterial("Engine/Particle"));
}

DrawCall ParticleSystemRenderer::PrepareGeometry(const Camera& camera) {
    const auto system = Owner().GetComponent<ParticleSystem>();
    if (!system || system->Particles().empty())
        return {};

    m_mesh.Begin(camera);
    if (system->customData.enabled)
        m_mesh.UseCustomData();
    // None leaves out the particles but still lets their trails be drawn.
    if (renderMode != ParticleRenderMode::None) {
        Order(*system);
        for (const auto& [key, particle] : m_order)
            AddParticle(*system, *particle, camera);
    }
    if (system->trails.enabled) {
        // With a second material the trails get a submesh of their own; with one they stay in the
        // particles' submesh.
        if (SharedMaterials().size() > 1)
            m_mesh.NextSubMesh();
        AddTrails(*system);
    }
    return m_mesh.End();
}

// Lists the particles in the order in which they enter the mesh. Keys are sorted upwards, so
// Distance negates them: particles 2 and 5 away get -2 and -5, and the one at 5 comes first. The
// sorts are stable, so equal keys keep the oldest first.
void ParticleSystemRenderer::Order(const ParticleSystem& system) {
    m_order.clear();
    const WorldView view(system);
    const Vector3 eye = m_mesh.Eye(), forward = m_mesh.Forward();
    for (const Particle& particle : system.Particles()) {
        const Vector3 position = view.PositionOf(particle);
        float key = 0;
        switch (sortMode) {
        case ParticleSortMode::Distance:
            key = -Vector3::Distance(position, eye);
            break;
        case ParticleSortMode::DistanceReverse:
            key = Vector3::Distance(position, eye);
            break;
        case ParticleSortMode::Depth:
            key = -Vector3::Dot(position - eye, forward);
            break;
        case ParticleSortMode::DepthReverse:
            key = Vector3::Dot(position - eye, forward);
            break;
        case ParticleSortMode::OldestInFront:
            key = particle.age;
            break;
        default:
            break;
        }
        m_order.emplace_back(key, &particle);
    }
    // Ascending age puts the oldest last and so in front. None and YoungestInFront need no sort,
    // because the system already lists the youngest last.
    if (sortMode == ParticleSortMode::OldestInFront) {
        std::ranges::stable_sort(m_order, {}, [](const auto& entry) { return entry.second->age; });
    } else if (sortMode != ParticleSortMode::None && sortMode != ParticleSortMode::YoungestInFront) {
        std::ranges::stable_sort(m_order, {}, [](const auto& entry) { return entry.first; });
    }
}

void ParticleSystemRenderer::AddParticle(const ParticleSystem& system, const Particle& particle,
                                         const Camera& camera) {
    const WorldView view(system);
    const Vector3 position = view.PositionOf(particle);
    Vector3 size = view.Size3DOf(particle);
    // The limit is found for the width and applied to all axes in proportion: a width of 2 limited
    // to 1 halves the height and depth too. A zero width is passed over because it would be the
    // divisor.
    const float limited = Limited(size.x, position, camera);
    if (size.x != 0 && limited != size.x)
        size = size * (limited / size.x);
    const Color color = system.ColorOf(particle);
    const Rect uv = Flipped(system.TileOf(particle), particle, flip);
    const Vector4 custom = system.CustomDataOf(particle, 0);

    Vector3 right = m_mesh.Right(), up = m_mesh.Up();
    switch (renderMode) {
    case ParticleRenderMode::HorizontalBillboard:
        right = Vector3::Right(), up = Vector3::Forward();
        break;
    case ParticleRenderMode::VerticalBillboard: {
        const Vector3 flat{m_mesh.Forward().x, 0, m_mesh.Forward().z};
        // Only the horizontal part of the view direction counts, so the square stays upright.
        // Looking along (0, -0.6, 0.8) flattens to (0, 0, 1) and gives a right of (1, 0, 0).
        right = Vector3::Cross(Vector3::Up(), flat.Normalized()).Normalized();
        up = Vector3::Up();
        break;
    }
    case ParticleRenderMode::Stretch: {
        const Vector3 velocity = view.VelocityOf(particle);
        const Vector3 axis = velocity.Normalized();
        const Vector3 sight =
            m_mesh.IsOrthographic() ? m_mesh.Forward() : (position - m_mesh.Eye()).Normalized();
        const Vector3 side = Vector3::Cross(axis, sight).Normalized();
        // A particle at rest, or moving straight along the line of sight, has no sideways axis, so
        // it is drawn as a plain square on the camera's axes.
        if (side == Vector3())
            break;
        // Height 1, lengthScale 2, speed 3 and velocityScale 0.5 give 2 + 1.5 = 3.5, and the
        // centre then lies 1.75 behind the particle.
        const float length = size.y * lengthScale + velocity.Magnitude() * velocityScale;
        // The particle leads, and its streak trails behind it.
        m_mesh.AddSquare(position - axis * (length / 2), side * (size.x / 2), axis * (length / 2), 0, color,
                         uv, custom);
        return;
    }
    case ParticleRenderMode::Mesh: {
        if (!mesh)
            return;
        // A mesh turns by the particle's rotation about z alone, with the sign reversed;
        // alignment, pivot and the view axes play no part.
        const Matrix4x4 toWorld =
            Matrix4x4::TRS(position, Quaternion::Euler({0, 0, -particle.rotation}), size);
        m_mesh.AddMesh(mesh->Data(), toWorld, color, uv, custom);
        return;
    }
    default:
        switch (alignment) {
        case ParticleAlignment::World:
            right = Vector3::Right(), up = Vector3::Up();
            break;
        case ParticleAlignment::Local:
            right = GetTransform().Right(), up = GetTransform().Up();
            break;
        case ParticleAlignment::Facing: {
            const Vector3 toEye = (m_mesh.Eye() - position).Normalized();
            // Both cross products are negated so that the axes match the camera's for a particle
            // straight ahead: looking along +z, toEye is (0, 0, -1), right is (1, 0, 0) and up is
            // (0, 1, 0).
            right = Vector3::Cross(m_mesh.Up(), toEye).Normalized() * -1;
            up = Vector3::Cross(toEye, right) * -1;
            break;
        }
        case ParticleAlignment::Velocity:
            if (const Vector3 along = view.VelocityOf(particle).Normalized(); along != Vector3()) {
                up = along;
                right = Vector3::Cross(up, m_mesh.Forward()).Normalized();
            }
            break;
        default:
            break;
        }
    }
    const Vector3 centre = position + (right * pivot.x + up * pivot.y) * size.x;
    m_mesh.AddSquare(centre, right * (size.x / 2), up * (size.y / 2), particle.rotation, color, uv, custom);
}

void ParticleSystemRenderer::AddTrails(const ParticleSystem& system) {
    const WorldView view(system);
    if (system.trails.mode == TrailMode::Ribbon) {
        view.TraceRibbon(m_ribbon);
        m_mesh.AddRibbon(m_ribbon);
        return;
    }
    for (const Particle& particle : system.Particles()) {
        // AddRibbon must take the points at the call, since the next trace clears m_ribbon.
        view.TraceTrail(particle, m_ribbon);
        m_mesh.AddRibbon(m_ribbon);
    }
}

// Works in shares of the view's height at the particle's depth. With a 60 degree field of view,
// depth 10 gives a height of about 11.5, so a maxParticleSize of 0.5 allows a width of about 5.77.
// Both limits at zero or below turn this off.
float ParticleSystemRenderer::Limited(float size, Vector3 position, const Camera& camera) const {
    if (minParticleSize <= 0 && maxParticleSize <= 0)
        return size;
    const float height = camera.orthographic
                             ? 2 * camera.orthographicSize
                             : 2 * std::max(0.0f, Vector3::Dot(position - m_mesh.Eye(), m_mesh.Forward())) *
                                   std::tan(camera.fieldOfView * Math::kDegToRad / 2);
    const float low = minParticleSize * height, high = maxParticleSize > 0 ? maxParticleSize * height : size;
    // Ordering the two gives Clamp a valid range even when the minimum exceeds the maximum.
    return Math::Clamp(size, std::min(low, high), std::max(low, high));
}

} // namespace Engine
