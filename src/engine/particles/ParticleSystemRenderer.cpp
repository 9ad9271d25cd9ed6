#include "engine/particles/ParticleSystemRenderer.h"

#include "engine/graphics/resources/BuiltIn.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/types/RegisterType.h"

namespace Engine {

std::vector<EnumName> EnumNames(ParticleRenderMode) {
    using enum ParticleRenderMode;
    return {{"Billboard", Billboard}, {"HorizontalBillboard", HorizontalBillboard}};
}

namespace {

const RegisterType<ParticleSystemRenderer, Renderer> registered("ParticleSystemRenderer");

/// A system's particles as they appear in the world.
class WorldView {
public:
    explicit WorldView(const ParticleSystem& system) : m_system(system) {
        if (system.main.simulationSpace == SimulationSpace::Local) {
            m_toWorld = system.GetTransform().LocalToWorld();
            m_scale = ParticleScale(m_toWorld);
        }
    }

    Vector3 PositionOf(const Particle& particle) const { return m_toWorld.MultiplyPoint(particle.position); }
    float SizeOf(const Particle& particle) const { return m_system.SizeOf(particle) * m_scale; }

    void TraceTrail(const Particle& particle, std::vector<RibbonPoint>& ribbon) const {
        ribbon.clear();
        const auto& marks = particle.trail.Marks();
        if (marks.empty())
            return;
        const float size = SizeOf(particle), oldest = marks.front().age;
        const Color color = m_system.ColorOf(particle);
        const auto add = [&](Vector3 position, float along) {
            const TrailModule& trails = m_system.trails;
            ribbon.push_back({m_toWorld.MultiplyPoint(position),
                              size * trails.widthOverTrail.Evaluate(along, particle.sizeChance),
                              color * trails.colorOverTrail.Evaluate(along, particle.colorChance), along});
        };
        if (marks.back().position != particle.position)
            add(particle.position, 0);
        for (auto mark = marks.rbegin(); mark != marks.rend(); ++mark)
            add(mark->position, Math::InverseLerp(0, oldest, mark->age));
    }

private:
    const ParticleSystem& m_system;
    Matrix4x4 m_toWorld;
    float m_scale = 1;
};

} // namespace

void ParticleSystemRenderer::Describe(TypeBuilder<ParticleSystemRenderer>& type) {
    type.Field<&ParticleSystemRenderer::renderMode>("renderMode");
}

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
    for (const Particle& particle : system->Particles()) {
        include(view.PositionOf(particle), view.SizeOf(particle));
        view.TraceTrail(particle, m_ribbon);
        for (const RibbonPoint& point : m_ribbon)
            include(point.position, point.width);
    }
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

    const WorldView view(*system);
    const auto addSquare =
        renderMode == ParticleRenderMode::Billboard ? &FacingMesh::AddBillboard : &FacingMesh::AddFlatSquare;
    m_mesh.Begin(camera);
    for (const Particle& particle : system->Particles()) {
        (m_mesh.*addSquare)(view.PositionOf(particle), view.SizeOf(particle), particle.rotation,
                            system->ColorOf(particle));
    }
    if (system->trails.enabled) {
        if (SharedMaterials().size() > 1)
            m_mesh.NextSubMesh();
        for (const Particle& particle : system->Particles()) {
            view.TraceTrail(particle, m_ribbon);
            m_mesh.AddRibbon(m_ribbon);
        }
    }
    return m_mesh.End();
}

} // namespace Engine
