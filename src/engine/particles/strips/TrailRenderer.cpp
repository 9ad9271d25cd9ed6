/*
 * Records where enabled trail renderers have been and gives those places to StripRenderer as a
 * band. OnEnable and OnDisable keep a shared set of renderers, which the frame hook walks to age
 * and extend each one's wake.
 */
#include "engine/particles/strips/TrailRenderer.h"

#include "base/NeverDestroyed.h"
#include "engine/host/Frame.h"
#include "engine/scene/types/RegisterType.h"

#include <unordered_set>

namespace Engine {
namespace {

struct State {
    std::unordered_set<TrailRenderer*> enabled;
};

const RegisterType<TrailRenderer, StripRenderer> registered("TrailRenderer");
const FrameHook hook(FrameStage::Particles, TrailRenderer::RecordAll);

} // namespace

void TrailRenderer::Describe(TypeBuilder<TrailRenderer>& type) {
    type.Field<&TrailRenderer::time>("time").Field<&TrailRenderer::minVertexDistance>("minVertexDistance");
}

void TrailRenderer::RecordAll() {
    for (TrailRenderer* trail : NeverDestroyed<State>().enabled) {
        // With a step of 0.02 and a time of 5, marks age by 0.004 of their life. An infinite time
        // gives 0, so they stay; zero, negative or NaN clears the trail instead of dividing.
        if (trail->time > 0)
            trail->m_wake.Follow(trail->GetTransform().Position(), Time::Delta() / trail->time,
                                 trail->minVertexDistance);
        else
            trail->Clear();
    }
}

void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    NeverDestroyed<State>().enabled.insert(this);
}

void TrailRenderer::OnDisable() {
    // The set holds raw pointers, so a renderer must leave it before it is destroyed.
    NeverDestroyed<State>().enabled.erase(this);
    Clear();
    Renderer::OnDisable();
}

void TrailRenderer::CollectPoints(std::vector<RibbonPoint>& points) const {
    points.push_back({GetTransform().Position()});
    // Marks are stored oldest first, but the band starts at the object, so they are read
    // backwards.
    for (auto mark = m_wake.Marks().rbegin(); mark != m_wake.Marks().rend(); ++mark) {
        // Skips a repeated place, such as the newest mark under an object at rest, which would add
        // a segment without length.
        if (mark->position != points.back().position)
            points.push_back({mark->position});
    }
}

} // namespace Engine
